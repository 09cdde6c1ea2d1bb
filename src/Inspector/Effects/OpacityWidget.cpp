/*
 * Edits an opacity value through one combined control and relays its modified().
 */
#include "OpacityWidget.h"

#include "Properties/OpacityProperty.h"
#include "SliderSpinBox.h"

#include <QHBoxLayout>

OpacityWidget::OpacityWidget(QWidget *parent) : QWidget(parent), mSliderSpinBox(new SliderSpinBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mSliderSpinBox->setRange(OpacityProperty::VALUE_RANGE.bottom(), OpacityProperty::VALUE_RANGE.top());
    layout->addWidget(mSliderSpinBox);
    connect(mSliderSpinBox, &SliderSpinBox::modified, this, &OpacityWidget::modified);
}

void OpacityWidget::bindProperty(OpacityProperty *property)
{
    mProperty = property;
    // The control gets the address of the value inside the property, not a copy, so another
    // property or null has to be bound before this one is destroyed.
    mSliderSpinBox->sync(property ? &property->value() : nullptr);
}

void OpacityWidget::onToggled(bool checked)
{
    if (mProperty)
        mProperty->setEnabled(checked);
    emit modified();
}
