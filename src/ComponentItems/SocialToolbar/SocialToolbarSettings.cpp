#include "SocialToolbarSettings.h"

#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SContext.h"

SocialToolbarSettings::SocialToolbarSettings(const SocialToolbarSettings &other)
    : Serializable(other), mEnabled(other.mEnabled), mDisposition(other.mDisposition)
{
    mItems.appendNewList(other.mItems);
}

SocialToolbarSettings &SocialToolbarSettings::operator=(const SocialToolbarSettings &other)
{
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    mItems.clear();
    mItems.appendNewList(other.mItems);
    mEnabled = other.mEnabled;
    mDisposition = other.mDisposition;
    return *this;
}

void SocialToolbarSettings::collectResources(ResourceUsageCollector *collector)
{
    for (SocialToolbarItemData *item : mItems)
        collector->visitResource(&item->picture().picto());
}

void SocialToolbarSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("components"), mItems);
    c.sync(QStringLiteral("r_enabled"), mEnabled);
    c.sync(QStringLiteral("r_Disposition"), mDisposition);
}
