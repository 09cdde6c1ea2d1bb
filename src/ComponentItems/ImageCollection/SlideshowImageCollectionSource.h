#pragma once

#include "ComponentItems/ImageCollection/DataItemSlideshowEntry.h"
#include "ComponentItems/ImageCollection/WebImageCollectionSource.h"

#include <QList>

// The collection of a gallery or a slideshow: its pictures in display order
// and the update id of the gallery's large renditions.
class SlideshowImageCollectionSource : public WebImageCollectionSource
{
    S_OBJECT(SlideshowImageCollectionSource)
public:
    QList<DataItemSlideshowEntry> &entries() { return mEntries; }
    const QList<DataItemSlideshowEntry> &entries() const { return mEntries; }
    QString bigPhotosUpdateUuid() const { return mUuidUpdateBigPhotos; }
    // A fresh update id for the large renditions.
    void renewBigPhotosUpdateId();
    // The large renditions' update id followed by "H87".
    QString bigPhotosUpdateKey() const;

    void sync() override;

private:
    QList<DataItemSlideshowEntry> mEntries;
    QString mUuidUpdateBigPhotos;
};
