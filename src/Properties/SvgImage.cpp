/*
 * Builds a small SVG document from the stored path and view box, then renders it through Qt's
 * image reader onto a transparent canvas. toPixmap goes through toImage, so both share the same
 * size and failure handling.
 */
#include "SvgImage.h"

#include "ColorUtils.h"
#include "SContext.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

QString SvgImage::svgText(const QColor &color) const
{
    return QStringLiteral("<svg version=\"1.1\" id=\"my_id\" xmlns=\"http://www.w3.org/2000/svg\" "
                          "viewBox=\"0 0 %1 %2\">")
               .arg(mViewBox.width())
               .arg(mViewBox.height()) +
           QStringLiteral("<path d=\"%1\" fill=\"%2\" />").arg(mPath, ColorUtils::colorToCss(color)) +
           QStringLiteral("</svg>");
}

QImage SvgImage::toImage(const QSize &size, const QColor &color) const
{
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QSize target(qRound(size.width() * 0.95), qRound(size.height() * 0.95));
    // A fresh picture has an invalid view box, which counts as empty, and yields the blank canvas.
    if (mViewBox.isEmpty() || target.isEmpty())
        return picture;
    // For a size of 200 by 100 and a square view box, the target is 190 by 95 and the drawing 95
    // by 95, placed at (52, 2).
    const QSize drawn = mViewBox.scaled(target, Qt::KeepAspectRatio);
    QByteArray bytes = svgText(color).toLatin1();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Must be set before read so that the reader delivers the drawing at its final size.
    reader.setScaledSize(drawn);
    const QImage image = reader.read();
    if (image.isNull())
        return picture;
    QPainter painter(&picture);
    painter.drawImage(
        QRect(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn),
        image);
    return picture;
}

QPixmap SvgImage::toPixmap(const QSize &size, const QColor &color) const
{
    const QImage image = toImage(size, color);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void SvgImage::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("viewbox"), mViewBox);
    c.sync(QStringLiteral("path"), mPath);
}
