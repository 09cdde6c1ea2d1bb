/*
 * Keeps a slider and a spin box on one integer. A change in either control enters
 * onControlChanged(), which copies it to both muted, writes the bound integer and then emits. The
 * muted setters keep that copying from looping back.
 */
#include "SliderSpinBox.h"

#include "Slider.h"
#include "SpinBox.h"

#include <QHBoxLayout>

SliderSpinBox::SliderSpinBox(QWidget *parent)
    : QWidget(parent), mSlider(new Slider(Qt::Horizontal, this)), mSpinBox(new SpinBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSlider, 1);
    layout->addWidget(mSpinBox);
    connect(mSlider, &QSlider::valueChanged, this, &SliderSpinBox::onControlChanged);
    connect(mSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SliderSpinBox::onControlChanged);
}

void SliderSpinBox::setRange(int minimum, int maximum)
{
    // Setting up the box is not an edit: a value clamped by the new range is
    // shown, not written nor announced.
    const bool sliderBlocked = mSlider->blockSignals(true);
    const bool spinBlocked = mSpinBox->blockSignals(true);
    // With 50 bound, a range of 0 to 20 shows 20 while the bound integer stays 50.
    mSlider->setRange(minimum, maximum);
    mSpinBox->setRange(minimum, maximum);
    mSlider->blockSignals(sliderBlocked);
    mSpinBox->blockSignals(spinBlocked);
}

int SliderSpinBox::minimum() const
{
    return mSpinBox->minimum();
}

int SliderSpinBox::maximum() const
{
    return mSpinBox->maximum();
}

int SliderSpinBox::value() const
{
    return mSpinBox->value();
}

void SliderSpinBox::setValue(int value)
{
    // The spin box's own signal carries the value to the slider; an unchanged value announces
    // nothing.
    mSpinBox->setValue(value);
}

void SliderSpinBox::setValueMuted(int value)
{
    mSlider->setValueMuted(value);
    mSpinBox->setValueMuted(value);
}

void SliderSpinBox::sync(int *value)
{
    // The integer must outlive the binding: unbind with null before it goes.
    mBound = value;
    if (value)
        setValueMuted(*value);
}

void SliderSpinBox::onControlChanged(int value)
{
    // Each control echoes the other's value; only the first change counts.
    mSlider->setValueMuted(value);
    mSpinBox->setValueMuted(value);
    if (mBound)
        *mBound = value;
    emit valueChanged(value);
    emit modified();
}
