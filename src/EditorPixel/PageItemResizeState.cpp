/*
 * Works out a component's new size and centre from the dragged handle's position and the geometry
 * noted at the press.
 */
#include "PageItemResizeState.h"

#include <QTransform>

#include <algorithm>

QRectF PageItemResizeState::resizeGeometry(int handle, const QPointF &p, const QSizeF &current,
                                           const QSizeF &minimum, double rotation) const
{
    const double W = pressSize.width();
    const double H = pressSize.height();
    double w = current.width();
    double h = current.height();
    // Handles 0 to 7 go clockwise from the top-left corner.
    const bool left = handle == 0 || handle == 6 || handle == 7;
    const bool right = handle >= 2 && handle <= 4;
    const bool top = handle <= 2;
    const bool bottom = handle >= 4 && handle <= 6;
    if (left)
        w = W / 2 - p.x();
    else if (right)
        w = W / 2 + p.x();
    else if (handle == 1)
        w = W;
    if (top)
        h = H / 2 - p.y();
    else if (bottom)
        h = H / 2 + p.y();
    // The minimum is applied before the offsets, so the opposite side holds there too. With W 100,
    // handle 3 and p.x 70, w is 120 and the centre shifts by 60 - 50 = 10, leaving the left side
    // at -50.
    w = std::max(w, minimum.width());
    h = std::max(h, minimum.height());
    QPointF offset;
    if (left)
        offset.setX(W / 2 - w / 2);
    else if (right)
        offset.setX(w / 2 - W / 2);
    if (top)
        offset.setY(H / 2 - h / 2);
    else if (bottom)
        offset.setY(h / 2 - H / 2);
    // The offset lies along the item's own axes and must be turned before it is added to a page
    // position.
    const QPointF centre = pressCentre + QTransform().rotate(rotation).map(offset);
    return QRectF(centre, QSizeF(w, h));
}
