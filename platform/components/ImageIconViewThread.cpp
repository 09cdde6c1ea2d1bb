/*
 * Decodes pictures on one worker thread. requestImage queues a request under the mutex, run()
 * takes the last one and decodes it with the mutex released, and the queued imageDecoded signal
 * brings the image back to onImageDecoded, which makes the pixmap.
 */
#include "ImageIconViewThread.h"

#include "ImageUtils.h"

#include <QMutexLocker>

ImageIconViewThread::ImageIconViewThread(QObject *parent) : QThread(parent)
{
    // A queued signal copies its arguments by registered type.
    qRegisterMetaType<ImageAsyncLoadingInfos>("ImageAsyncLoadingInfos");
    connect(this, &ImageIconViewThread::imageDecoded, this, &ImageIconViewThread::onImageDecoded,
            Qt::QueuedConnection);
}

ImageIconViewThread::~ImageIconViewThread()
{
    {
        QMutexLocker lock(&mMutex);
        // Set under the mutex, so the worker cannot miss it between its test and its wait.
        mStop = true;
        mPending.clear();
    }
    mWake.wakeAll();
    // A decode in progress is finished first; a QThread must not be destroyed while running.
    wait();
}

void ImageIconViewThread::requestImage(const ImageAsyncLoadingInfos &infos)
{
    {
        QMutexLocker lock(&mMutex);
        const QString key = infos.hash();
        // Another holder's request for the same picture stays queued, since each holder awaits its
        // own answer.
        for (int i = 0; i < mPending.size(); ++i) {
            if (mPending.at(i).hash() == key && mPending.at(i).internalUuid() == infos.internalUuid()) {
                mPending.removeAt(i);
                break;
            }
        }
        mPending.append(infos);
    }
    if (!isRunning())
        start(QThread::LowPriority);
    mWake.wakeOne();
}

void ImageIconViewThread::run()
{
    forever
    {
        ImageAsyncLoadingInfos infos;
        {
            QMutexLocker lock(&mMutex);
            while (mPending.isEmpty() && !mStop)
                mWake.wait(&mMutex);
            if (mStop)
                return;
            infos = mPending.takeLast();
        }
        const QImage image =
            ImageUtils::readUprightImage(infos.path(), infos.size(), !infos.keepAspectRatio());
        emit imageDecoded(infos, image);
    }
}

void ImageIconViewThread::onImageDecoded(const ImageAsyncLoadingInfos &infos, const QImage &image)
{
    emit imageLoaded(infos, QPixmap::fromImage(image));
}
