/*
 * Ties the box's header to its content: toggling the header runs the content's onToggled, which
 * writes the switch into the bound record and emits modified(), while setProperty shows the record
 * silently.
 */
#include "StateOverSubMenuBox.h"

#include "ComponentItems/Menu/Sheets/StateOverSubMenuWidget.h"
#include "ComponentItems/Menu/StateOverSubMenuProperty.h"

StateOverSubMenuBox::StateOverSubMenuBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Over state sub menu"), parent)
    , mContent(new StateOverSubMenuWidget(this))
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &StateOverSubMenuWidget::onToggled);
}

void StateOverSubMenuBox::setProperty(StateOverSubMenuProperty *property)
{
    mContent->setProperty(property);
    setCheckedMuted(property->isEnabled());
}
