/*
 * Fits a possibly rotated item into the page by finding the largest rectangle that keeps one of
 * its corners and reaches a page edge. Anchors are numbered around the item: even numbers are
 * corners, odd numbers the middles between them. prepare stores the polygon, its anchors and its
 * intersection with the page; compute picks the best candidate and moves the anchors to it;
 * anchoredGeometry then reads the result from them. Without a cut by the page, compute returns a
 * default candidate and the anchors stay as prepared.
 */
#include "ItemAnchorHelper.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "LogRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// One corner of the intersection; clipped marks a point made by a page edge rather than an
// original corner of the item.
struct ClippedPoint
{
    bool inside = false;
    bool clipped = false;
    QPointF point;
};

// Twice the signed area; positive for points turning clockwise on screen.
double anchorPolygonTurn(const QPolygonF &polygon)
{
    double sum = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon.at(i);
        const QPointF &b = polygon.at((i + 1) % polygon.size());
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

} // namespace

QPointF ItemAnchorHelper::findPointInRectangularPolygon(const QPolygonF &polygon, int index)
{
    if (polygon.size() <= 3) {
        LOG_RECORD(LogRecord::Invariant) << "findPointInRectangularPolygon " << polygon.size();
        return QPointF();
    }
    if (index < 0 || index > 7)
        return QPointF();
    // Index 4 is corner 2 itself; index 5 is the middle of corners 2 and 3, and index 7 wraps
    // round to the middle of corners 3 and 0.
    const int corner = index / 2;
    if (index % 2 == 0)
        return polygon.at(corner);
    return (polygon.at(corner) + polygon.at((corner + 1) % 4)) / 2;
}

void ItemAnchorHelper::prepare(const QPolygonF &polygon, const QRectF &page)
{
    mItemPolygon = polygon;
    // compute overwrites anchors, so those of an earlier item or position must not remain.
    mAnchors.clear();
    // A closed polygon repeats its first corner as a fifth point, which lands under key 8.
    for (int i = 0; i < 5 && i < polygon.size(); ++i)
        mAnchors.insert(2 * i, polygon.at(i % 4));
    mPageAndItem = page.intersected(polygon.boundingRect());
    mClippedPolygon = polygon.intersected(QPolygonF(mPageAndItem));
    mClippedBounds = mClippedPolygon.boundingRect();
    // With fewer than four points there are no four corners to work on, and compute returns early.
    mPrepared = polygon.size() >= 4;
}

void ItemAnchorHelper::prepare(const PageItem *owner, int handle, const QPointF &point)
{
    const QRectF g = owner->resizeGeometry(handle, point);
    prepare(owner->polygonAt(g.topLeft()), owner->editorScene()->pageSize().rect());
}

