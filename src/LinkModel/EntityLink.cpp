#include "EntityLink.h"

#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"

EntityLink::EntityLink(const EntityLink &other) : Serializable(other)
{
    *this = other;
}

EntityLink &EntityLink::operator=(const EntityLink &other)
{
    if (&other == this)
        return *this;
    Serializable::operator=(other);
    mJs = other.mJs;
    mNoFollow = other.mNoFollow;
    mAnimateClick = other.mAnimateClick;
    copyTargetFrom(other);
    mType = other.mType;
    return *this;
}

EntityLink::~EntityLink() = default;

void EntityLink::setTarget(EntityLinkBase *target)
{
    if (target && mTarget.contains(target)) {
        // Emptying the list first would delete it: the list refuses it as a duplicate instead.
        mTarget.append(target);
        return;
    }
    mTarget.clear();
    mTarget.append(target);
}

void EntityLink::copyTargetFrom(const EntityLink &other)
{
    if (&other == this)
        return;
    mTarget.clear();
    mTarget.appendNewList(other.mTarget);
}

void EntityLink::collectResources(ResourceUsageCollector *collector)
{
    // The file of a file link and the picture of a link to another picture;
    // the other kinds use no resource.
    if (!collector)
        return;
    // The target is reached without taking the list that holds it to the
    // link: the walk may only read (see ResourceUsageCollector::forEach).
    auto *target = const_cast<EntityLinkBase *>(linkTargetConst());
    if (mType == LINK_FILE) {
        if (auto *file = dynamic_cast<EntityLinkFile *>(target))
            collector->visitResource(&file->file());
    } else if (mType == LINK_LIGHTBOX_IMAGE) {
        if (auto *lightbox = dynamic_cast<EntityLinkLightBoxImage *>(target))
            collector->visitResource(&lightbox->image());
    }
}

void EntityLink::refreshLightBoxImageUsage(SExplorerImagePage *explorer)
{
    auto *target =
        mType == LINK_LIGHTBOX_IMAGE ? dynamic_cast<EntityLinkLightBoxImage *>(linkTarget()) : nullptr;
    if (!target)
        return;
    WebImageUsage &usage = target->imageUsage();
    usage.setSrc(QString());
    usage.setSize(QSize(-1, -1));
    auto *project = explorer ? qobject_cast<Project *>(explorer->project()) : nullptr;
    const QString uid = target->image().uuidRes();
    if (uid.isEmpty() || !project || !project->resourcesHandler()->findFile(uid))
        return;
    usage.setSrc(uid);
    // Fitted into the square with its proportions kept: a usage of type 0
    // would stretch a picture that is not square to the square.
    usage.setType(1);
    // "size_max" -1 is the default size the link editor shows, not a
    // negative square that would generate the picture at its full size.
    usage.setSize(target->settings().effectiveMaxSize());
}

void EntityLink::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("ptr"), mTarget);
    c.sync(QStringLiteral("js"), mJs);
    c.sync(QStringLiteral("type"), mType);
    c.sync(QStringLiteral("animate_click"), mAnimateClick);
    c.sync(QStringLiteral("no_follow"), mNoFollow);
    // A lightbox link stored without its settings reads with the default ones.
    if (c.isReading() && mType == LINK_LIGHTBOX && mTarget.isEmpty())
        mTarget.append(new EntityLinkLightBox());
}
