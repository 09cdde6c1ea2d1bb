#pragma once

#include "FileUtils.h"

#include <QRect>
#include <QSize>
#include <QString>

// The parameters of one run of the image processor.
class ImageProcessorParams
{
public:
    enum Flag {
        ApplyExifRotation = 0x01, // JPEG sources are turned upright by their EXIF orientation
        ProgressiveJpeg = 0x02,   // written as progressive JPEG; no plain copy unless CopyWhenProgressive
        ExpandToFill = 0x04,      // resized with Qt::KeepAspectRatioByExpanding
        NoResize = 0x10,          // never resized
        CopyWhenProgressive = 0x40
    };

    // The file to read; a leading "file://" is ignored.
    QString sourcePath;
    QString destinationPath;
    // Resize keeping the aspect ratio, else stretch to the maximum size.
    bool keepAspectRatio = true;
    // The largest size; a size with a zero or invalid side stands for 800 x 800.
    QSize maxSize;
    // Encoder quality 0 to 100; negative stands for 80.
    int quality = -1;
    int flags = 0;
    // A picture that already fits the maximum size and needs no turn or crop
    // is copied unchanged; off, it is encoded again at the quality.
    bool copyIfFits = true;
    // The part of the picture to keep, in the coordinates of a frame of
    // cropReferenceSize in which the picture is shown whole; null: no crop.
    QRect cropRect;
    QSize cropReferenceSize;
    // Whether writing waits for the disk: the files of the generated site,
    // put onto the disk by the run at its end, need not.
    FileUtils::DiskSync diskSync = FileUtils::DiskSync::Wait;

    bool hasFlag(Flag flag) const { return (flags & flag) != 0; }
    bool hasCrop() const { return !cropRect.isNull(); }
    // The path of the file to read: sourcePath without its "file://".
    QString sourceFilePath() const;
    // Sets the crop from a rectangle drawn in a frame of the reference size,
    // both multiplied by the factor (for a picture shown at that density).
    void scaleCrop(const QRect &rect, const QSize &reference, double factor);
};
