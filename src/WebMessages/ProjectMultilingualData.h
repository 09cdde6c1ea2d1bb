#pragma once

#include "CookieBannerSettingsMultiLangDatas.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualObject.h"
#include "RestrictedWebsiteAccessMultiLangDatas.h"

// The project's replaced site texts of one language as older project
// documents stored them; read only, to fill ProjectLocalizedMessages.
class ProjectMultilingualData : public DatasMultilingualObject
{
    S_OBJECT(ProjectMultilingualData)
public:
    const CookieBannerSettingsMultiLangDatas &cookieBanner() const { return mCookieBanner; }
    const RestrictedWebsiteAccessMultiLangDatas &restrictedArea() const { return mRestrictedArea; }

    void sync() override;

private:
    CookieBannerSettingsMultiLangDatas mCookieBanner;
    RestrictedWebsiteAccessMultiLangDatas mRestrictedArea;
};
