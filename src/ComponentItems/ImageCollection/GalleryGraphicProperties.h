#pragma once

#include "Properties/WColorRGBA.h"

// The caption banner that galleries and slideshows lay over the large
// picture: where it sits and its colour.
class GalleryGraphicProperties : public Serializable
{
    S_OBJECT(GalleryGraphicProperties)
public:
    enum class BannerPosition { Top = 1, Bottom = 2 };

    BannerPosition bannerPosition() const { return static_cast<BannerPosition>(mBannerTypePos); }
    void setBannerPosition(BannerPosition position) { mBannerTypePos = static_cast<int>(position); }
    // The stored value, as the page's viewer reads it.
    int bannerPositionValue() const { return mBannerTypePos; }
    WColorRGBA &bannerColor() { return mBannerColBg; }
    const WColorRGBA &bannerColor() const { return mBannerColBg; }

    void sync() override;

private:
    int mBannerTypePos = static_cast<int>(BannerPosition::Bottom);
    WColorRGBA mBannerColBg = WColorRGBA(Qt::black);
};
