#pragma once

#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "NumberRange.h"

// The per-screen record of a gallery: the side of its square thumbnails,
// the gap between them (percent of the side) and the thumbnails published
// for that screen.
class DataResponsiveGallery : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveGallery)
public:
    // What the gallery tab offers: thumbnail sides in pixels, gaps in percent.
    static constexpr NumberRange THUMB_WIDTH_RANGE{20, 170};
    static constexpr NumberRange SPACING_RANGE{0, 39};

    int thumbWidth() const { return mThumbWidth; }
    void setThumbWidth(int width) { mThumbWidth = width; }
    int spacing() const { return mSpacing; }
    void setSpacing(int spacing) { mSpacing = spacing; }
    WebImageCollectionUsage &thumbnailsUsage() { return mThumbnailsUsage; }
    const WebImageCollectionUsage &thumbnailsUsage() const { return mThumbnailsUsage; }

    void sync() override;

private:
    int mThumbWidth = 90;
    int mSpacing = 10;
    WebImageCollectionUsage mThumbnailsUsage;
};
