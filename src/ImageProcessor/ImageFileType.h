#pragma once

#include <QSize>
#include <QString>

class QIODevice;

// The picture types the program tells apart.
enum ImageFileType {
    IMAGE_TYPE_OTHER = 0,
    IMAGE_TYPE_GIF = 1,
    IMAGE_TYPE_JPEG = 2,
    IMAGE_TYPE_SVG = 3,
    IMAGE_TYPE_PNG = 4
};

// The type of the picture the device holds, from the format the Qt image
// reader detects; IMAGE_TYPE_OTHER when it is not a picture of these types.
int imagePictureType(QIODevice *device);
// The same for a file.
int imageTypeOfFile(const QString &path);
// The pixel size of a picture file, read from its header; invalid when the
// file is not a readable picture.
QSize getImageSize(const QString &path);
// Whether the file holds an SVG picture.
bool isSvgFile(const QString &path);
