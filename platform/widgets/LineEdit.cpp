/*
 * Extends a line edit with a suffix drawn after its text area. setSuffixe() reserves a right text
 * margin and paintEvent() draws into it, so typed text never runs under the suffix.
 */
#include "LineEdit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
const int SUFFIX_MARGIN = 4;
}

LineEdit::LineEdit(QWidget *parent) : QLineEdit(parent)
{
    // textEdited comes from user edits only, not from setText().
    connect(this, &QLineEdit::textEdited, this, &LineEdit::modified);
}

void LineEdit::setSuffixe(const QString &suffix)
{
    mSuffix = suffix;
    const int width = suffix.isEmpty() ? 0 : fontMetrics().horizontalAdvance(suffix) + 2 * SUFFIX_MARGIN;
    QMargins margins = textMargins();
    margins.setRight(width);
    setTextMargins(margins);
    update();
}

void LineEdit::setTextMuted(const QString &text)
{
    const bool wasBlocked = blockSignals(true);
    setText(text);
    // Restores the former state, so an outer block stays in force.
    blockSignals(wasBlocked);
}

void LineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (mSuffix.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    QRect area = contents;
    // A suffix 20 wide reserves 28 and starts 24 before the right edge.
    area.setLeft(contents.right() - textMargins().right() + SUFFIX_MARGIN);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft, mSuffix);
}
