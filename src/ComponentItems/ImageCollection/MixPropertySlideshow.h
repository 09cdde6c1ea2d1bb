#pragma once

#include "ComponentItems/ImageCollection/DataItemGalleryEntryLocalized.h"
#include "ComponentItems/ImageCollection/DataItemSlideshowEntry.h"

// What one item of the picture editors carries, as its XML text: the
// picture's entry. The localized caption is an older layout, always written
// empty and never read.
class MixPropertySlideshow : public Serializable
{
    S_OBJECT(MixPropertySlideshow)
public:
    DataItemSlideshowEntry &entry() { return mEntry; }
    const DataItemSlideshowEntry &entry() const { return mEntry; }

    void sync() override;

private:
    DataItemSlideshowEntry mEntry;
};
