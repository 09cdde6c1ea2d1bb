#pragma once

#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ImageOrganizer/Panels/PictureEditorDialog.h"

// The picture editor of a gallery: its pictures in the organizer, the
// current picture's preview, rotation and caption, and the caption banner
// design, all on a working copy written into the gallery on OK.
class GalleryManagerDialog : public PictureEditorDialog
{
    Q_OBJECT
public:
    // The gallery is not owned; it changes only on OK.
    GalleryManagerDialog(QWidget *parent, DataItemGallery *gallery);

    DataItemGallery &workingCopy() { return mWorkingCopy; }

protected:
    void commitWorkingCopy() override;

private:
    DataItemGallery *mGallery;
    DataItemGallery mWorkingCopy;
};
