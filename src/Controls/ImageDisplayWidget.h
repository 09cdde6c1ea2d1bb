#pragma once

#include <QPixmap>
#include <QThread>
#include <QWidget>

// A picture preview: shows the picture of a file scaled to the widget's size
// (aspect ratio kept, centred). The file is read on the widget's own loader
// thread, so that a large picture never blocks the interface; the caller
// sets the widget's (fixed) size, and a new size reads the picture again.
class ImageDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageDisplayWidget(QWidget *parent = nullptr);
    ~ImageDisplayWidget() override;

    void setImagePath(const QString &path);
    QString imagePath() const { return mImagePath; }
    // The picture shown; null until it was read, or when it cannot be.
    QPixmap pixmap() const { return mPixmap; }

signals:
    // The picture of the last request was read (null when it could not be).
    void imageLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void requestLoad();
    void onImageRead(const QImage &image, quint64 request);

    QString mImagePath;
    QPixmap mPixmap;
    QThread mLoaderThread;
    // Lives on the loader thread; the reads are queued to it.
    QObject *mLoaderContext;
    // Only the answer to the latest request is shown.
    quint64 mLastRequest = 0;
};
