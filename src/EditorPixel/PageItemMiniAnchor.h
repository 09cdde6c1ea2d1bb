#pragma once

#include <QPointF>
#include <QRectF>
#include <Qt>

// One of the eight resize handles of a selected component, indexes 0 to 7
// clockwise from the top-left corner of its rectangle.
class PageItemMiniAnchor
{
public:
    // The cursor of handle index on an item turned by rotation degrees.
    static Qt::CursorShape cursorFor(int index, double rotation);
    // The place of handle index on the item's rectangle before rotation.
    static QPointF placeOf(int index, const QRectF &rect);
};
