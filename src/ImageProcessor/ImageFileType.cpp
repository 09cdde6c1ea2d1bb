#include "ImageFileType.h"

#include "ImageUtils.h"

#include <QFile>
#include <QImageReader>

namespace {

int typeOfFormat(const QByteArray &format)
{
    if (format == "gif")
        return IMAGE_TYPE_GIF;
    if (format == "jpeg" || format == "jpg")
        return IMAGE_TYPE_JPEG;
    if (format == "svg" || format == "svgz")
        return IMAGE_TYPE_SVG;
    if (format == "png")
        return IMAGE_TYPE_PNG;
    return IMAGE_TYPE_OTHER;
}

} // namespace

int imagePictureType(QIODevice *device)
{
    if (!device)
        return IMAGE_TYPE_OTHER;
    return typeOfFormat(QImageReader::imageFormat(device));
}

int imageTypeOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return IMAGE_TYPE_OTHER;
    return imagePictureType(&file);
}

QSize getImageSize(const QString &path)
{
    return ImageUtils::imageSize(path);
}

bool isSvgFile(const QString &path)
{
    return imageTypeOfFile(path) == IMAGE_TYPE_SVG;
}
