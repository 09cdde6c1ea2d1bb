/*
 * Finds a picture's type from its content and maps that type to names. A path is opened and passed
 * on as a device, the format Qt detects there is looked up in one table, and the same table leads
 * back from a type to its format name and extension. A file that cannot be opened, a null device
 * and a format without a row all end as Other.
 */
#include "ImageFileType.h"

#include "ImageUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

struct ImageFileTypeName
{
    ImageFileType type;
    const char *format;
    const char *extension;
};

// Formats are in upper case because imageTypeFromFormat() upper-cases its argument before
// comparing. Other has no row: its lookup gives null, which the name functions turn into an empty
// result.
const ImageFileTypeName IMAGE_FILE_TYPE_NAMES[] = {
    {ImageFileType::Gif, "GIF", "gif"},
    {ImageFileType::Jpeg, "JPEG", "jpg"},
    {ImageFileType::Svg, "SVG", "svg"},
    {ImageFileType::Png, "PNG", "png"},
};

// The size a picture is decoded at to tell whether it decodes: JPEG reads
// every byte of its compressed data at a fraction of the cost.
const QSize READABILITY_CHECK_SIZE(64, 64);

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

bool isReadablePicture(const QString &path)
{
    const ImageFileType type = imageTypeOfFile(path);
    if (type == ImageFileType::Svg)
        return true;
    if (type == ImageFileType::Other)
        return false;
    QImageReader reader(path);
    const QSize natural = reader.size();
    // The lower bound of one pixel matters for thin pictures: 4000 x 10 fitted into 64 x 64 gives
    // 64 x 0, which becomes 64 x 1. When the header tells no size, the picture is decoded
    // unscaled.
    if (natural.isValid())
        reader.setScaledSize(
            natural.scaled(READABILITY_CHECK_SIZE, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}

QString unreadablePicturesMessage(const QStringList &paths)
{
    QStringList shown;
    for (const QString &path : paths)
        shown.append(QDir::toNativeSeparators(path));
    return QCoreApplication::translate("ImageFileType",
                                       "These files could not be read as pictures and were left out:") +
           QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
}
