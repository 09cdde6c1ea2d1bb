/*
 * Moves the lock point between a FloatingModeProperty and the position control. Neither method
 * touches the check state, which the caller has to handle.
 */
#include "FloatingModeBox.h"

#include "Controls/ImagePositionWidget.h"
#include "FloatingModeWidget.h"
#include "Properties/FloatingModeProperty.h"

FloatingModeBox::FloatingModeBox(QWidget *parent)
    : GroupBoxExpandableInspector(tr("Float mode"), parent), mContent(new FloatingModeWidget)
{
    setContentWidget(mContent);
    connect(this, &GroupBoxExpandableInspector::toggled, mContent, &OptionBoxContent::onToggled);
}

void FloatingModeBox::writeLockPoint(FloatingModeProperty *properties) const
{
    // Written whether or not the box is checked; a null property is ignored.
    if (properties)
        properties->setLockPoint(mContent->positionWidget()->currentIndex());
}

void FloatingModeBox::loadLockPoint(const FloatingModeProperty &properties)
{
    mContent->positionWidget()->setLockPoint(properties.lockPoint());
}
