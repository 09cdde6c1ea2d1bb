#include "EntityLink.h"

#include "SContext.h"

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
    mTarget.clear();
    mTarget.appendNewList(other.mTarget);
    mType = other.mType;
    return *this;
}

EntityLink::~EntityLink() = default;

void EntityLink::setTarget(EntityLinkBase *target)
{
    mTarget.clear();
    mTarget.append(target);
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
}
