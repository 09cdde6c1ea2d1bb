/*
 * Runs one read at a time on its own thread: load() ends the old run, sets the inputs and starts
 * run().
 */
#include "ImageLoader.h"

#include "ImageUtils.h"

ImageLoader::ImageLoader(QObject *parent) : QThread(parent) {}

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
    start(QThread::InheritPriority);
    return true;
}

void ImageLoader::stopRunning()
{
    // run() looks at the flag before and after the read, not during it, so wait() can last a whole
    // read. The flag is lowered again, or the next run would quit at once.
    mStopRequested = true;
    wait();
    mStopRequested = false;
}

void ImageLoader::run()
{
    if (mStopRequested)
        return;
    const QImage image = ImageUtils::readUprightImage(mPath, mSize, mCrop);
    if (!mStopRequested)
        emit imageLoaded(image);
}
