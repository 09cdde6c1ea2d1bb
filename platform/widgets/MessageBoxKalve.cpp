/*
 * Funnels the message boxes through run(). The public box methods fill in a Request; run() hands
 * it to the answer hook when one is set, or else measures the text and shows a QMessageBox or a
 * ScrollingMessageBox modally. The hook is state shared by the whole program, so it stays in force
 * for later boxes until setAnswerHook() replaces it.
 */
#include "MessageBoxKalve.h"

#include "ScrollingMessageBox.h"

#include <QCoreApplication>

namespace {
MessageBoxKalve::AnswerHook &installedHook()
{
    // The static is built on the first call, and returning a reference lets setAnswerHook() assign
    // to the same object that run() reads.
    static MessageBoxKalve::AnswerHook hook;
    return hook;
}
} // namespace

QMessageBox::StandardButton MessageBoxKalve::warning(QWidget *parent, const QString &title,
                                                     const QString &text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    return run(parent, {Warning, title, text, buttons, defaultButton});
}

QMessageBox::StandardButton MessageBoxKalve::question(QWidget *parent, const QString &title,
                                                      const QString &text)
{
    return run(parent, {Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
}

void MessageBoxKalve::information(QWidget *parent, const QString &title, const QString &text)
{
    run(parent, {Information, title, text, QMessageBox::Ok, QMessageBox::Ok});
}

void MessageBoxKalve::warningRichText(QWidget *parent, const QString &title, const QString &html)
{
    // The one request that overrides the plain text default, so that markup in the text is
    // rendered.
    run(parent, {Warning, title, html, QMessageBox::Ok, QMessageBox::NoButton, Qt::RichText});
}

void MessageBoxKalve::showNotAvailableYet(QWidget *parent, const QString &feature)
{
    warning(parent, QString(),
            QCoreApplication::translate("MessageBoxKalve", "%1: this feature is not available yet.")
                .arg(feature));
}

void MessageBoxKalve::setAnswerHook(AnswerHook hook)
{
    installedHook() = std::move(hook);
}

MessageBoxKalve::AnswerHook MessageBoxKalve::answerHook()
{
    return installedHook();
}

bool MessageBoxKalve::hasAnswerHook()
{
    return bool(installedHook());
}

QMessageBox::StandardButton MessageBoxKalve::run(QWidget *parent, const Request &request)
{
    if (installedHook())
        return installedHook()(request);
    const QMessageBox::Icon icon = request.kind == Question      ? QMessageBox::Question
                                   : request.kind == Information ? QMessageBox::Information
                                                                 : QMessageBox::Warning;
    // Measured with the same text, format and parent as the box, so the choice suits the screen
    // the box belongs to.
    if (ScrollingMessageBox::isTooTall(request.text, request.textFormat, parent)) {
        ScrollingMessageBox box(icon, request.title, request.text, request.textFormat, request.buttons,
                                request.defaultButton, parent);
        // exec() returns the value passed to done(), which is the chosen button's.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    QMessageBox box(icon, request.title, request.text, request.buttons, parent);
    box.setTextFormat(request.textFormat);
    box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
