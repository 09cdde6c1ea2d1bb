#include "FilterGraphicGroupBox.h"

#include "Inspector/Effects/FilterGraphicWidget.h"
#include "Properties/FilterGraphicProperty.h"

FilterGraphicGroupBox::FilterGraphicGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Graphic filters"), parent), mContent(new FilterGraphicWidget)
{
    // The group box relays the content's modified() once; a second, direct
    // relay would make two property changes of one edit.
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &FilterGraphicWidget::onToggled);
}

void FilterGraphicGroupBox::bindProperty(FilterGraphicProperty *property)
{
    mContent->bindProperty(property);
    if (property)
        setCheckedMuted(property->isEnabled());
}
