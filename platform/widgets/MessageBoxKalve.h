#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The program's modal message boxes: warnings and information with OK,
// questions with Yes and No (No by default). Each returns the button chosen.
// Their texts are shown as plain text, since they quote file names, archive
// entries, page labels and server answers; the one box that shows a link
// (warningRichText) says so. A text too tall for the screen (a list of files
// with their reasons) scrolls inside a box that fits the screen
// (ScrollingMessageBox), so that its buttons stay within reach.
//
// Tests answer the boxes through an answer hook: while it is set no box is
// shown, the hook receives the request and returns the button "chosen".
class MessageBoxKalve
{
public:
    enum Kind { Warning, Question, Information };

    struct Request
    {
        Kind kind;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        Qt::TextFormat textFormat = Qt::PlainText;
    };
    using AnswerHook = std::function<QMessageBox::StandardButton(const Request &)>;

    static QMessageBox::StandardButton
    warning(QWidget *parent, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text);
    static void information(QWidget *parent, const QString &title, const QString &text);
    // A warning with OK whose text is rich text: whatever it quotes is
    // escaped by the caller (QString::toHtmlEscaped).
    static void warningRichText(QWidget *parent, const QString &title, const QString &html);
    // The warning of an entry whose feature this version does not have yet:
    // "<feature>: this feature is not available yet.".
    static void showNotAvailableYet(QWidget *parent, const QString &feature);

    // Replaces the boxes by the hook (an empty hook shows real boxes again).
    static void setAnswerHook(AnswerHook hook);
    static AnswerHook answerHook();
    static bool hasAnswerHook();

private:
    static QMessageBox::StandardButton run(QWidget *parent, const Request &request);
};
