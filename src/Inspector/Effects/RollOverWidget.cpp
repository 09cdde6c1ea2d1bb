/*
 * Builds a picture picker and, where the machine check succeeds, a type combo above it and a text
 * button below it. Binding hands the picker and the button pointers to the property's image and
 * text, and their modified() signals are passed on. The on/off flag is the one value written here,
 * in onToggled().
 */
#include "RollOverWidget.h"

#include "ApplicationUtils.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "Inspector/SmtButtonTrVo.h"
#include "Properties/RollOverProperty.h"

#include <QComboBox>
#include <QVBoxLayout>

RollOverWidget::RollOverWidget(QWidget *parent) : QWidget(parent), mPicker(new ImagePicker(this, {}))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (ApplicationUtils::detectIsTamlo()) {
        // Nothing writes the overlay type yet: the choice only marks a change.
        mTypeCombo = new QComboBox(this);
        mTypeCombo->addItem(tr("Image overlay"), static_cast<int>(RollOverProperty::Effect::ImageOverlay));
        mTypeCombo->addItem(tr("Texte overlay"), static_cast<int>(RollOverProperty::Effect::TextOverlay));
        layout->addWidget(mTypeCombo);
        connect(mTypeCombo, qOverload<int>(&QComboBox::activated), this, &RollOverWidget::modified);
    }
    mPicker->setRemoveButtonVisible(true);
    layout->addWidget(mPicker);
    connect(mPicker, &ImagePicker::modified, this, &RollOverWidget::modified);
    // The combo's pointer doubles as the result of the machine check. The button is created in a
    // second step so that it lands below the picker.
    if (mTypeCombo) {
        mTextButton = new SmtButtonTrVo(this, QStringLiteral("roll_over_text_on_image"));
        layout->addWidget(mTextButton);
        connect(mTextButton, &SmtTextButton::modified, this, &RollOverWidget::modified);
    }
}

void RollOverWidget::bindProperty(RollOverProperty *property)
{
    mProperty = property;
    // The picker gets a pointer into the property itself, so bind another property or null before
    // this one is destroyed.
    mPicker->bindImage(property ? &property->image() : nullptr);
    if (mTextButton && property)
        initSmtTextButtonContext(mTextButton, &property->text());
}

void RollOverWidget::onToggled(bool checked)
{
    if (!mProperty)
        return;
    // The flag is set first, so that whoever hears modified() reads the new state.
    mProperty->setEnabled(checked);
    emit modified();
}
