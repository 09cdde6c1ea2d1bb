#pragma once

#include <QLineF>
#include <QMap>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class PageItem;

// Keeps a resized component inside the page: from the item's rotated
// rectangle and the page, finds the largest rectangle that keeps one of the
// item's corners and the item's angle, and gives its anchors (0, 2, 4, 6 the
// corners clockwise from the top-left, odd indexes the middles of the edges).
class ItemAnchorHelper
{
public:
    struct ResizeCandidate
    {
        QSizeF size;
        // From the kept corner to its previous and to its next neighbour.
        QLineF firstEdge;
        QLineF secondEdge;
        QPointF keptCorner;
        bool found = false;
    };

    // The corner (even index) or edge middle (odd index) of a rectangle's
    // polygon; (0, 0) for other indexes and for polygons of 3 points or fewer.
    static QPointF findPointInRectangularPolygon(const QPolygonF &polygon, int index);

    // polygon: the item's rectangle turned and placed on the page (page
    // pixels, corners clockwise from the top-left); page: the page rectangle.
    void prepare(const QPolygonF &polygon, const QRectF &page);
    // The same for the owner's handle at point (see PageItem::resizeGeometry),
    // on the owner's scene page.
    void prepare(const PageItem *owner, int handle, const QPointF &point);
    ResizeCandidate compute();
    // The smallest anchor index at point (within 1e-12); −1 when none.
    int anchorIndexOf(const QPointF &point) const;
    const QMap<int, QPointF> &anchors() const { return mAnchors; }
    // The centre rectangle of the found anchors: top-left = the middle of
    // anchors 0 and 4, size = |a0 a2| × |a2 a4| in whole pixels.
    QRectF anchoredGeometry() const;

private:
    static bool samePoint(const QPointF &a, const QPointF &b);
    bool isPolygonVertex(const QPointF &point) const;
    void fillAnchors(const ResizeCandidate &candidate, const QPointF &predecessor, const QPointF &successor);

    QMap<int, QPointF> mAnchors;
    QRectF mPageAndItem;
    QRectF mClippedBounds;
    QPolygonF mItemPolygon;
    QPolygonF mClippedPolygon;
    bool mPrepared = false;
};
