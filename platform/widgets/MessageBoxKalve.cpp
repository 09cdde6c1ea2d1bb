#include "MessageBoxKalve.h"

namespace {
MessageBoxKalve::AnswerHook &answerHook()
{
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

void MessageBoxKalve::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

bool MessageBoxKalve::hasAnswerHook()
{
    return bool(answerHook());
}

QMessageBox::StandardButton MessageBoxKalve::run(QWidget *parent, const Request &request)
{
    if (answerHook())
        return answerHook()(request);
    QMessageBox box(request.kind == Question ? QMessageBox::Question : QMessageBox::Warning, request.title,
                    request.text, request.buttons, parent);
    box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
