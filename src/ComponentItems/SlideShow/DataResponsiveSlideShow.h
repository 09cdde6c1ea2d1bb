#pragma once

#include "ComponentItems/ImageCollection/WebImageCollectionUsage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"

// The per-screen record of a slideshow: besides the box, the renditions of
// its pictures made for that screen, rebuilt before the page is written.
class DataResponsiveSlideShow : public DataResponsiveComp
{
    S_OBJECT(DataResponsiveSlideShow)
public:
    WebImageCollectionUsage &imageCollectionUsage() { return mImgColl; }
    const WebImageCollectionUsage &imageCollectionUsage() const { return mImgColl; }

    void sync() override;

private:
    WebImageCollectionUsage mImgColl;
};
