/*
 * Stores the banner's position as its number, 1 or 2, and its colour.
 */
#include "GalleryGraphicProperties.h"

#include "SContext.h"

void GalleryGraphicProperties::sync()
{
    context().sync(QStringLiteral("banner_type_pos"), mBannerTypePos);
    context().sync(QStringLiteral("banner_col_bg"), mBannerColBg);
}
