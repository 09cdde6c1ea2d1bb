#pragma once

#include "Button.h"
#include "Controls/Image/Core/ImageButtonControl.h"
#include "Controls/Image/Core/ImagePicker.h"
#include "NextModalDialog.h"

#include <QColor>
#include <QFileDialog>
#include <QImage>

// Writes a PNG of one colour at the path: a picture no resource of a
// project holds yet when the colour is the test's own. False when it
// cannot be written.
inline bool writeOwnPicture(const QString &path, const QColor &color)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(color);
    return picture.save(path);
}

// Picks the file in the picker as the user does: its add button, or the
// picture shown, then the file in the file dialog.
inline void pickPictureFile(ImagePicker *picker, const QString &path)
{
    onNextModalDialog<QFileDialog>([&path](QFileDialog *files) {
        files->selectFile(path);
        static_cast<QDialog *>(files)->accept();
    });
    if (picker->currentFace() == 0)
        picker->addButton()->click();
    else
        picker->pictureButton()->click();
}
