#include "ImageProcessorParams.h"

#include <QRectF>
#include <QSizeF>

void ImageProcessorParams::scaleCrop(const QRect &rect, const QSize &reference, double factor)
{
    cropRect = QRectF(QPointF(rect.topLeft()) * factor, QSizeF(rect.size()) * factor).toRect();
    cropReferenceSize = (QSizeF(reference) * factor).toSize();
}
