#pragma once

#include "EditorPixel/SnapCandidate.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

// The page-pixel arithmetic of dragging and typing geometry: which edges and
// centres of a dragged item snap, how a dragged group and a typed position or
// size are kept inside the page.
class MagneticSnapping
{
public:
    // The candidates of a dragged item whose bounding rectangle is rect (its
    // offsets are taken against rect's centre), with group the union of the
    // dragged rectangles and content the item's content rectangle (null when
    // none or when the item has followers or is not a quarter-turn).
    static QList<SnapCandidate> candidatesOf(const QRectF &rect, const QRectF &group, const QRectF &content,
                                             GraphicsItemEditor *owner);
    // Moves centre so that the group (the dragged rectangles around it) lies
    // inside bounds; a group larger than bounds ends on its right and bottom.
    static void clampGroup(const QRectF &group, const QRectF &bounds, QPointF &centre);
    // Keeps a typed position inside the page: its y (orientation 2) or its x
    // (any other orientation).
    static void clampValue(const QRectF &page, int orientation, QPointF &value);
    // The largest size turned by rotation that fits box with the given width
    // (fixedWidth > 0) or height (fixedHeight > 0).
    static QSize largestSizeInBox(const QRectF &box, int rotation, int fixedWidth, int fixedHeight);
    // size bounded by largestSizeInBox on each dimension.
    static QSize limitSizeInBox(const QSize &size, const QRectF &box, int rotation, int fixedWidth,
                                int fixedHeight);
    // A size typed for a rectangle turned by rotation about centre, fitted
    // into page as a handle drag fits one: never below minimum, never more
    // than the page holds at that rotation (the dimension fixedWidth or
    // fixedHeight names is kept as typed while it fits). centre then moves
    // as little as needed for the turned rectangle to lie inside the page.
    static QSize fitTypedSize(const QSize &requested, const QRectF &page, int rotation, const QSizeF &minimum,
                              int fixedWidth, int fixedHeight, QPointF &centre);
};
