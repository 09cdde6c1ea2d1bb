#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// What a page item remembers of the resize handle being dragged: which one,
// and the item's centre (page pixels) and size when it was pressed.
struct PageItemResizeState
{
    // The centre rectangle (top-left = the new centre in page pixels, size =
    // the new size) for the handle at point p, given in the item's rotated
    // frame relative to pressCentre. The side or corner opposite the handle
    // stays in place; the size never goes below minimum.
    QRectF resizeGeometry(int handle, const QPointF &p, const QSizeF &current, const QSizeF &minimum,
                          double rotation) const;

    int activeHandle = -1;
    QPointF pressCentre;
    QSizeF pressSize;
};
