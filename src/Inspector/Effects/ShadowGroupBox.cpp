/*
 * Joins the box header to a ShadowWidget: a toggle goes to the content, which writes the flag,
 * while binding sets the header silently from the property.
 */
#include "ShadowGroupBox.h"

#include "Inspector/Effects/ShadowWidget.h"
#include "Properties/ShadowProperty.h"

ShadowGroupBox::ShadowGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Shadow"), parent), mContent(new ShadowWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &ShadowWidget::onToggled);
}

void ShadowGroupBox::bindProperty(ShadowProperty *property)
{
    mContent->bindProperty(property);
    // With a null property the header keeps its last state.
    if (property)
        setCheckedMuted(property->isEnabled());
}
