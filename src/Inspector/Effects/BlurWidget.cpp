/*
 * Keeps a slider and a spin box on the same blur value. Moving either one calls onValueChange(),
 * which aligns both controls, writes the number to the bound property and then emits modified().
 */
#include "BlurWidget.h"

#include "Properties/BlurProperty.h"
#include "Slider.h"
#include "SpinBox.h"

#include <QHBoxLayout>

BlurWidget::BlurWidget(QWidget *parent)
    : QWidget(parent), mSlider(new Slider(Qt::Horizontal, this)), mSpinBox(new SpinBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mSlider->setRange(BlurProperty::VALUE_RANGE.bottom(), BlurProperty::VALUE_RANGE.top());
    mSpinBox->setRange(BlurProperty::VALUE_RANGE.bottom(), BlurProperty::VALUE_RANGE.top());
    layout->addWidget(mSlider);
    layout->addWidget(mSpinBox);
    connect(mSlider, &QSlider::valueChanged, this, &BlurWidget::onValueChange);
    connect(mSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &BlurWidget::onValueChange);
}

void BlurWidget::bindProperty(BlurProperty *property)
{
    mProperty = property;
    if (!property)
        return;
    // The muted setters keep this display from passing through onValueChange(), which would report
    // an edit.
    mSlider->setValueMuted(property->value());
    mSpinBox->setValueMuted(property->value());
}

void BlurWidget::onToggled(bool checked)
{
    if (mProperty)
        mProperty->setEnabled(checked);
    emit modified();
}

void BlurWidget::onValueChange(int value)
{
    // Muted, because a plain setValue() on the other control would enter this slot again and emit
    // modified() twice for one move.
    mSlider->setValueMuted(value);
    mSpinBox->setValueMuted(value);
    if (mProperty)
        mProperty->value() = value;
    emit modified();
}
