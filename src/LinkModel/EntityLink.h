#pragma once

#include "LinkModel/EntityLinkBase.h"
#include "LinkModel/EntityLinkType.h"
#include "LinkModel/LinkActionJs.h"
#include "SmartList.h"

class ResourceUsageCollector;
class SExplorerImagePage;

// What a click on a component does: the link kind (EntityLinkType), two
// flags, an optional script and at most one target record, which the link
// owns. Always a member of its owner, written inside the owner's element.
// Copies are deep.
class EntityLink : public Serializable
{
    S_OBJECT(EntityLink)
public:
    EntityLink() = default;
    EntityLink(const EntityLink &other);
    EntityLink &operator=(const EntityLink &other);
    ~EntityLink() override;

    int type() const { return mType; }
    // Leaves the target as it is.
    void setType(int type) { mType = type; }
    bool isNone() const { return mType == LINK_NONE; }
    // Never true for a link that does nothing.
    bool isAnimateClick() const { return !isNone() && mAnimateClick; }
    void setAnimateClick(bool animate) { mAnimateClick = animate; }
    bool noFollow() const { return mNoFollow; }
    void setNoFollow(bool noFollow) { mNoFollow = noFollow; }
    LinkActionJs &actionJs() { return mJs; }
    const LinkActionJs &actionJs() const { return mJs; }

    // The target; null when the link has none.
    EntityLinkBase *linkTarget() { return mTarget.isEmpty() ? nullptr : mTarget.first(); }
    const EntityLinkBase *linkTargetConst() const { return mTarget.isEmpty() ? nullptr : mTarget.first(); }
    // Replaces (and deletes) the target; the link owns the new one. Null
    // leaves the link without target; the target it holds is refused (logged).
    void setTarget(EntityLinkBase *target);
    // Replaces the target by a copy of the other link's, a target of a class
    // this program cannot read included (kept as it was read).
    void copyTargetFrom(const EntityLink &other);

    // Reports the resources a file link or a link to another picture uses
    // (the references its target holds).
    void collectResources(ResourceUsageCollector *collector);
    // Recomputes the generated variant of the picture a link to another
    // picture shows (its usage), from the project of the page visitor: empty
    // when the picture is no longer in the project.
    void refreshLightBoxImageUsage(SExplorerImagePage *explorer);

    void sync() override;

private:
    LinkActionJs mJs;
    bool mNoFollow = false;
    bool mAnimateClick = false;
    SmartList<EntityLinkBase> mTarget;
    int mType = LINK_NONE;
};
