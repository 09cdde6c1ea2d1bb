#pragma once

#include "ComponentItems/ImageCollection/DataItemGalleryEntryLocalized.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingualComp.h"

#include <QMap>

// The per-language record of older galleries and slideshows: besides the
// visibility, the caption of each picture by picture uid. Only read, to
// convert those files.
class DataMultiLingualSlideShow : public DatasMultilingualComp
{
    S_OBJECT(DataMultiLingualSlideShow)
public:
    const QMap<QString, DataItemGalleryEntryLocalized> &entries() const { return mEntries; }
    QMap<QString, DataItemGalleryEntryLocalized> &entries() { return mEntries; }

    void sync() override;

private:
    QMap<QString, DataItemGalleryEntryLocalized> mEntries;
};
