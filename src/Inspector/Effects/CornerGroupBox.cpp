/*
 * Joins the box header to the corner editor: the content handles user toggles, and a bound
 * property sets the header's checked state without a signal.
 */
#include "CornerGroupBox.h"

#include "Inspector/Effects/CornerWidget.h"
#include "Properties/CornerProperty.h"

CornerGroupBox::CornerGroupBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Corner"), parent), mContent(new CornerWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &CornerWidget::onToggled);
}

void CornerGroupBox::bindProperty(CornerProperty *property)
{
    mContent->bindProperty(property);
    if (property)
        setCheckedMuted(property->isEnabled());
}
