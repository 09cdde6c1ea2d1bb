/*
 * Scales a crop together with its reference frame, so it still marks the same part, and strips the
 * source path's scheme.
 */
#include "ImageProcessorParams.h"

#include <QRectF>
#include <QSizeF>

void ImageProcessorParams::scaleCrop(const QRect &rect, const QSize &reference, double factor)
{
    cropRect = QRectF(QPointF(rect.topLeft()) * factor, QSizeF(rect.size()) * factor).toRect();
    cropReferenceSize = (QSizeF(reference) * factor).toSize();
}

QString ImageProcessorParams::sourceFilePath() const
{
    static const QString fileScheme = QStringLiteral("file://");
    return sourcePath.startsWith(fileScheme) ? sourcePath.mid(fileScheme.size()) : sourcePath;
}
