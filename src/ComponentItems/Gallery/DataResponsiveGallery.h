#pragma once

#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "DatasMultiPart/DataItemGeometry.h"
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
    // The sides the gallery may hold beyond the tab's choices (a site of
    // the former program keeps its own): any square of at least one pixel
    // that a component can hold. A stored gap is kept whatever it is; the
    // grid lays out no cell where it leaves no room.
    static constexpr NumberRange STORED_THUMB_WIDTH_RANGE{1, DataItemGeometry::STORED_WIDTH_RANGE.maximum()};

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
