#pragma once

#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/ImageCollection/DataMultiLingualSlideShow.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "VrelkDataBaseComponent.h"

#include <QMap>

// Reads an old photo album ("VrelkDataPhotoAlbum") into a gallery, or a
// slideshow for the albums shown one picture at a time. Its pictures are
// copied into a new image collection of the project, each under a new id,
// and its captions per language become the entries' captions.
class VrelkDataPhotoAlbum : public VrelkDataBaseComponent
{
protected:
    void readElement(MapBasePageZq4 &page) override;
    void readLanguageObject(const LangKey &key) override;
    QList<DataSerializableItem *> components() override;

private:
    enum class Kind { Gallery, SlideShow };

    void readGallery();
    void readSlideShow(int galleryType);
    // Copies the pictures into the collection and lists them as its entries.
    void copyPictures(SlideshowImageCollectionSource &collection);
    QList<DataItemSlideshowEntry> &entries();

    DataItemGallery mGallery;
    DataItemSlideShow mSlideShow;
    Kind mKind = Kind::Gallery;
    // Picture number → entry id.
    QMap<int, QString> mEntryIds;
    // The plain captions per language, by entry id.
    DatasMultilingual<DataMultiLingualSlideShow> mCaptions;
};
