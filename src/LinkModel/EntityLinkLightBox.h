#pragma once

#include "LinkModel/EntityLinkBase.h"
#include "LinkModel/LightBoxSettingDatas.h"

// Target of a link that opens the picture of the component carrying it in
// the site's lightbox.
class EntityLinkLightBox : public EntityLinkBase
{
    S_OBJECT(EntityLinkLightBox)
public:
    LightBoxSettingDatas &settings() { return mLightbox; }
    const LightBoxSettingDatas &settings() const { return mLightbox; }

    void sync() override;

private:
    LightBoxSettingDatas mLightbox;
};
