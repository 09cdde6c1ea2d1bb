#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

// The page-pixel arithmetic that keeps geometry on a page, as the editor's
// moves and handle drags keep it: a dragged group, a typed position, and a
// size typed into the inspector or read from an older project. The page is
// a rectangle: the screen's width by the page's height.
class PageBounds
{
public:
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
    // A size asked for a rectangle turned by rotation about centre, fitted
    // into page as a handle drag fits one: never below minimum, never more
    // than the page holds at that rotation (the dimension fixedWidth or
    // fixedHeight names is kept as asked while it fits). centre then moves
    // as little as needed for the turned rectangle to lie inside the page.
    static QSize fitSize(const QSize &requested, const QRectF &page, int rotation, const QSizeF &minimum,
                         int fixedWidth, int fixedHeight, QPointF &centre);
};
