/*
 * Tracks one spell of typing in a line edit by combining its signals with an event filter on the
 * edit and its field. The filter saves the text before a change can happen and calls end() on
 * Enter or loss of focus. textEdited marks the textChanged that follows as the user's, and
 * onTextChanged() then tests the text with the given predicate.
 */
#include "NumberTyping.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

NumberTyping::NumberTyping(QLineEdit *edit, Refusal refuses, QWidget *field)
    : QObject(edit), mEdit(edit), mField(field ? field : edit), mRefuses(std::move(refuses))
{
    // A user's change announces textEdited before textChanged, and so
    // before the field stores the number from its textChanged.
    connect(edit, &QLineEdit::textEdited, this, &NumberTyping::onTextEdited);
    connect(edit, &QLineEdit::textChanged, this, &NumberTyping::onTextChanged);
    edit->installEventFilter(this);
    if (mField != edit)
        mField->installEventFilter(this);
}

void NumberTyping::end()
{
    if (!mTyping)
        return;
    // The state is cleared before the signal goes out, so a slot that sets the text, or a second
    // focus event, finds the typing already over.
    mTyping = false;
    const bool refusedAtEnd = mRefused;
    mRefused = false;
    emit ended(refusedAtEnd);
}

bool NumberTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEdit || watched == mField) {
        switch (event->type()) {
        case QEvent::FocusOut:
            end();
            break;
        case QEvent::KeyPress: {
            // The filter runs before the widget handles the key, so the text saved here does not
            // contain it yet.
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                end();
            else if (!mTyping)
                mTextBefore = mEdit->text();
            break;
        }
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            // Where a paste or a drop may begin the typing.
            if (!mTyping)
                mTextBefore = mEdit->text();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void NumberTyping::onTextEdited()
{
    mEdited = true;
    if (mTyping)
        return;
    mTyping = true;
    mRefused = false;
    emit began();
}

void NumberTyping::onTextChanged(const QString &text)
{
    const bool edited = mEdited;
    mEdited = false;
    if (!edited) {
        // The program showed a value: what the user typed is over.
        mTyping = false;
        mRefused = false;
        // Typing that stops this way emits no ended().
        return;
    }
    const bool refusedNow = mRefuses(text);
    // Only the turn is announced: two refused texts in a row give one refused(), and an accepted
    // text in between allows another.
    const bool turnsRefused = refusedNow && !mRefused;
    mRefused = refusedNow;
    if (turnsRefused)
        emit refused();
}
