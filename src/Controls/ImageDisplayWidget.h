#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>

class ImageLoader;

// A picture preview: shows the picture of a file at the widget's size,
// cropped to it unless told not to, centred. The picture is read by the
// widget's own loader thread and read again when the widget is resized;
// the previous picture stays shown meanwhile. A disabled preview shows a
// grey, half-transparent version.
class ImageDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImageDisplayWidget(QWidget *parent = nullptr);

    // Reads the picture at the widget's current size; an empty path clears
    // the preview at once.
    void setImagePath(const QString &path);
    QString imagePath() const { return mPath; }
    // Fit the picture inside the widget instead of cropping it to it, from
    // the next load on.
    void setNoCrop(bool noCrop) { mNoCrop = noCrop; }
    // The picture shown; null until one was read.
    QPixmap pixmap() const { return mPixmap; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void onImageLoaded(const QImage &img);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Owned (child).
    ImageLoader *mLoader;
    // The widget's size when the last load started.
    QSize mRequestedSize;
    QString mPath;
    // The size of the last picture read; invalid until one arrived.
    QSize mNaturalSize;
    QPixmap mPixmap;
    // The disabled look of mPixmap, made when first needed.
    QPixmap mGrayPixmap;
    bool mNoCrop = false;
};
