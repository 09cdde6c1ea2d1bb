/*
 * A combo box offers four speeds and writes the choice into the bound property, then emits
 * modified(). Each entry carries its Speed number as item data, so loading and storing do not
 * depend on the order of the entries. The on/off slot stores the shown speed along with the flag.
 * Without a bound property neither slot writes or emits.
 */
#include "ParallaxWidget.h"

#include "GeneralGui/EditorUiStyle.h"
#include "Label.h"
#include "Properties/ParallaxProperty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

ParallaxWidget::ParallaxWidget(QWidget *parent) : QWidget(parent), mSpeedCombo(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *description = new Label(tr("Parallax description"), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    EditorUiStyle::applyControlStyle(mSpeedCombo);
    mSpeedCombo->addItem(tr("SPEED_STATIC"), static_cast<int>(ParallaxProperty::Speed::Static));
    mSpeedCombo->addItem(tr("SPEED_SLOW"), static_cast<int>(ParallaxProperty::Speed::Slow));
    mSpeedCombo->addItem(tr("SPEED_MEDIUM"), static_cast<int>(ParallaxProperty::Speed::Medium));
    mSpeedCombo->addItem(tr("SPEED_FAST"), static_cast<int>(ParallaxProperty::Speed::Fast));
    row->addWidget(mSpeedCombo);
    layout->addLayout(row);
    // activated() comes from the user's choice alone, not from setCurrentIndex(); choosing the
    // same entry again also counts as an edit.
    connect(mSpeedCombo, qOverload<int>(&QComboBox::activated), this, &ParallaxWidget::onModify);
}

void ParallaxWidget::bindProperty(ParallaxProperty *property)
{
    mProperty = property;
    if (!property)
        return;
    const QSignalBlocker blocker(mSpeedCombo);
    // For an unknown speed findData() gives -1, which clears the selection; currentData() is then
    // invalid and shownSpeed() reads it as 0.
    mSpeedCombo->setCurrentIndex(mSpeedCombo->findData(property->speed()));
}

int ParallaxWidget::shownSpeed() const
{
    return mSpeedCombo->currentData().toInt();
}

void ParallaxWidget::onModify()
{
    if (!mProperty)
        return;
    mProperty->setSpeed(shownSpeed());
    emit modified();
}

void ParallaxWidget::onToggled(bool checked)
{
    if (!mProperty)
        return;
    mProperty->setEnabled(checked);
    mProperty->setSpeed(shownSpeed());
    emit modified();
}
