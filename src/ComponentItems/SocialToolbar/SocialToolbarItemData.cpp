#include "SocialToolbarItemData.h"

#include "SContext.h"

void SocialToolbarItemData::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    c.sync(QStringLiteral("custom_name"), mCustomName);
    c.sync(QStringLiteral("link"), mLink);
    c.sync(QStringLiteral("img"), mImg);
    c.sync(QStringLiteral("imageUsage"), mImageUsage);
    c.sync(QStringLiteral("ColorText"), mColorText);
    c.sync(QStringLiteral("ColorBg"), mColorBg);
}
