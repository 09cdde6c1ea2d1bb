/*
 * Copies the slideshow before building the editor, which receives pointers into that copy, and
 * copies everything back when the edit is committed.
 */
#include "SlideshowManagerDialog.h"

SlideshowManagerDialog::SlideshowManagerDialog(QWidget *parent, DataItemSlideShow *slideshow)
    : PictureEditorDialog(parent), mSlideshow(slideshow)
{
    setWindowTitle(tr("Slideshow image edition"));
    mWorkingCopy.copy(*slideshow);
    buildEditor(&mWorkingCopy.source(), &mWorkingCopy.customDisplay(), &mWorkingCopy.deportedStyles(),
                &mWorkingCopy.paragraphStyles());
}

void SlideshowManagerDialog::commitWorkingCopy()
{
    mSlideshow->copy(mWorkingCopy);
}
