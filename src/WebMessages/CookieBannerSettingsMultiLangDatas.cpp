/*
 * Passes one language's banner texts through the serialization context, under the keys older
 * project documents use.
 */
#include "CookieBannerSettingsMultiLangDatas.h"

#include "SContext.h"

void CookieBannerSettingsMultiLangDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("MainWarning"), mMainWarning);
    c.sync(QStringLiteral("LabelButton"), mLabelButton);
    c.sync(QStringLiteral("mReadMore"), mReadMore);
}
