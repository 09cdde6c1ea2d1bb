#include "ImageFileType.h"

#include "ImageUtils.h"

#include <QFile>
#include <QImageReader>

namespace {

struct ImageFileTypeName
{
    ImageFileType type;
    const char *format;
    const char *extension;
};

const ImageFileTypeName IMAGE_FILE_TYPE_NAMES[] = {
    {ImageFileType::Gif, "GIF", "gif"},
    {ImageFileType::Jpeg, "JPEG", "jpg"},
    {ImageFileType::Svg, "SVG", "svg"},
    {ImageFileType::Png, "PNG", "png"},
};

const ImageFileTypeName *imageFileTypeName(ImageFileType type)
{
    for (const ImageFileTypeName &name : IMAGE_FILE_TYPE_NAMES) {
        if (name.type == type)
            return &name;
    }
    return nullptr;
}

} // namespace

ImageFileType imageTypeFromFormat(const QByteArray &format)
{
    const QByteArray upper = format.toUpper();
    for (const ImageFileTypeName &name : IMAGE_FILE_TYPE_NAMES) {
        if (upper == name.format)
            return name.type;
    }
    return ImageFileType::Other;
}

ImageFileType imageTypeOfDevice(QIODevice *device)
{
    if (!device)
        return ImageFileType::Other;
    return imageTypeFromFormat(QImageReader::imageFormat(device));
}

ImageFileType imageTypeOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImageFileType::Other;
    return imageTypeOfDevice(&file);
}

QString imageTypeExtension(ImageFileType type)
{
    const ImageFileTypeName *name = imageFileTypeName(type);
    return name ? QString::fromLatin1(name->extension) : QString();
}

QByteArray imageTypeFormatName(ImageFileType type)
{
    const ImageFileTypeName *name = imageFileTypeName(type);
    return name ? QByteArray(name->format) : QByteArray();
}

QSize getImageSize(const QString &path)
{
    return ImageUtils::imageSize(path);
}

bool isSvgFile(const QString &path)
{
    return imageTypeOfFile(path) == ImageFileType::Svg;
}
