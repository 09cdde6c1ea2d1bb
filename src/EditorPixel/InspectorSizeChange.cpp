/*
 * Works out which typed dimension is held and where a rotated rectangle has its centre.
 */
#include "InspectorSizeChange.h"

#include <QTransform>

#include <cstdlib>

void InspectorSizeChange::fixedDimensions(const QSize &current, const QSize &requested, int &fixedWidth,
                                          int &fixedHeight)
{
    fixedWidth = requested.width() == current.width() ? requested.width() : -1;
    fixedHeight = requested.height() == current.height() ? requested.height() : -1;
    if (fixedWidth != -1 || fixedHeight != -1)
        return;
    // From 100 x 50 to 110 x 80 the changes are 10 and 30, so the width is fixed at 110 and the
    // height stays -1.
    if (std::abs(requested.width() - current.width()) < std::abs(requested.height() - current.height()))
        fixedWidth = requested.width();
    else
        fixedHeight = requested.height();
}

QPointF InspectorSizeChange::centreFromCorner(const QPointF &corner, const QSize &size, double rotation)
{
    QTransform transform;
    // The point is rotated first and moved afterwards. Corner (10, 20), size 40 x 20 and 90
    // degrees map (20, 10) to (-10, 20), then to (0, 40).
    transform.translate(corner.x(), corner.y());
    transform.rotate(rotation);
    return transform.map(QPointF(size.width() / 2.0, size.height() / 2.0));
}
