/*
 * Joins the box header to the border editor: toggling reaches the property through the content,
 * and binding shows the property's enabled state without a signal.
 */
#include "BorderGroupBox.h"

#include "Inspector/Effects/BorderWidget.h"
#include "Properties/BorderProperty.h"

BorderGroupBox::BorderGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Border"), parent), mContent(new BorderWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &BorderWidget::onToggled);
}

void BorderGroupBox::bindProperty(BorderProperty *property)
{
    mContent->bindProperty(property);
    if (property)
        setCheckedMuted(property->isEnabled());
}
