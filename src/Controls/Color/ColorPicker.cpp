/*
 * Keeps the button's shown colour and the value behind mBound in step: the setters write or rebind
 * and then show, while colorSelected carries a chosen colour back into the bound value.
 */
#include "ColorPicker.h"

ColorPicker::ColorPicker(QWidget *parent, const ColorPickerOptions &options)
    : ColorPickerButton(QColor(), options.withAlpha, parent), mBound(&mOwnColor)
{
    connect(this, &ColorPickerButton::colorSelected, this, &ColorPicker::onWColorChanged);
}

void ColorPicker::setWColor(const WColorRGBA &color)
{
    *mBound = color;
    setColor(color.color());
}

void ColorPicker::setWColorMuted(const WColorRGBA &color)
{
    const bool wasBlocked = blockSignals(true);
    setWColor(color);
    blockSignals(wasBlocked);
}

void ColorPicker::bindWColor(WColorRGBA *color)
{
    const bool wasBlocked = blockSignals(true);
    // mBound is never null, so the other methods dereference it without a check.
    mBound = color ? color : &mOwnColor;
    setColor(mBound->color());
    blockSignals(wasBlocked);
}

void ColorPicker::onWColorChanged(const QColor &color)
{
    mBound->setColor(color);
}
