#pragma once

#include "Serializable.h"
#include "SmartList.h"
#include "SmtResponsiveValue_Int.h"
#include "SocialToolbarItemData.h"

class ResourceUsageCollector;

// The project's floating social bar: its items, and per screen whether it
// shows and where. Owns its items; copies are deep.
class SocialToolbarSettings : public Serializable
{
    S_OBJECT(SocialToolbarSettings)
public:
    enum Disposition { DISPOSITION_RIGHT = 1, DISPOSITION_BOTTOM = 2, DISPOSITION_LEFT = 3 };

    SocialToolbarSettings() = default;
    SocialToolbarSettings(const SocialToolbarSettings &other);
    SocialToolbarSettings &operator=(const SocialToolbarSettings &other);

    SmartList<SocialToolbarItemData> &items() { return mItems; }
    const SmartList<SocialToolbarItemData> &items() const { return mItems; }
    // Per screen: non-zero when the bar shows (read with the default 0).
    SmtResponsiveValue_Int &enabledByScreen() { return mEnabled; }
    // Per screen: a Disposition (read with the default 3).
    SmtResponsiveValue_Int &dispositionByScreen() { return mDisposition; }

    // Hands the picture of every item to the collector.
    void collectResources(ResourceUsageCollector *collector);

    void sync() override;

private:
    SmartList<SocialToolbarItemData> mItems;
    SmtResponsiveValue_Int mEnabled;
    SmtResponsiveValue_Int mDisposition;
};
