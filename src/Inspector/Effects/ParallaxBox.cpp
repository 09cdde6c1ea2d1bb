/*
 * Joins the box header to the parallax editor: binding first sets the header without a signal,
 * then passes the property, null included, to the content.
 */
#include "ParallaxBox.h"

#include "Inspector/Effects/ParallaxWidget.h"
#include "Properties/ParallaxProperty.h"

ParallaxBox::ParallaxBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Parallax title"), parent), mContent(new ParallaxWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &ParallaxWidget::onToggled);
}

void ParallaxBox::bindProperty(ParallaxProperty *property)
{
    if (property)
        setCheckedMuted(property->isEnabled());
    mContent->bindProperty(property);
}
