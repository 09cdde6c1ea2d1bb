/*
 * Serves pictures from a cache on the owner's thread and fills it from a small thread pool.
 * paint() and getImage() look a key up; on a miss startRead queues one read, whose image is posted
 * back to onImageLoaded, which caches it and asks for a repaint. Both share the same cache and
 * pending set, so their keys must not clash.
 */
#include "ImageLoaderDelegate.h"

#include "ImageAsyncLoadingInfos.h"

#include <QImageReader>
#include <QPainter>
#include <QRunnable>

namespace {

// The picture at the size, fitted inside it or covering it and cut to it
// around its centre.
QImage readImageAtSize(const ImageAsyncLoadingInfos &request)
{
    QImageReader reader(request.path());
    reader.setAutoTransform(true);
    const QSize natural = reader.size();
    const QSize wanted = request.size();
    // Without a known size no scale can be worked out, so the picture is read at its full size.
    if (!natural.isValid() || wanted.isEmpty())
        return reader.read();
    const Qt::AspectRatioMode mode =
        request.keepAspectRatio() ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    // For a 400x200 picture and a wanted 100x100, fitting gives 100x50. Covering gives 200x100,
    // from which the clip takes 100x100 starting at x = 50.
    const QSize scaled = natural.scaled(wanted, mode);
    reader.setScaledSize(scaled);
    if (!request.keepAspectRatio())
        reader.setScaledClipRect(QRect(
            QPoint((scaled.width() - wanted.width()) / 2, (scaled.height() - wanted.height()) / 2), wanted));
    return reader.read();
}

QImage readScaledImage(const QString &path, int maxSide)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Only shrinks: with a limit of 512, 2048x1024 becomes 512x256 while 300x200 stays as it is.
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide))
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    return reader.read();
}

// The part of a picture of the size that fills a target of the proportions
// of the given size, centred.
QRectF centredCrop(const QSizeF &picture, const QSizeF &target)
{
    // For a 400x200 picture and a 100x100 target, the cut is 200x200, placed at x = 100.
    const QSizeF cut = target.scaled(picture, Qt::KeepAspectRatio);
    return QRectF(QPointF((picture.width() - cut.width()) / 2, (picture.height() - cut.height()) / 2), cut);
}

} // namespace

ImageLoaderDelegate::ImageLoaderDelegate(QObject *parent) : QObject(parent)
{
    mPool.setMaxThreadCount(2);
}

ImageLoaderDelegate::~ImageLoaderDelegate()
{
    // Reads finishing now post to this object; its base destructor drops
    // what they posted.
    mPool.clear();
    mPool.waitForDone();
}

bool ImageLoaderDelegate::paint(QPainter *painter, const QString &key, const QString &path,
                                const QRectF &target)
{
    // Only the key is looked up: another path under a cached key is ignored until clear().
    const auto cached = mCache.constFind(key);
    if (cached == mCache.constEnd()) {
        startRead(key, [path]() { return readScaledImage(path, MAX_CACHED_SIDE); });
        return false;
    }
    const QPixmap &pixmap = cached.value();
    if (pixmap.isNull() || target.isEmpty())
        return false;
    const QSizeF size = pixmap.size();
    if (mRenderAsSquare) {
        painter->drawPixmap(target, pixmap, centredCrop(size, target.size()));
    } else {
        QRectF placed(QPointF(), size.scaled(target.size(), Qt::KeepAspectRatio));
        placed.moveCenter(target.center());
        painter->drawPixmap(placed, pixmap, QRectF(QPointF(), size));
    }
    return true;
}

QPixmap ImageLoaderDelegate::getImage(const ImageAsyncLoadingInfos &request)
{
    const QString key = request.hash();
    const auto cached = mCache.constFind(key);
    if (cached != mCache.constEnd())
        return cached.value();
    startRead(key, [request]() { return readImageAtSize(request); });
    return QPixmap();
}

// The read function runs on a pool thread, so it must carry its own data and not touch the
// members.
void ImageLoaderDelegate::startRead(const QString &key, const std::function<QImage()> &read)
{
    if (mPending.contains(key))
        return;
    mPending.insert(key);
    const int generation = mGeneration;
    // The destructor waits for the pool, so this object outlives the read.
    mPool.start([this, key, read, generation]() {
        const QImage image = read();
        QMetaObject::invokeMethod(
            this, [this, key, generation, image]() { onImageLoaded(key, generation, image); },
            Qt::QueuedConnection);
    });
}

// Emptying the pending set lets the same key be read again at once, even while its former read is
// still running.
void ImageLoaderDelegate::clear()
{
    mCache.clear();
    mPending.clear();
    ++mGeneration;
}

void ImageLoaderDelegate::onImageLoaded(const QString &key, int generation, const QImage &image)
{
    // A late read returns before touching mPending, where the key may now belong to a newer read.
    if (generation != mGeneration)
        return;
    mPending.remove(key);
    // An unreadable file is stored as a null pixmap, which stops further reads. The signal comes
    // after the insertion, so the repaint finds the picture.
    mCache.insert(key, QPixmap::fromImage(image));
    emit requestRepaintItem(key);
}
