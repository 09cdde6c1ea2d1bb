/*
 * Edits a copy of the gallery: the constructor fills it, the editor works on its members, and
 * commitWorkingCopy copies the whole back.
 */
#include "GalleryManagerDialog.h"

GalleryManagerDialog::GalleryManagerDialog(QWidget *parent, DataItemGallery *gallery)
    : PictureEditorDialog(parent), mGallery(gallery)
{
    setWindowTitle(tr("Slideshow image edition"));
    mWorkingCopy.copy(*gallery);
    buildEditor(&mWorkingCopy.source(), &mWorkingCopy.customDisplay(), &mWorkingCopy.deportedStyles(),
                &mWorkingCopy.paragraphStyles());
}

void GalleryManagerDialog::commitWorkingCopy()
{
    mGallery->copy(mWorkingCopy);
}
