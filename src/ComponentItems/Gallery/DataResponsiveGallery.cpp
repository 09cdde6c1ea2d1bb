#include "DataResponsiveGallery.h"

#include "SContext.h"

void DataResponsiveGallery::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("thumb_width"), mThumbWidth, THUMB_WIDTH_RANGE);
    context().sync(QStringLiteral("gallery_spacing"), mSpacing, SPACING_RANGE);
    context().sync(QStringLiteral("thumbnails_usage_coll"), mThumbnailsUsage);
}
