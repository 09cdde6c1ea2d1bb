#include "ImageLoader.h"

ImageLoader::ImageLoader(QObject *parent) : QThread(parent) {}

ImageLoader::~ImageLoader()
{
    stopRunning();
}

bool ImageLoader::load(const QString &path, const QSize &size, int mode)
{
    if (path.isEmpty())
        return false;
    stopRunning();
    mReader.setFileName(path);
    const QSize natural = mReader.size();
    if (size.isValid() && natural.isValid())
        mReader.setScaledSize(
            natural.scaled(size, mode != 0 ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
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
    const QImage image = mReader.read();
    // The file is not held open once read.
    mReader.setFileName(QString());
    if (!mStopRequested)
        emit imageLoaded(image);
}