bool ItemAnchorHelper::samePoint(const QPointF &a, const QPointF &b)
{
    // The tolerance is absolute and tiny: points 1e-9 apart already count as different. The choice
    // between original and clipped corners depends on this test.
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

bool ItemAnchorHelper::isPolygonVertex(const QPointF &point) const
{
    return std::any_of(mItemPolygon.begin(), mItemPolygon.end(),
                       [&](const QPointF &vertex) { return samePoint(vertex, point); });
}

ItemAnchorHelper::ResizeCandidate ItemAnchorHelper::compute()
{
    if (!mPrepared)
        return ResizeCandidate();
    // One unit of slack on each side keeps points lying on the border from being lost to rounding.
    const QRectF area = mClippedBounds.adjusted(-1, -1, 1, 1);
    // The intersection may repeat points, such as the closing one. A duplicate would become its
    // own neighbour and give a side of length 0.
    QPolygonF unique;
    for (const QPointF &point : mClippedPolygon) {
        if (std::none_of(unique.begin(), unique.end(), [&](const QPointF &p) { return samePoint(p, point); }))
            unique << point;
    }
    // The walk below pairs each corner with its neighbours the way the item's
    // own corners turn, whatever order the intersection gave.
    if ((anchorPolygonTurn(unique) > 0) != (anchorPolygonTurn(mItemPolygon) > 0))
        std::reverse(unique.begin(), unique.end());
    QVector<ClippedPoint> records;
    for (const QPointF &point : unique) {
        ClippedPoint record;
        record.point = point;
        record.clipped = !isPolygonVertex(point);
        record.inside = record.clipped || area.contains(point);
        records << record;
    }
    struct Found
    {
        ResizeCandidate candidate;
        QPointF predecessor;
        QPointF successor;
    };
    QVector<Found> found;
    QVector<QSizeF> seen;
    const int count = records.size();
    for (int i = 0; i < count; ++i) {
        const ClippedPoint &record = records.at(i);
        // Adding count before the modulo keeps the index from going negative at the first corner.
        const ClippedPoint &before = records.at((i + count - 1) % count);
        const ClippedPoint &after = records.at((i + 1) % count);
        // The kept corner must be an original one, both neighbours must be usable, and at least
        // one must come from a page edge; otherwise the page did not shorten a side here.
        if (!record.inside || record.clipped || !before.inside || !after.inside ||
            !(before.clipped || after.clipped))
            continue;
        const QLineF first(record.point, before.point);
        const QLineF second(record.point, after.point);
        const QSizeF size(first.length(), second.length());
        // Completes the parallelogram from the three known corners; if this point falls outside
        // the area, the rectangle would leave the page.
        const QPointF fourth = before.point + after.point - record.point;
        // Neighbouring corners of one rectangle give the same sides in swapped order, so the
        // transposed size counts as seen too. An item from (0, 0) to (100, 50) cut at x = 60 gives
        // 50 x 60 at (0, 0) and 60 x 50 at (0, 50); only the first one met is kept.
        if (seen.contains(size) || seen.contains(size.transposed()) || !area.contains(fourth) ||
            size.width() <= 0 || size.height() <= 0)
            continue;
        seen << size << size.transposed();
        found << Found{ResizeCandidate{size, first, second, record.point, true}, before.point, after.point};
    }
    if (found.isEmpty())
        return ResizeCandidate();
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.candidate.size.width() * a.candidate.size.height() <
               b.candidate.size.width() * b.candidate.size.height();
    });
    // The sort is by ascending area, so the last entry is the largest rectangle.
    const Found &best = found.last();
    fillAnchors(best.candidate, best.predecessor, best.successor);
    return best.candidate;
}

void ItemAnchorHelper::fillAnchors(const ResizeCandidate &candidate, const QPointF &predecessor,
                                   const QPointF &successor)
{
    // The kept corner is an original corner of the item, so it is found among the prepared
    // anchors.
    const int k = anchorIndexOf(candidate.keptCorner);
    int previous = anchorIndexOf(predecessor);
    // A neighbour made by a page edge is no known anchor and takes the corner slot before the kept
    // one; adding 6 modulo 8 steps back by 2 without going negative.
    if (previous < 0)
        previous = (k + 6) % 8;
    int next = anchorIndexOf(successor);
    if (next < 0)
        next = (k + 2) % 8;
    mAnchors[previous] = predecessor;
    mAnchors[next] = successor;
    // In the cut at x = 60 with (0, 0) kept, the neighbours (0, 50) and (60, 0) sit at 6 and 2, so
    // anchor 4 becomes (60, 50).
    mAnchors[(next + 2) % 8] = predecessor + successor - candidate.keptCorner;
    // The middles come last because they are derived from the corners just moved; 7 wraps round to
    // corner 0.
    for (int middle : {1, 3, 5, 7})
        mAnchors[middle] = (mAnchors.value(middle - 1) + mAnchors.value((middle + 1) % 8)) / 2;
}

int ItemAnchorHelper::anchorIndexOf(const QPointF &point) const
{
    for (auto it = mAnchors.cbegin(); it != mAnchors.cend(); ++it) {
        if (samePoint(it.value(), point))
            return it.key();
    }
    return -1;
}

QRectF ItemAnchorHelper::anchoredGeometry() const
{
    const QPointF a0 = mAnchors.value(0);
    const QPointF a2 = mAnchors.value(2);
    const QPointF a4 = mAnchors.value(4);
    // Lengths are cut to whole numbers, so 59.9 becomes 59 and the size does not exceed the
    // anchored sides.
    const QSizeF size(int(QLineF(a0, a2).length()), int(QLineF(a2, a4).length()));
    // The position of the returned rectangle is the centre of the item, not its top-left corner:
    // anchors (0, 0), (60, 0) and (60, 50) give position (30, 25) and size 60 x 50.
    return QRectF((a0 + a4) / 2, size);
}
