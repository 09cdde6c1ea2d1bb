#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>

class ImageAsyncLoadingInfos;

class QPainter;
class QRectF;

// Loads the pictures that scene renderers show and keeps them, scaled down,
// by key. A picture not loaded yet is read on a worker thread; once it has
// arrived the delegate asks for a repaint. Lives on the GUI thread.
class ImageLoaderDelegate : public QObject
{
    Q_OBJECT
public:
    // The longest side a cached picture keeps.
    static constexpr int MAX_CACHED_SIDE = 512;

    explicit ImageLoaderDelegate(QObject *parent = nullptr);
    // Waits for the pictures being read.
    ~ImageLoaderDelegate() override;

    // Whether paint() fills its rectangle with the centre of the picture
    // (cropped to the rectangle's proportions) rather than fitting the whole
    // picture inside it.
    void setRenderImageAsSquare(bool square) { mRenderAsSquare = square; }
    bool renderImageAsSquare() const { return mRenderAsSquare; }

    // Paints the picture of the key into the rectangle when it is loaded;
    // otherwise asks for the file to be read (once) and paints nothing. A
    // file that cannot be read paints nothing and is not read again until
    // clear(). True when something was painted.
    bool paint(QPainter *painter, const QString &key, const QString &path, const QRectF &target);
    // The picture of the request at the request's size (larger than the
    // file when asked), cached by the request's hash(); a null pixmap while
    // it is being read on a worker thread (requestRepaintItem follows) or
    // when the file cannot be read.
    QPixmap getImage(const ImageAsyncLoadingInfos &request);
    // Forgets every loaded picture, so that the next paints read the files again.
    void clear();
    // Whether the picture of the key is loaded (or known unreadable).
    bool isLoaded(const QString &key) const { return mCache.contains(key); }
    // Whether a read is under way.
    bool isLoading() const { return !mPending.isEmpty(); }

signals:
    // A picture has arrived: the scene repaints. Carries the picture's key.
    void requestRepaintItem(QString uid);

private:
    // Starts reading the picture of the key on a worker thread, once.
    void startRead(const QString &key, const std::function<QImage()> &read);
    void onImageLoaded(const QString &key, int generation, const QImage &image);

    QHash<QString, QPixmap> mCache;
    QSet<QString> mPending;
    // Reads started before a clear() are dropped when they arrive.
    int mGeneration = 0;
    bool mRenderAsSquare = false;
    QThreadPool mPool;
};
