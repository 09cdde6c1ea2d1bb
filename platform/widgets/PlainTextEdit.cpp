/*
 * Each text change is cut to the limit before modified() goes out, so its listeners find a text
 * within the limit. The cut blocks signals, which keeps it from setting itself off again.
 */
#include "PlainTextEdit.h"

#include <QTextCursor>

PlainTextEdit::PlainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &PlainTextEdit::onTextChanged);
}

void PlainTextEdit::setMaxLength(int length)
{
    mMaxLength = qMax(0, length);
    cutToMaxLength();
}

void PlainTextEdit::setPlainTextMuted(const QString &text)
{
    const bool wasBlocked = blockSignals(true);
    setPlainText(mMaxLength > 0 ? text.left(mMaxLength) : text);
    blockSignals(wasBlocked);
}

void PlainTextEdit::onTextChanged()
{
    cutToMaxLength();
    emit modified();
}

void PlainTextEdit::cutToMaxLength()
{
    const QString text = toPlainText();
    if (mMaxLength <= 0 || text.length() <= mMaxLength)
        return;
    // setPlainText() puts the cursor back at the start, so its position is kept and clamped: with
    // a limit of 5, a cursor at 7 ends at 5.
    const int position = qMin(textCursor().position(), mMaxLength);
    const bool wasBlocked = blockSignals(true);
    setPlainText(text.left(mMaxLength));
    blockSignals(wasBlocked);
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}
