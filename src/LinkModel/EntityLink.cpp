#include "EntityLink.h"

#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"
#include "SExplorer.h"
#include "WebSynchronization/GenerationImages/WebResourceSource.h"

namespace {

// Hands every resource reference met to the collector.
class LinkResourceExplorer : public SExplorer
{
public:
    explicit LinkResourceExplorer(ResourceUsageCollector *collector) : mCollector(collector) {}
    void handle(Serializable *object) override
    {
        if (auto *reference = dynamic_cast<WebResourceSource *>(object))
            mCollector->visitResource(reference);
    }

private:
    ResourceUsageCollector *mCollector;
};

} // namespace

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

void EntityLink::collectResources(ResourceUsageCollector *collector)
{
    // The file of a file link and the picture of a link to another picture;
    // the other kinds use no resource.
    if (mType != LINK_FILE && mType != LINK_LIGHTBOX_IMAGE)
        return;
    EntityLinkBase *target = linkTarget();
    if (!target || !collector)
        return;
    LinkResourceExplorer explorer(collector);
    target->explore(&explorer);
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
