#pragma once

#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ImageOrganizer/Panels/PictureEditorDialog.h"

// The picture editor of a slideshow: its pictures in the organizer, the
// current picture's preview, rotation and caption, and the caption banner
// design, all on a working copy written into the slideshow on OK.
class SlideshowManagerDialog : public PictureEditorDialog
{
    Q_OBJECT
public:
    // The slideshow is not owned; it changes only on OK.
    SlideshowManagerDialog(QWidget *parent, DataItemSlideShow *slideshow);

    DataItemSlideShow &workingCopy() { return mWorkingCopy; }

protected:
    void commitWorkingCopy() override;

private:
    DataItemSlideShow *mSlideshow;
    DataItemSlideShow mWorkingCopy;
};
