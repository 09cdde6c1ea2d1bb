#include "RollOverGroupBox.h"

#include "Inspector/Effects/RollOverWidget.h"
#include "Properties/RollOverProperty.h"

RollOverGroupBox::RollOverGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Roll over effect"), parent), mContent(new RollOverWidget)
{
    // Relayed once, by the group box: a relay of its own would double every edit.
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &RollOverWidget::onToggled);
}

void RollOverGroupBox::bindProperty(RollOverProperty *property)
{
    mContent->bindProperty(property);
    if (property)
        setCheckedMuted(property->isEnabled());
}
