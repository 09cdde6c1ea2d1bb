#include "ImageDisplayWidget.h"

#include <QImageReader>
#include <QPainter>

ImageDisplayWidget::ImageDisplayWidget(QWidget *parent) : QWidget(parent), mLoaderContext(new QObject)
{
    mLoaderContext->moveToThread(&mLoaderThread);
    connect(&mLoaderThread, &QThread::finished, mLoaderContext, &QObject::deleteLater);
    mLoaderThread.start();
}

ImageDisplayWidget::~ImageDisplayWidget()
{
    // A read still queued to this widget is dropped with the widget's events.
    mLoaderThread.quit();
    mLoaderThread.wait();
}

void ImageDisplayWidget::setImagePath(const QString &path)
{
    mImagePath = path;
    requestLoad();
}

void ImageDisplayWidget::requestLoad()
{
    const quint64 request = ++mLastRequest;
    const QString path = mImagePath;
    const qreal ratio = devicePixelRatioF();
    const QSize size = this->size() * ratio;
    QMetaObject::invokeMethod(mLoaderContext, [this, path, size, ratio, request] {
        QImageReader reader(path);
        const QSize natural = reader.size();
        if (natural.isValid() && !size.isEmpty())
            reader.setScaledSize(natural.scaled(size, Qt::KeepAspectRatio));
        QImage image = reader.read();
        image.setDevicePixelRatio(ratio);
        QMetaObject::invokeMethod(
            this, [this, image, request] { onImageRead(image, request); }, Qt::QueuedConnection);
    });
}

void ImageDisplayWidget::onImageRead(const QImage &image, quint64 request)
{
    if (request != mLastRequest)
        return;
    mPixmap = QPixmap::fromImage(image);
    update();
    emit imageLoaded();
}

void ImageDisplayWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize shown = mPixmap.size() / mPixmap.devicePixelRatio();
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.drawPixmap(target, mPixmap);
}

void ImageDisplayWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!mImagePath.isEmpty())
        requestLoad();
}
