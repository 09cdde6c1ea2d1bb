#include "ImageProcessor.h"

#include "FileUtils.h"
#include "ImageFileType.h"
#include "ImageResampler.h"
#include "ImageUtils.h"
#include "LogRecord.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

const QSize IMAGE_PROCESSOR_DEFAULT_MAX_SIZE(800, 800);
const int IMAGE_PROCESSOR_DEFAULT_QUALITY = 80;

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

// The picture as the EXIF orientation asks it to be shown: mirrored first,
// then turned a quarter clockwise (the reader's own order). These are exact
// pixel moves, no resampling.
QImage imageTransformedUpright(const QImage &picture, QImageIOHandler::Transformations transformation)
{
    QImage result = picture.mirrored(transformation.testFlag(QImageIOHandler::TransformationMirror),
                                     transformation.testFlag(QImageIOHandler::TransformationFlip));
    if (transformation.testFlag(QImageIOHandler::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

// The size libjpeg decodes the picture at: half its sides when that keeps at
// least twice the size it is brought to (decoding a quarter of the pixels
// costs far less, and the final filtered reduction still has two source
// pixels per destination pixel), else its whole size. Never a quarter or an
// eighth: libjpeg makes those from little more than each block's average,
// which turns fine patterns into ghost rings no later filter can remove.
QSize imageReducedDecodeSize(const QSize &natural, const QSize &planned)
{
    const QSize half((natural.width() + 1) / 2, (natural.height() + 1) / 2);
    if (half.width() >= 2 * planned.width() && half.height() >= 2 * planned.height())
        return half;
    return natural;
}

// The factor, at most 1, that brings the size within the largest picture.
double largestPictureFactor(const QSizeF &size)
{
    double factor = 1.0;
    if (size.width() > ImageProcessor::LARGEST_SIDE)
        factor = std::min(factor, ImageProcessor::LARGEST_SIDE / size.width());
    if (size.height() > ImageProcessor::LARGEST_SIDE)
        factor = std::min(factor, ImageProcessor::LARGEST_SIDE / size.height());
    const double area = size.width() * size.height();
    if (area > double(ImageProcessor::LARGEST_AREA))
        factor = std::min(factor, std::sqrt(double(ImageProcessor::LARGEST_AREA) / area));
    return factor;
}

// The pixels of the picture that the crop keeps: none for a crop beside the
// picture; at least the pixel under the middle of a crop that holds less.
QRect imageKeptPart(const QRectF &crop, const QRect &picture)
{
    const QRectF inside = crop.intersected(QRectF(picture));
    if (inside.isEmpty())
        return QRect();
    const QRect kept = inside.toRect();
    if (!kept.isEmpty())
        return kept;
    const QPointF centre = inside.center();
    return QRect(std::min(int(centre.x()), picture.right()), std::min(int(centre.y()), picture.bottom()), 1,
                 1);
}

// Why a run failed: the text handed to the caller and the type of the log
// record that reports it (0: none).
struct ImageProcessorFailure
{
    int logType = 0;
    QString text;
};

// The steps of one run, in their order; each step that fails records why.
class ImageProcessorRun
{
public:
    explicit ImageProcessorRun(const ImageProcessorParams &params);

    bool execute();
    const ImageProcessorFailure &failure() const { return mFailure; }

private:
    bool fail(int logType, const QString &text);
    bool copyUnchanged();
    bool needsNoChange() const;
    QSizeF cropFrameSize(const QSize &full) const;
    QSize limitedSize(const QSize &full) const;
    QSize plannedSize() const;
    bool loadPicture();
    bool cropPicture();
    bool limitPicture();
    bool turnPicture();
    bool writePicture();

    const ImageProcessorParams &mParams;
    QString mPath;
    QImageReader mReader;
    QByteArray mFormat;
    QSize mNatural;
    ImageFileType mType = ImageFileType::Other;
    QSize mMax = IMAGE_PROCESSOR_DEFAULT_MAX_SIZE;
    QImageIOHandler::Transformations mTransformation = QImageIOHandler::TransformationNone;
    QImage mPicture;
    // The size of the whole picture the geometry is computed on: the natural
    // size when the picture was decoded reduced.
    QSize mFullSize;
    ImageProcessorFailure mFailure;
};

ImageProcessorRun::ImageProcessorRun(const ImageProcessorParams &params) : mParams(params)
{
    mPath = params.sourceFilePath();
    // The orientation is applied by turnPicture(), after the size limit.
    mReader.setAutoTransform(false);
    mReader.setFileName(mPath);
    mFormat = mReader.format().toLower();
    mNatural = ImageUtils::imageSize(mPath);
    mType = imageTypeOfFile(mPath);
    if (!params.maxSize.isEmpty())
        mMax = params.maxSize;
    if (mType == ImageFileType::Jpeg && params.hasFlag(ImageProcessorParams::ApplyExifRotation))
        mTransformation = mReader.transformation();
}

bool ImageProcessorRun::execute()
{
    if (mType == ImageFileType::Other)
        return fail(LogRecord::Failure, QStringLiteral("importImageFile format null ") + mPath);
    // GIF animations and vector pictures are never re-encoded.
    if (mType == ImageFileType::Gif || mType == ImageFileType::Svg || needsNoChange())
        return copyUnchanged();
    return loadPicture() && cropPicture() && limitPicture() && turnPicture() && writePicture();
}

bool ImageProcessorRun::fail(int logType, const QString &text)
{
    mFailure.logType = logType;
    mFailure.text = text;
    return false;
}

bool ImageProcessorRun::copyUnchanged()
{
    QString error;
    if (FileUtils::forceCopy(mPath, mParams.destinationPath, &error, mParams.diskSync))
        return true;
    return fail(LogRecord::Failure, QStringLiteral("FileUtils::forceCopy ") + error);
}

bool ImageProcessorRun::needsNoChange() const
{
    if (mTransformation != QImageIOHandler::TransformationNone || mParams.hasCrop())
        return false;
    if (mParams.hasFlag(ImageProcessorParams::NoResize))
        return true;
    const bool copyAllowed =
        mParams.copyIfFits && (!mParams.hasFlag(ImageProcessorParams::ProgressiveJpeg) ||
                               mParams.hasFlag(ImageProcessorParams::CopyWhenProgressive));
    return copyAllowed && mParams.keepAspectRatio && imageFitsWithin(mNatural, mMax);
}

// The size the whole picture is shown at in the crop's reference frame,
// within the largest picture: the crop, taken in the same frame, keeps the
// same part of the picture at a lower resolution.
QSizeF ImageProcessorRun::cropFrameSize(const QSize &full) const
{
    const QSizeF frame = QSizeF(full).scaled(QSizeF(mParams.cropReferenceSize), Qt::KeepAspectRatio);
    return frame * largestPictureFactor(frame);
}

// The size the picture is brought to by the size limit; full when it keeps it.
QSize ImageProcessorRun::limitedSize(const QSize &full) const
{
    if (!imageExceedsArea(full, mMax) || mParams.hasFlag(ImageProcessorParams::NoResize))
        return full;
    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;
    if (mParams.hasFlag(ImageProcessorParams::ExpandToFill))
        mode = Qt::KeepAspectRatioByExpanding;
    else if (mParams.keepAspectRatio)
        mode = Qt::KeepAspectRatio;
    // A long thin picture brought to a small size keeps a pixel across.
    return ImageProcessor::fittedSize(full.scaled(mMax, mode));
}

// The size the whole picture is scaled to before it is cut or written, from
// its natural size; invalid when that cannot be told beforehand.
QSize ImageProcessorRun::plannedSize() const
{
    if (!mNatural.isValid())
        return QSize();
    if (!mParams.hasCrop())
        return limitedSize(mNatural);
    if (mParams.cropReferenceSize.isEmpty())
        return QSize();
    return cropFrameSize(mNatural).toSize();
}

bool ImageProcessorRun::loadPicture()
{
    const QSize planned = plannedSize();
    const QSize decoded = mType == ImageFileType::Jpeg && planned.isValid()
                              ? imageReducedDecodeSize(mNatural, planned)
                              : mNatural;
    const bool reduced = decoded != mNatural;
    if (reduced)
        mReader.setScaledSize(decoded);
    mPicture = mReader.read();
    if (mPicture.isNull())
        return fail(LogRecord::Failure, QStringLiteral("importImageFile can't load ") + mPath);
    mFullSize = reduced ? mNatural : mPicture.size();
    return true;
}

bool ImageProcessorRun::cropPicture()
{
    if (!mParams.hasCrop())
        return true;
    const QSizeF reference(mParams.cropReferenceSize);
    if (reference.isEmpty())
        return fail(0, QStringLiteral("Crop size ref is not valid !"));
    const QSizeF frame = cropFrameSize(mFullSize);
    const double factor = frame.width() / reference.width();
    const QRectF crop(QPointF(mParams.cropRect.topLeft()) * factor, QSizeF(mParams.cropRect.size()) * factor);
    mPicture = ImageResampler::resized(mPicture, ImageProcessor::fittedSize(frame.toSize()));
    // A crop outside the picture keeps nothing (QImage::copy of an empty
    // rectangle would keep everything).
    const QRect kept = imageKeptPart(crop, mPicture.rect());
    mPicture = kept.isEmpty() ? QImage() : mPicture.copy(kept);
    return true;
}

bool ImageProcessorRun::limitPicture()
{
    if (mParams.hasCrop())
        return true;
    const QSize target = limitedSize(mFullSize);
    if (target == mPicture.size())
        return true;
    mPicture = ImageResampler::resized(mPicture, target);
    if (mPicture.size().isNull())
        return fail(LogRecord::Failure, QStringLiteral("copyImageFile #2 img.size() = ") +
                                            imageProcessorSizeText(mPicture.size()) + QLatin1Char(' ') +
                                            imageProcessorSizeText(mMax));
    return true;
}

bool ImageProcessorRun::turnPicture()
{
    if (mPicture.size().isNull())
        return fail(LogRecord::Failure, QStringLiteral("copyImageFile #3 img.size() = ") +
                                            imageProcessorSizeText(mPicture.size()));
    if (mTransformation == QImageIOHandler::TransformationNone)
        return true;
    mPicture = imageTransformedUpright(mPicture, mTransformation);
    if (mPicture.size().isNull())
        return fail(LogRecord::Failure, QStringLiteral("copyImageFile #4 img.size() = ") +
                                            imageProcessorSizeText(mPicture.size()));
    return true;
}

// The picture is encoded in memory, then put in place of the destination in
// one step: a run that fails leaves the former file as it was.
bool ImageProcessorRun::writePicture()
{
    const QString &destination = mParams.destinationPath;
    if (QFileInfo::exists(destination) && !QFileInfo(destination).isFile())
        return fail(LogRecord::Invariant, QStringLiteral("copyImageFile : can't remove ") + destination);
    const int quality = mParams.quality >= 0 ? mParams.quality : IMAGE_PROCESSOR_DEFAULT_QUALITY;
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const bool written = mParams.hasFlag(ImageProcessorParams::ProgressiveJpeg)
                             ? ImageUtils::writeProgressiveImage(mPicture, &buffer, mFormat, quality)
                             : ImageUtils::writeImage(mPicture, &buffer, mFormat, quality);
    QString error;
    if (written && FileUtils::writeFileContent(destination, encoded, &error, mParams.diskSync))
        return true;
    return fail(LogRecord::Failure, QStringLiteral("importImageFile can't save ") + destination +
                                        QLatin1Char(' ') + QString::fromLatin1(mFormat) + QLatin1Char(' ') +
                                        imageProcessorSizeText(mPicture.size()) +
                                        QStringLiteral(" maxSizeImage=") + imageProcessorSizeText(mMax) +
                                        (error.isEmpty() ? QString() : QLatin1Char(' ') + error));
}

} // namespace

QSize ImageProcessor::fittedSize(const QSize &size)
{
    // Truncated, so that the area stays within the largest.
    const double factor = largestPictureFactor(QSizeF(size));
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

bool ImageProcessor::processFile(const ImageProcessorParams &params, QString *error)
{
    return internalImageFile(params, error);
}

bool ImageProcessor::internalImageFile(const ImageProcessorParams &params, QString *error)
{
    FileUtils::fileMkPath(params.destinationPath);
    ImageProcessorRun run(params);
    if (run.execute())
        return true;
    const ImageProcessorFailure &failure = run.failure();
    if (failure.logType != 0)
        LOG_RECORD(failure.logType) << failure.text;
    if (error)
        *error = failure.text;
    return false;
}
