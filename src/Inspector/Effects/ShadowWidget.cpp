/*
 * Four controls edit a shadow's colour, angle, offset and strength. Binding hands each of them a
 * pointer to its own part of the property, so no value is copied back here, and their modified()
 * signals are merged into the widget's. The enabled flag has no control in this widget: it arrives
 * through onToggled(), which writes it.
 */
#include "ShadowWidget.h"

#include "Controls/Color/ColorPicker.h"
#include "Controls/WheelSpinBox.h"
#include "Properties/ShadowProperty.h"
#include "SliderSpinBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ShadowWidget::ShadowWidget(QWidget *parent)
    : QWidget(parent)
    , mColorPicker(new ColorPicker(this, ColorPickerOptions(0)))
    , mAngle(new WheelSpinBox(this))
    , mOffset(new SliderSpinBox(this))
    , mStrength(new SliderSpinBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mColorPicker);
    mAngle->setWheelSize(QSize(50, 50));
    row->addWidget(mAngle);
    row->addStretch();
    layout->addLayout(row);
    // The limits are in place before bindProperty() can hand the sliders a value.
    mOffset->setRange(ShadowProperty::OFFSET_RANGE.bottom(), ShadowProperty::OFFSET_RANGE.top());
    mStrength->setRange(ShadowProperty::STRENGTH_RANGE.bottom(), ShadowProperty::STRENGTH_RANGE.top());
    layout->addWidget(mOffset);
    layout->addWidget(mStrength);
    connect(mColorPicker, &ColorPickerButton::modified, this, &ShadowWidget::modified);
    connect(mAngle, &WheelSpinBox::modified, this, &ShadowWidget::modified);
    connect(mOffset, &SliderSpinBox::modified, this, &ShadowWidget::modified);
    connect(mStrength, &SliderSpinBox::modified, this, &ShadowWidget::modified);
}

void ShadowWidget::bindProperty(ShadowProperty *property)
{
    mProperty = property;
    // A null property is passed on as null to all four controls, so none stays bound to the former
    // one. Rebind before the property is destroyed, as these pointers reach into it.
    mAngle->bindValue(property ? &property->angle() : nullptr);
    mColorPicker->bindWColor(property ? &property->color() : nullptr);
    mOffset->sync(property ? &property->offset() : nullptr);
    mStrength->sync(property ? &property->strength() : nullptr);
}

void ShadowWidget::onToggled(bool checked)
{
    if (mProperty)
        mProperty->setEnabled(checked);
    // Emitted with or without a bound property; only the write depends on one.
    emit modified();
}
