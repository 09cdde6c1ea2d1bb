#include "ImageProcessor.h"

#include "ExifUtils.h"
#include "FileUtils.h"
#include "ImageFileType.h"
#include "ImageUtils.h"
#include "LogRecord.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTransform>

namespace {

const QSize IMAGE_PROCESSOR_DEFAULT_MAX_SIZE(800, 800);
const int IMAGE_PROCESSOR_DEFAULT_QUALITY = 80;

// Logs the failure and hands its text to the caller.
bool failImageProcessing(QString *error, const QString &text)
{
    LOG_RECORD(LogRecord::Failure) << text;
    if (error)
        *error = text;
    return false;
}

QString imageProcessorSizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The size limit compares areas, not sides: a long thin picture under the
// limit's area keeps its size.
bool imageExceedsArea(const QSize &size, const QSize &max)
{
    return quint64(size.width()) * quint64(size.height()) > quint64(max.width()) * quint64(max.height());
}

bool imageFitsWithin(const QSize &size, const QSize &max)
{
    return size.width() <= max.width() && size.height() <= max.height();
}

bool internalImageFile(const ImageProcessorParams &params, QString *error)
{
    FileUtils::fileMkPath(params.destinationPath);
    QString path = params.sourcePath;
    if (path.startsWith(QLatin1String("file://")))
        path = path.mid(7);
    const QByteArray format = QImageReader(path).format().toLower();
    const QSize natural = ImageUtils::imageSize(path);
    const int type = imageTypeOfFile(path);
    if (type == IMAGE_TYPE_OTHER)
        return failImageProcessing(error, QStringLiteral("importImageFile format null ") + path);

    QSize max = params.maxSize;
    if (!max.isValid() || max.isNull() || max.width() == 0 || max.height() == 0)
        max = IMAGE_PROCESSOR_DEFAULT_MAX_SIZE;

    // GIF animations and vector pictures are never re-encoded.
    if (type == IMAGE_TYPE_GIF || type == IMAGE_TYPE_SVG)
        return FileUtils::forceCopy(path, params.destinationPath, error);

    int rotation = 0;
    if (type == IMAGE_TYPE_JPEG && params.hasFlag(ImageProcessorParams::ApplyExifRotation))
        rotation = ExifUtils::imageExifRotation(path);

    const bool copyAllowed = !params.hasFlag(ImageProcessorParams::ProgressiveJpeg) ||
                             params.hasFlag(ImageProcessorParams::CopyWhenProgressive);
    const bool noResize = params.hasFlag(ImageProcessorParams::NoResize);
    if (rotation == 0 &&
        (noResize || (copyAllowed && params.keepAspectRatio && imageFitsWithin(natural, max)))) {
        if (!FileUtils::forceCopy(path, params.destinationPath, error))
            return failImageProcessing(error, QStringLiteral("FileUtils::forceCopy ") + path);
        return true;
    }

    QImage picture;
    if (!picture.load(path))
        return failImageProcessing(error, QStringLiteral("importImageFile can't load ") + path);
    if (picture.size().isNull())
        return failImageProcessing(error, QStringLiteral("copyImageFile img.size() = ") +
                                              imageProcessorSizeText(picture.size()));

    if (imageExceedsArea(picture.size(), max) && !noResize) {
        Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;
        if (params.hasFlag(ImageProcessorParams::ExpandToFill))
            mode = Qt::KeepAspectRatioByExpanding;
        else if (params.keepAspectRatio)
            mode = Qt::KeepAspectRatio;
        picture = picture.scaled(max, mode, Qt::SmoothTransformation);
        if (picture.size().isNull())
            return failImageProcessing(error, QStringLiteral("copyImageFile #2 img.size() = ") +
                                                  imageProcessorSizeText(picture.size()) + QLatin1Char(' ') +
                                                  imageProcessorSizeText(max));
    }
    if (rotation != 0) {
        picture = picture.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
        if (picture.size().isNull())
            return failImageProcessing(error, QStringLiteral("copyImageFile #4 img.size() = ") +
                                                  imageProcessorSizeText(picture.size()));
    }
    if (QFile::exists(params.destinationPath) && !QFile::remove(params.destinationPath)) {
        LOG_RECORD(LogRecord::Invariant) << "copyImageFile : can't remove " << params.destinationPath;
        if (error)
            *error = QStringLiteral("copyImageFile : can't remove ") + params.destinationPath;
        return false;
    }
    const int quality = params.quality >= 0 ? params.quality : IMAGE_PROCESSOR_DEFAULT_QUALITY;
    const bool written =
        params.hasFlag(ImageProcessorParams::ProgressiveJpeg)
            ? ImageUtils::writeProgressiveImage(picture, params.destinationPath, format, quality)
            : picture.save(params.destinationPath, format.constData(), quality);
    if (!written)
        return failImageProcessing(error, QStringLiteral("importImageFile can't save ") +
                                              params.destinationPath + QLatin1Char(' ') +
                                              QString::fromLatin1(format) + QLatin1Char(' ') +
                                              imageProcessorSizeText(picture.size()) +
                                              QStringLiteral(" maxSizeImage=") + imageProcessorSizeText(max));
    return true;
}

} // namespace

bool ImageProcessor::processFile(const ImageProcessorParams &params, QString *error)
{
    QFile::remove(params.destinationPath);
    return internalImageFile(params, error);
}
