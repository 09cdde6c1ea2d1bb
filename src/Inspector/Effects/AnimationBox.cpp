/*
 * Puts an AnimationWidget inside an expandable inspector group, passing the group's toggling down
 * to the widget and the widget's preview requests up to whoever listens to the box.
 */
#include "AnimationBox.h"

#include "Inspector/Effects/AnimationWidget.h"
#include "Properties/AnimationProperty.h"

AnimationBox::AnimationBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Animation effect title"), parent), mContent(new AnimationWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &AnimationWidget::onToggled);
    connect(mContent, &AnimationWidget::previewRequested, this, &AnimationBox::previewRequested);
}

void AnimationBox::bindProperty(AnimationProperty *property)
{
    // A null property leaves the switch as it was, yet still reaches the content.
    if (property)
        setCheckedMuted(property->isEnabled());
    mContent->bindProperty(property);
}

void AnimationBox::setPreviewVisible(bool visible)
{
    mContent->setPreviewVisible(visible);
}
