/*
 * Carries a target through the chooser unedited: loadLink() puts it into mKept, saveLink() hands
 * it on, reset() drops it.
 */
#include "KeptTargetLinkWidget.h"

KeptTargetLinkWidget::KeptTargetLinkWidget(QWidget *parent, const QString &targetClassId)
    : BaseLinkWidget(parent), mTargetClassId(targetClassId)
{}

void KeptTargetLinkWidget::loadLink(EntityLink *link)
{
    const EntityLinkBase *target = link ? link->linkTargetConst() : nullptr;
    if (link && (mTargetClassId.isEmpty() || (target && target->classNameForInstMap() == mTargetClassId)))
        mKept.copyTargetFrom(*link);
    else
        mKept.setTarget(nullptr);
}

void KeptTargetLinkWidget::saveLink(EntityLink *link)
{
    if (!link)
        return;
    if (mTargetClassId.isEmpty() || mKept.linkTargetConst()) {
        link->copyTargetFrom(mKept);
        return;
    }
    Serializable *created = Serializable::newInstance(mTargetClassId);
    // If nothing was created, or the object is no link target, the cast gives null; the object is
    // deleted and the link is left without a target.
    auto *target = dynamic_cast<EntityLinkBase *>(created);
    if (!target)
        delete created;
    link->setTarget(target);
}

void KeptTargetLinkWidget::reset()
{
    mKept.setTarget(nullptr);
}
