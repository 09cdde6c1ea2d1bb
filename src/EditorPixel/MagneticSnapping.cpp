#include "MagneticSnapping.h"

#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace {

SnapCandidate snapCandidateAt(int orientation, double value, double centre, GraphicsItemEditor *owner)
{
    SnapCandidate candidate;
    candidate.orientation = orientation;
    candidate.value = value;
    candidate.offset = value - centre;
    candidate.owner = owner;
    return candidate;
}

} // namespace

QList<SnapCandidate> MagneticSnapping::candidatesOf(const QRectF &rect, const QRectF &group,
                                                    const QRectF &content, GraphicsItemEditor *owner)
{
    const double cx = rect.center().x();
    const double cy = rect.center().y();
    QList<SnapCandidate> candidates = {
        snapCandidateAt(2, group.left(), cx, owner), snapCandidateAt(2, group.right(), cx, owner),
        snapCandidateAt(1, group.top(), cy, owner), snapCandidateAt(1, group.bottom(), cy, owner)};
    if (content.isNull()) {
        candidates << snapCandidateAt(2, group.center().x(), cx, owner)
                   << snapCandidateAt(1, group.center().y(), cy, owner);
        return candidates;
    }
    if (content.left() != rect.left())
        candidates << snapCandidateAt(2, content.left(), cx, owner);
    if (content.right() != rect.right())
        candidates << snapCandidateAt(2, content.right(), cx, owner);
    if (content.top() != rect.top())
        candidates << snapCandidateAt(1, content.top(), cy, owner);
    if (content.bottom() != rect.bottom())
        candidates << snapCandidateAt(1, content.bottom(), cy, owner);
    candidates << snapCandidateAt(2, content.center().x(), cx, owner)
               << snapCandidateAt(1, content.center().y(), cy, owner);
    return candidates;
}

void MagneticSnapping::clampGroup(const QRectF &group, const QRectF &bounds, QPointF &centre)
{
    // Every correction is taken from the centre passed in, so that the right
    // and bottom edges win over the left and top ones.
    const QPointF c = centre;
    if (group.top() < bounds.top())
        centre.setY(bounds.top() + c.y() - group.top());
    if (group.left() < bounds.left())
        centre.setX(bounds.left() + c.x() - group.left());
    if (group.right() > bounds.right())
        centre.setX(bounds.right() - (group.right() - c.x()));
    if (group.bottom() > bounds.bottom())
        centre.setY(bounds.bottom() - (group.bottom() - c.y()));
}

void MagneticSnapping::clampValue(const QRectF &page, int orientation, QPointF &value)
{
    if (orientation == 2)
        value.setY(qBound(page.top(), value.y(), page.bottom()));
    else
        value.setX(qBound(page.left(), value.x(), page.right()));
}

QRectF MagneticSnapping::pageBoxAround(const QPointF &centre, const QRect &page)
{
    const QRectF bounds(page);
    const double halfWidth = std::max(0.0, std::min(centre.x() - bounds.left(), bounds.right() - centre.x()));
    const double halfHeight =
        std::max(0.0, std::min(centre.y() - bounds.top(), bounds.bottom() - centre.y()));
    return QRectF(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

QSize MagneticSnapping::largestSizeInBox(const QRectF &box, int rotation, int fixedWidth, int fixedHeight)
{
    int b = fixedWidth;
    int c = fixedHeight;
    if (b <= 0 && c <= 0)
        return QSize(b, c);
    const double m = std::max(box.width(), box.height());
    const QRectF probe = c > 0 ? QRectF(-m, -c / 2.0, 2 * m, c) : QRectF(-b / 2.0, -m, b, 2 * m);
    QTransform toBox;
    toBox.translate(box.center().x(), box.center().y());
    toBox.rotate(rotation);
    const QPolygonF inside = toBox.map(QPolygonF(probe)).intersected(QPolygonF(box));
    if (inside.isEmpty())
        return QSize(0, 0);
    QPointF nearest = inside.first() - box.center();
    for (const QPointF &vertex : inside) {
        const QPointF relative = vertex - box.center();
        if (QPointF::dotProduct(relative, relative) < QPointF::dotProduct(nearest, nearest))
            nearest = relative;
    }
    const QPointF local = QTransform().rotate(-rotation).map(nearest);
    // Turning there and back leaves noise below a pixel's billionth, which
    // must not cost a whole pixel when truncated.
    const double noise = 1e-9;
    if (c > 0)
        b = int(std::abs(2 * local.x()) + noise);
    if (b > 0)
        c = int(std::abs(2 * local.y()) + noise);
    return QSize(b, c);
}

QSize MagneticSnapping::limitSizeInBox(const QSize &size, const QRectF &box, int rotation, int fixedWidth,
                                       int fixedHeight)
{
    const QSize largest = largestSizeInBox(box, rotation, fixedWidth, fixedHeight);
    QSize limited = size;
    if (largest.width() >= 0)
        limited.setWidth(std::min(limited.width(), largest.width()));
    if (largest.height() >= 0)
        limited.setHeight(std::min(limited.height(), largest.height()));
    return limited;
}
