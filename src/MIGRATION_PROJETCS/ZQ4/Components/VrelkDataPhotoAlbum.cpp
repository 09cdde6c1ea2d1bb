/*
 * Converts an old album into a gallery or a slideshow, depending on its gallery type. Each picture
 * gets a new id that serves as its file name, its entry's uuid and the key of its captions.
 * copyPictures() records the ids by picture number, and readLanguageObject() finds them again by
 * counting the caption items in the same order. The captions are first collected per language and
 * put into the entries at the end, once both exist.
 */
#include "VrelkDataPhotoAlbum.h"

#include "ComponentItems/ImageCollection/PictureCaptions.h"
#include "FileUtils.h"
#include "HTMLUtils.h"
#include "MIGRATION_PROJETCS/ZQ4/MapBasePageZq4.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationXmlDocument.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4MainProcess.h"
#include "Project/Project.h"
#include "Project/Screens/ScreenResponsive.h"

#include <QDir>

namespace {

// The values of gallery_type that become a slideshow; any other value becomes a gallery.
enum OldAlbumType { ALBUM_SLIDESHOW = 1, ALBUM_PLAYING_SLIDESHOW = 2 };

} // namespace

QList<DataSerializableItem *> VrelkDataPhotoAlbum::components()
{
    if (mKind == Kind::SlideShow)
        return {&mSlideShow};
    return {&mGallery};
}

void VrelkDataPhotoAlbum::readElement(MapBasePageZq4 &page)
{
    // The kind is settled before the base class runs, so that any call to components() from there
    // gets the item that will be filled.
    const int galleryType = page.xml().intValue(QStringLiteral("./design/gallery_type"));
    mKind = galleryType == ALBUM_SLIDESHOW || galleryType == ALBUM_PLAYING_SLIDESHOW ? Kind::SlideShow
                                                                                     : Kind::Gallery;
    VrelkDataBaseComponent::readElement(page);
    if (mKind == Kind::Gallery)
        readGallery();
    else
        readSlideShow(galleryType);
    // The pictures have to be copied first, since the captions are matched through mEntryIds.
    readLanguageObjects();
    PictureCaptions::convertPlainCaptions(mCaptions, entries());
}

void VrelkDataPhotoAlbum::readGallery()
{
    const int thumbSize = xml().intValue(QStringLiteral("./config/thumbn_size"));
    const int spacing = xml().intValue(QStringLiteral("./config/selector_images_spacing_percent"));
    // The old album has one size and one spacing, so each work screen that has a gallery record
    // gets the same values.
    for (const ScreenResponsive &screen : workScreens()) {
        if (DataResponsiveGallery *record = mGallery.responsiveGallery(ScreenKey(screen, true))) {
            record->setThumbWidth(thumbSize);
            record->setSpacing(spacing);
        }
    }
    mGallery.setGalleryVersion(DataItemGallery::VERSION_RICH_CAPTIONS);
    mGallery.resetCaptionDesign();
    // copyPictures() names its target folder after this uuid, so it is set before the call.
    mGallery.source().setCollectionUuid(HTMLUtils::generateUUID());
    copyPictures(mGallery.source());
}

void VrelkDataPhotoAlbum::readSlideShow(int galleryType)
{
    mSlideShow.setAutoplay(galleryType == ALBUM_PLAYING_SLIDESHOW);
    mSlideShow.setDisplay(xml().boolValue(QStringLiteral("./design/fit_image_to_slideshow"))
                              ? DataItemSlideShow::Display::Cover
                              : DataItemSlideShow::Display::Contain);
    mSlideShow.setSlideShowVersion(2);
    mSlideShow.resetCaptionDesign();
    copyPictures(mSlideShow.source());
}

void VrelkDataPhotoAlbum::copyPictures(SlideshowImageCollectionSource &collection)
{
    collection.setNewUpdateUuid();
    const QString folder =
        project()->subFolderPath(Project::FOLDER_PHOTOS) + collection.collectionUuid() + QLatin1Char('/');
    int number = 0;
    for (const QXmlItem &picture : xml().items(QStringLiteral("./img_collection/images/OBJECT"))) {
        xml().setFocus(picture);
        const QString id = HTMLUtils::generateUUID();
        const QString oldName = xml().stringValue(QStringLiteral("./img_name"));
        const QString source = process()->sourceFilePath(MigrationZq4MainProcess::IMAGES_FOLDER, oldName);
        // An empty source path skips the copy without a warning, while a failed copy adds one.
        // Both still add an entry, so the numbers stay in step with the caption items: the item at
        // position 2 belongs to the picture at position 2.
        QString error;
        // The entry stays without its picture when the file cannot be copied.
        if (!source.isEmpty() && !FileUtils::forceCopy(source, folder + id, &error))
            addPageWarning(MigrationZq4MainProcess::tr("%1 is not copied: %2").arg(oldName, error));
        DataItemSlideshowEntry entry;
        entry.setUuid(id);
        collection.entries().append(entry);
        mEntryIds.insert(number++, id);
    }
    refocus();
}

// The entries of the item that components() lists, where copyPictures() has put the pictures.
QList<DataItemSlideshowEntry> &VrelkDataPhotoAlbum::entries()
{
    return mKind == Kind::SlideShow ? mSlideShow.source().entries() : mGallery.source().entries();
}

void VrelkDataPhotoAlbum::readLanguageObject(const LangKey &key)
{
    DataMultiLingualSlideShow *captions = mCaptions.get(key);
    int number = 0;
    for (const QXmlItem &item : xml().items(QStringLiteral("./items/OBJECT"))) {
        xml().setFocus(item);
        DataItemGalleryEntryLocalized caption;
        // The names shift here: the old description becomes the label, and the old tooltip becomes
        // the description.
        caption.setLabel(xml().stringValue(QStringLiteral("./description")));
        caption.setDescription(xml().stringValue(QStringLiteral("./tooltip")));
        captions->entries().insert(mEntryIds.value(number++), caption);
    }
}
