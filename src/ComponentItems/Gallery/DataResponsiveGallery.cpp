#include "DataResponsiveGallery.h"

#include "SContext.h"

void DataResponsiveGallery::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("thumb_width"), mThumbWidth);
    context().sync(QStringLiteral("gallery_spacing"), mSpacing);
    context().sync(QStringLiteral("thumbnails_usage_coll"), mThumbnailsUsage);
}
