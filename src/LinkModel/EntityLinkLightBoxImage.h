#pragma once

#include "ComponentItems/Image/WebImageSource.h"
#include "LinkModel/EntityLinkBase.h"
#include "LinkModel/LightBoxSettingDatas.h"
#include "WebSynchronization/GenerationImages/WebImageUsage.h"

// Target of a link that opens another picture of the project in the site's
// lightbox: the picture, the generated variant of it the lightbox shows
// (recomputed before a page is written) and the lightbox settings.
class EntityLinkLightBoxImage : public EntityLinkBase
{
    S_OBJECT(EntityLinkLightBoxImage)
public:
    WebImageSource &image() { return mImg; }
    const WebImageSource &image() const { return mImg; }
    WebImageUsage &imageUsage() { return mImgUsage; }
    const WebImageUsage &imageUsage() const { return mImgUsage; }
    LightBoxSettingDatas &settings() { return mLightbox; }
    const LightBoxSettingDatas &settings() const { return mLightbox; }

    void sync() override;

private:
    WebImageSource mImg;
    WebImageUsage mImgUsage;
    LightBoxSettingDatas mLightbox;
};
