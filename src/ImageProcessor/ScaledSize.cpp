/*
 * Multiplies each side separately; 5 by 0.5 gives 3.
 */
#include "ScaledSize.h"

#include <QtMath>

QSize scaledSize(const QSize &size, double factor)
{
    return QSize(qFloor(size.width() * factor + 0.5), qFloor(size.height() * factor + 0.5));
}
