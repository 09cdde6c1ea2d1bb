#include "CookieBannerSettings.h"

#include "SContext.h"

void CookieBannerSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("position"), mPosition);
    c.sync(QStringLiteral("layout"), mLayout);
    c.sync(QStringLiteral("custom_link_enabled"), mCustomLinkEnabled);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("color_banner"), mColorBanner);
    c.sync(QStringLiteral("color_banner_text"), mColorBannerText);
    c.sync(QStringLiteral("color_button"), mColorButton);
    c.sync(QStringLiteral("color_button_text"), mColorButtonText);
}
