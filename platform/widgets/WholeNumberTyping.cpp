/*
 * Tracks one stretch of typing in a line edit and announces its start, its turn to refused and a
 * refused end. textEdited marks the next textChanged as the user's; one without that mark comes
 * from the program and resets the state.
 */
#include "WholeNumberTyping.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

WholeNumberTyping::WholeNumberTyping(QLineEdit *edit, Refusal refuses)
    : QObject(edit), mEdit(edit), mRefuses(std::move(refuses))
{
    // A user's change announces textEdited before textChanged, and so
    // before the field stores the number from its textChanged.
    connect(edit, &QLineEdit::textEdited, this, &WholeNumberTyping::onTextEdited);
    connect(edit, &QLineEdit::textChanged, this, &WholeNumberTyping::onTextChanged);
    edit->installEventFilter(this);
}

void WholeNumberTyping::end()
{
    // Enter followed by the loss of focus ends the typing once, so endedRefused() is not repeated.
    if (!mTyping)
        return;
    mTyping = false;
    if (mRefused) {
        mRefused = false;
        emit endedRefused();
    }
}

bool WholeNumberTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEdit) {
        if (event->type() == QEvent::FocusOut) {
            end();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                end();
        }
    }
    // The keys are only observed and still reach the edit.
    return QObject::eventFilter(watched, event);
}

void WholeNumberTyping::onTextEdited()
{
    mEdited = true;
    if (mTyping)
        return;
    mTyping = true;
    mRefused = false;
    emit began();
}

void WholeNumberTyping::onTextChanged(const QString &text)
{
    const bool edited = mEdited;
    mEdited = false;
    if (!edited) {
        // The program showed a value: what the user typed is over.
        mTyping = false;
        mRefused = false;
        return;
    }
    const bool refusedNow = mRefuses(text);
    // Only the turn is announced: if "2" is accepted and "2." and "2.5" are refused, refused()
    // comes once, at "2.".
    const bool turnsRefused = refusedNow && !mRefused;
    mRefused = refusedNow;
    if (turnsRefused)
        emit refused();
}
