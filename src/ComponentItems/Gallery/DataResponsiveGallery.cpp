/*
 * Reads and writes a screen's gallery record, giving a range only for the thumbnail side, not the
 * gap.
 */
#include "DataResponsiveGallery.h"

#include "SContext.h"

void DataResponsiveGallery::sync()
{
    DataResponsiveComp::sync();
    context().sync(QStringLiteral("thumb_width"), mThumbWidth, STORED_THUMB_WIDTH_RANGE);
    context().sync(QStringLiteral("gallery_spacing"), mSpacing);
    context().sync(QStringLiteral("thumbnails_usage_coll"), mThumbnailsUsage);
}
