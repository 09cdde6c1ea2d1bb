#include "ImageLoader.h"

#include "ExifUtils.h"

#include <QTransform>

ImageLoader::ImageLoader(QObject *parent) : QThread(parent)
{
    // The EXIF turn is made after decoding, on the reduced picture, so that
    // the scaled size stays the one computed for the stored orientation.
    mReader.setAutoTransform(false);
}

ImageLoader::~ImageLoader()
{
    stopRunning();
}

bool ImageLoader::load(const QString &path, const QSize &size, bool crop)
{
    if (path.isEmpty())
        return false;
    stopRunning();
    mPath = path;
    mSize = size;
    mCrop = crop;
    mReader.setFileName(path);
    const QSize natural = mReader.size();
    if (size.isValid() && natural.isValid())
        mReader.setScaledSize(
            natural.scaled(size, crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    else
        mReader.setScaledSize(QSize());
    start(QThread::InheritPriority);
    return true;
}

void ImageLoader::stopRunning()
{
    mStopRequested = true;
    wait();
    mStopRequested = false;
}

void ImageLoader::run()
{
    if (mStopRequested)
        return;
    QImage image = mReader.read();
    if (mStopRequested)
        return;
    const int rotation = ExifUtils::imageExifRotation(mPath);
    if (rotation != 0 && !image.isNull())
        image = image.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
    if (mCrop && mSize.isValid() && !image.isNull()) {
        const QRect centred(
            QPoint((image.width() - mSize.width()) / 2, (image.height() - mSize.height()) / 2), mSize);
        image = image.copy(centred);
    }
    // The file is not held open once read.
    mReader.setFileName(QString());
    if (!mStopRequested)
        emit imageLoaded(image);
}
