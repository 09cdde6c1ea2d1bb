#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Follows the typing in a field of whole numbers that stores each number as
// soon as it is typed (a spin box tracking the keyboard, a field written
// through on every change). A number typed with a decimal separator is
// refused, but the digits typed before the separator were stored already:
// so the field keeps what it held when the user began to type (began()) and
// stores that again when the text turns refused (refused()), the refused
// text staying in sight. The typing ends with the edit (Enter, leaving the
// field, or the program setting the text); an edit that ends on a refused
// text is announced (endedRefused()), for the field to show its value again.
// Owned by the line edit.
class WholeNumberTyping : public QObject
{
    Q_OBJECT

public:
    // Whether a text of the line edit is a refused number.
    using Refusal = std::function<bool(const QString &text)>;

    WholeNumberTyping(QLineEdit *edit, Refusal refuses);

    // Ends the typing, for a field whose edit ends where the line edit does
    // not see it (a spin box takes the keys and the focus of its line edit).
    void end();

signals:
    void began();
    void refused();
    void endedRefused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onTextEdited();
    void onTextChanged(const QString &text);

    QLineEdit *mEdit;
    Refusal mRefuses;
    bool mTyping = false;
    // The text change under way is the user's.
    bool mEdited = false;
    // The text typed last is refused.
    bool mRefused = false;
};
