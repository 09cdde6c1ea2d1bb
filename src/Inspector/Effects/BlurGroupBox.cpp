/*
 * Joins the box header to the blur editor: a user toggle goes to the content, while binding sets
 * the header from the property without a signal.
 */
#include "BlurGroupBox.h"

#include "Inspector/Effects/BlurWidget.h"
#include "Properties/BlurProperty.h"

BlurGroupBox::BlurGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Blur"), parent), mContent(new BlurWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &BlurWidget::onToggled);
}

void BlurGroupBox::bindProperty(BlurProperty *property)
{
    mContent->bindProperty(property);
    if (property)
        setCheckedMuted(property->isEnabled());
}
