#pragma once

#include "Serializable.h"

// The cookie banner's texts of one language, as older project documents stored them.
class CookieBannerSettingsMultiLangDatas : public Serializable
{
    S_OBJECT(CookieBannerSettingsMultiLangDatas)
public:
    QString mainWarning() const { return mMainWarning; }
    QString labelButton() const { return mLabelButton; }
    QString readMore() const { return mReadMore; }

    void sync() override;

private:
    QString mMainWarning;
    QString mLabelButton;
    QString mReadMore;
};
