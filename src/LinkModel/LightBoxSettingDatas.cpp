#include "LightBoxSettingDatas.h"

#include "SContext.h"

QSize LightBoxSettingDatas::effectiveMaxSize() const
{
    const int side = mSizeMax > 0 ? mSizeMax : DEFAULT_LIGHTBOX_SIZE;
    return QSize(side, side);
}

QString LightBoxSettingDatas::htmlAttributes() const
{
    if (mIndexGrp < 0)
        return QStringLiteral(" ");
    return QStringLiteral("data-lightbox-grp='%1' data-lightbox-index='%2' ").arg(mIndexGrp).arg(mIndexImg);
}

void LightBoxSettingDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("index_grp"), mIndexGrp, GROUP_INDEX_RANGE);
    c.sync(QStringLiteral("index_img"), mIndexImg, IMAGE_INDEX_RANGE);
    c.sync(QStringLiteral("size_max"), mSizeMax, SIZE_MAX_RANGE);
}
