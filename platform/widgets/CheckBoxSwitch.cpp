/*
 * Draws a track, a knob and a text over the checkable state of QAbstractButton. A change of state
 * reaches updateText through toggled, or directly when muted; it hands the text of the current
 * state to the base class, and painting and height measuring read it back with text(). The size
 * hints, textWidthFor and the painting rely on the same track and spacing constants, so they must
 * change together.
 */
#include "CheckBoxSwitch.h"

#include <QPainter>

namespace {
const int TRACK_WIDTH = 30;
const int TRACK_HEIGHT = 16;
const int SPACING = 6;
const int TEXT_FLAGS_NOWRAP = Qt::AlignLeft | Qt::AlignVCenter;
const int TEXT_FLAGS_WRAP = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
} // namespace

CheckBoxSwitch::CheckBoxSwitch(QWidget *parent)
    : QAbstractButton(parent), mDominantColor(QColor(0x01, 0xa8, 0xd9))
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, &CheckBoxSwitch::updateText);
}

void CheckBoxSwitch::setText(const QString &checkedText, const QString &uncheckedText)
{
    mCheckedText = checkedText;
    mUncheckedText = uncheckedText;
    updateText();
}

void CheckBoxSwitch::setCheckedMuted(bool checked)
{
    // Blocking also silences the switch's own connection from toggled to updateText.
    const bool wasBlocked = blockSignals(true);
    setChecked(checked);
    blockSignals(wasBlocked);
    // The text follows the state even when the change is muted.
    updateText();
}

void CheckBoxSwitch::setDominantColor(const QColor &color)
{
    mDominantColor = color;
    update();
}

void CheckBoxSwitch::setWordWrap(bool wrap)
{
    mWordWrap = wrap;
    QSizePolicy policy = sizePolicy();
    // A fixed height would keep a wrapped text on one line's height.
    policy.setVerticalPolicy(wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
}

QSize CheckBoxSwitch::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int textWidth = 0;
    // The wider of the two texts counts, so toggling does not change the hinted width.
    for (const QString &t : {mCheckedText, mUncheckedText})
        textWidth = qMax(textWidth, metrics.horizontalAdvance(t));
    // A text 40 pixels wide gives 30 + 6 + 40 + 2 = 78; textWidthFor(78) takes the same parts off
    // and returns 40.
    const int width = TRACK_WIDTH + (textWidth > 0 ? SPACING + textWidth : 0) + 2;
    return QSize(width, qMax(TRACK_HEIGHT, metrics.height()) + 4);
}

QSize CheckBoxSwitch::minimumSizeHint() const
{
    if (!mWordWrap)
        return sizeHint();
    // A wrapping text may be squeezed to about four wide letters; heightForWidth then gives the
    // height it needs.
    return QSize(TRACK_WIDTH + SPACING + fontMetrics().horizontalAdvance(QLatin1Char('W')) * 4,
                 sizeHint().height());
}

int CheckBoxSwitch::heightForWidth(int width) const
{
    // The height of 10000 only leaves room for the wrapped lines; the width is the one paintEvent
    // uses, so both break the text alike.
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, textWidthFor(width), 10000), TEXT_FLAGS_WRAP, text());
    return qMax(TRACK_HEIGHT, bounds.height()) + 4;
}

void CheckBoxSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect track = trackRect();
    QColor trackColor = isChecked() ? mDominantColor : palette().color(QPalette::Mid);
    if (!isEnabled())
        trackColor.setAlphaF(0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, track.height() / 2.0, track.height() / 2.0);
    const int knobSize = track.height() - 4;
    // QRect::right() is the last pixel inside, here 30 for a track starting at 1. The knob of 12
    // starts at 17 when on and at 3 when off, two pixels from the track's end either way.
    const int knobX = isChecked() ? track.right() - knobSize - 1 : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(knobX, track.top() + 2, knobSize, knobSize));

    const QRect textArea(track.right() + 1 + SPACING, 0, textWidthFor(width()), height());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea, mWordWrap ? TEXT_FLAGS_WRAP : TEXT_FLAGS_NOWRAP, text());
}

bool CheckBoxSwitch::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void CheckBoxSwitch::updateText()
{
    // The base class must be named: the one-argument setText of this class would overwrite both
    // texts and call updateText again without end.
    QAbstractButton::setText(isChecked() ? mCheckedText : mUncheckedText);
    updateGeometry();
    update();
}

QRect CheckBoxSwitch::trackRect() const
{
    return QRect(1, (height() - TRACK_HEIGHT) / 2, TRACK_WIDTH, TRACK_HEIGHT);
}

int CheckBoxSwitch::textWidthFor(int width) const
{
    return qMax(0, width - TRACK_WIDTH - SPACING - 2);
}
