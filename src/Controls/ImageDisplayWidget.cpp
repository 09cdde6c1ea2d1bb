/*
 * Paints the picture that a worker thread has read for the widget's size. setImagePath() notes the
 * size and starts the loader, onImageLoaded() turns the image into a pixmap and asks for new
 * geometry and a repaint, and resizeEvent() sends the same path round again.
 */
#include "ImageDisplayWidget.h"

#include "ImageLoader.h"
#include "ImageUtils.h"

#include <QPainter>

ImageDisplayWidget::ImageDisplayWidget(QWidget *parent) : QWidget(parent), mLoader(new ImageLoader(this))
{
    connect(mLoader, &ImageLoader::imageLoaded, this, &ImageDisplayWidget::onImageLoaded);
}

void ImageDisplayWidget::setImagePath(const QString &path)
{
    if (path.isEmpty()) {
        mPixmap = QPixmap();
        mGrayPixmap = QPixmap();
        mPath.clear();
        update();
        return;
    }
    mRequestedSize = size();
    mPath = path;
    mLoader->load(path, mRequestedSize, !mNoCrop);
}

void ImageDisplayWidget::onImageLoaded(const QImage &img)
{
    // The grey version belongs to the old picture; cleared here, it is made again by the next
    // disabled paint.
    mGrayPixmap = QPixmap();
    mPixmap = QPixmap::fromImage(img);
    mNaturalSize = mPixmap.size();
    updateGeometry();
    update();
}

QSize ImageDisplayWidget::sizeHint() const
{
    return mNaturalSize.isValid() ? mNaturalSize : QWidget::sizeHint();
}

QSize ImageDisplayWidget::minimumSizeHint() const
{
    // A plain QWidget without a layout has an invalid minimum, and then the picture's own size
    // stands in.
    const QSize standard = QWidget::minimumSizeHint();
    return standard.isValid() || !mNaturalSize.isValid() ? standard : mNaturalSize;
}

void ImageDisplayWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (mPixmap.isNull())
        return;
    if (!isEnabled() && mGrayPixmap.isNull())
        mGrayPixmap = ImageUtils::applyOpacity(ImageUtils::toGray(mPixmap), 0.5);
    const QPixmap &shown = isEnabled() ? mPixmap : mGrayPixmap;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target(QPoint(), shown.size());
    target.moveCenter(rect().center());
    painter.drawPixmap(target, shown);
}

void ImageDisplayWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize to the size of the last request needs no new read.
    if (size() != mRequestedSize)
        setImagePath(mPath);
}
