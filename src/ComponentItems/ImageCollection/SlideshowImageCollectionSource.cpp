/*
 * Adds the ordered pictures and a second update id to the base collection. That id starts empty,
 * so its key is plain "H87" until renewBigPhotosUpdateId or a load fills it.
 */
#include "SlideshowImageCollectionSource.h"

#include "HTMLUtils.h"
#include "SContext.h"

void SlideshowImageCollectionSource::renewBigPhotosUpdateId()
{
    mUuidUpdateBigPhotos = HTMLUtils::generateUUID();
}

QString SlideshowImageCollectionSource::bigPhotosUpdateKey() const
{
    return mUuidUpdateBigPhotos + QStringLiteral("H87");
}

void SlideshowImageCollectionSource::sync()
{
    WebImageCollectionSource::sync();
    context().sync(QStringLiteral("entries"), mEntries);
    context().sync(QStringLiteral("uui_update_big_photos"), mUuidUpdateBigPhotos);
}
