/*
 * Joins the box header to the opacity editor: toggles pass through the content to the property,
 * and binding sets the checked state without a signal.
 */
#include "OpacityGroupBox.h"

#include "Inspector/Effects/OpacityWidget.h"
#include "Properties/OpacityProperty.h"

OpacityGroupBox::OpacityGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Opacity"), parent), mContent(new OpacityWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &OpacityWidget::onToggled);
}

void OpacityGroupBox::bindProperty(OpacityProperty *property)
{
    mContent->bindProperty(property);
    if (property)
        setCheckedMuted(property->isEnabled());
}
