#pragma once

#include "Dialog.h"
#include "ImageOrganizer/View/ImageOrganizeEntry.h"
#include "ImageOrganizer/View/ImageOrganizeResult.h"

#include <QList>
#include <QTemporaryDir>

class GalleryGraphicProperties;
class ImageOrganizeView;
class PageItem;
class Project;
class PropertyGalleryEntryWidget;
class SlideshowImageCollectionSource;
class SlideshowManagerPropertyWidget;
class SmtDeportedBlockTextStyles;
class SmtParagraphStyleWrapper;
class SmtDeportedBlockTextStyles;
class SmtParagraphStyleWrapper;

// What the picture editors of galleries and slideshows share: the organizer
// on the left, the picture and caption panels on the right, OK and Cancel;
// the flags that say what changed; and, on OK, the rebuilding of the working
// copy's pictures with the import of the new ones into the collection folder.
//
// A kind's dialog owns its working copy, hands its parts over with
// buildEditor and writes it into the edited component in commitWorkingCopy.
class PictureEditorDialog : public Dialog
{
    Q_OBJECT
public:
    explicit PictureEditorDialog(QWidget *parent = nullptr);

    bool isOrderModified() const { return mOrderModified; }
    bool isImageModified() const { return mImageModified; }
    ImageOrganizeView *organizeView() const { return mView; }
    PropertyGalleryEntryWidget *entryWidget() const { return mEntryWidget; }
    SlideshowManagerPropertyWidget *propertyWidget() const { return mPropertyWidget; }

    // The organizer's entries for the collection's pictures, in order;
    // pictures whose uid could not name a file of the collection are left out.
    static QList<ImageOrganizeEntry> buildOrganizerItems(const Project *project,
                                                         const SlideshowImageCollectionSource &collection);
    // Rebuilds the collection's pictures from the organizer's items, importing
    // the new and rotated pictures into the collection folder. Pictures that
    // could not be imported are left out; their files are named in *failures.
    bool applyOrganizerItems(const QList<ImageOrganizeResult> &items,
                             SlideshowImageCollectionSource &collection, QString *failures);

    // Drops the pictures the scene keeps for painting, so that the item's
    // scene reads the files again after an import rewrote them.
    static void clearScenePictureCache(PageItem *item);

public slots:
    void accept() override;
    void onCurrentImagechange();
    void onOrderImagechange();

protected:
    // Builds the widgets over the working copy's collection, caption banner
    // and caption styles (none owned), and fills the organizer.
    void buildEditor(SlideshowImageCollectionSource *collection, GalleryGraphicProperties *design,
                     SmtDeportedBlockTextStyles *blockStyles, SmtParagraphStyleWrapper *paragraphStyle);
    virtual void commitWorkingCopy() = 0;

private:
    ImageOrganizeView *mView = nullptr;
    PropertyGalleryEntryWidget *mEntryWidget = nullptr;
    SlideshowManagerPropertyWidget *mPropertyWidget = nullptr;
    SlideshowImageCollectionSource *mCollection = nullptr;
    // Where rotated pictures wait for OK; removed with the dialog.
    QTemporaryDir mWorkingFolder;
    bool mOrderModified = false;
    bool mImageModified = false;
};
