#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

// Follows the typing in a number field, for the one rule of every number
// field: a text the field refuses (InputValidator::readNumber) leaves what
// the field stores as it was before the typing began, and once the edit is
// over the field shows what it stores. A field that stores each number as
// soon as it is typed (a spin box tracking the keyboard, a field written
// through on every change) keeps what it held when the user began to type
// (began()) and stores that again when the text turns refused (refused()),
// the refused text staying in sight. The typing ends with the edit (Enter,
// leaving the field, or the program setting the text); the end of an edit
// is announced (ended()), before the field itself sees the key or the
// focus go, for the field to show what it stores. Owned by the line edit.
class NumberTyping : public QObject
{
    Q_OBJECT

public:
    // Whether a text of the line edit is a refused number.
    using Refusal = std::function<bool(const QString &text)>;

    // The field is the widget that takes the focus and the keys: the line
    // edit itself, or the spin box or combo box that holds it (they pass
    // the events on to their line edit directly, past its event filters).
    NumberTyping(QLineEdit *edit, Refusal refuses, QWidget *field = nullptr);

    // The line edit's text when the typing under way began.
    const QString &textBefore() const { return mTextBefore; }

signals:
    void began();
    void refused();
    // The user's edit is over; `refused` when it ends on a refused text.
    void ended(bool refused);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void end();
    void onTextEdited();
    void onTextChanged(const QString &text);

    QLineEdit *mEdit;
    QWidget *mField;
    Refusal mRefuses;
    QString mTextBefore;
    bool mTyping = false;
    // The text change under way is the user's.
    bool mEdited = false;
    // The text typed last is refused.
    bool mRefused = false;
};
