/*
 * Edits a hover record in place: the colour grid works on pointers to its two colours, and
 * onToggled sets its enabled flag.
 */
#include "StateOverSubMenuWidget.h"

#include "ComponentItems/Menu/Sheets/MenuColorGrid.h"
#include "ComponentItems/Menu/StateOverSubMenuProperty.h"

#include <QVBoxLayout>

StateOverSubMenuWidget::StateOverSubMenuWidget(QWidget *parent)
    : QWidget(parent), mColors(new MenuColorGrid(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(mColors);
    connect(mColors, &MenuColorGrid::modified, this, &StateOverSubMenuWidget::modified);
}

void StateOverSubMenuWidget::setProperty(StateOverSubMenuProperty *property)
{
    mProperty = property;
    mColors->bind(&property->backgroundColor(), &property->textColor());
}

void StateOverSubMenuWidget::onToggled(bool on)
{
    // The header can be toggled before setProperty has bound a record; there is then nothing to
    // write and no change to announce.
    if (!mProperty)
        return;
    mProperty->setEnabled(on);
    // The switch is a change of the component like any colour choice.
    emit modified();
}
