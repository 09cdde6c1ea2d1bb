/*
 * Couples a dial with a spin box so that either one can set the angle. Changes from both parts and
 * from setValue() meet in onValueChanged(), which updates the two parts, then the bound integer,
 * and finally emits the signals.
 */
#include "WheelSpinBox.h"

#include "SpinBox.h"
#include "Wheel.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

WheelSpinBox::WheelSpinBox(QWidget *parent)
    : QWidget(parent), mWheel(new Wheel(this)), mSpinBox(new SpinBox(this))
{
    mSpinBox->setSuffix(QStringLiteral("°"));
    mSpinBox->setRange(0, 359);
    mSpinBox->setWrapping(true);
    mSpinBox->setKeyboardTracking(false);
    mSpinBox->setMaximumWidth(60);
    QFont font(mSpinBox->font());
    font.setPixelSize(11);
    mSpinBox->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    layout->addWidget(mWheel);
    layout->addWidget(mSpinBox);
    connect(mWheel, &Wheel::valueChanged, this, &WheelSpinBox::onValueChanged);
    connect(mSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &WheelSpinBox::onValueChanged);
}

void WheelSpinBox::setValue(int angle)
{
    onValueChanged(angle);
}

void WheelSpinBox::onValueChanged(int value)
{
    const int angle = (value + 360) % 360;
    // The parts are set muted because their valueChanged signals lead back into this slot.
    mWheel->setValueMuted(angle);
    mSpinBox->setValueMuted(angle);
    // Written before the signals, so receivers find the new angle in the integer.
    if (mBound)
        *mBound = angle;
    emit valueChanged(angle);
    emit modified();
}

void WheelSpinBox::setValueMuted(int angle)
{
    const QSignalBlocker blocker(this);
    onValueChanged(angle);
}

void WheelSpinBox::bindValue(int *value)
{
    // Null ends the binding. Otherwise the wrapped angle is also written back: an integer holding
    // 360 becomes 0.
    mBound = value;
    if (value)
        setValueMuted(*value);
}

void WheelSpinBox::setWheelSize(const QSize &size)
{
    mWheel->setFixedSize(size);
}
