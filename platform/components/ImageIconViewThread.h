#pragma once

#include "ImageAsyncLoadingInfos.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QThread>
#include <QWaitCondition>

// The thumbnail loader: one thread that decodes pictures at the size asked
// for, turned upright by their EXIF orientation, newest request first (what
// the user looks at now comes before what was scrolled past). A request for
// a picture already waiting moves it to the front instead of queueing it
// twice. Results arrive on the thread that owns the loader through the
// queued imageLoaded signal; a file that cannot be read gives a null pixmap.
//
// The loader starts with its first request and stops when destroyed.
class ImageIconViewThread : public QThread
{
    Q_OBJECT
public:
    explicit ImageIconViewThread(QObject *parent = nullptr);
    ~ImageIconViewThread() override;

    void requestImage(const ImageAsyncLoadingInfos &infos);

signals:
    void imageLoaded(ImageAsyncLoadingInfos infos, QPixmap pixmap);
    // From the worker thread to the owner's thread: pixmaps are made there.
    void imageDecoded(ImageAsyncLoadingInfos infos, QImage image);

protected:
    void run() override;

private slots:
    void onImageDecoded(const ImageAsyncLoadingInfos &infos, const QImage &image);

private:
    QMutex mMutex;
    QWaitCondition mWake;
    // Pending requests, newest last; guarded by mMutex.
    QList<ImageAsyncLoadingInfos> mPending;
    bool mStop = false;
};
