#include "MagneticSnapping.h"

#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The longest segment turned by rotation (along the width, or along the
// height) that the page holds.
int longestInPage(const QRectF &page, int rotation, bool alongWidth)
{
    const double radians = qDegreesToRadians(double(rotation));
    double horizontal = std::abs(std::cos(radians));
    double vertical = std::abs(std::sin(radians));
    if (!alongWidth)
        std::swap(horizontal, vertical);
    const double tiny = 1e-9;
    double longest = std::numeric_limits<int>::max();
    if (horizontal > tiny)
        longest = std::min(longest, page.width() / horizontal + tiny);
    if (vertical > tiny)
        longest = std::min(longest, page.height() / vertical + tiny);
    return int(longest);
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

QSize MagneticSnapping::fitTypedSize(const QSize &requested, const QRectF &page, int rotation,
                                     const QSizeF &minimum, int fixedWidth, int fixedHeight, QPointF &centre)
{
    if (fixedWidth > 0)
        fixedWidth = std::min(fixedWidth, longestInPage(page, rotation, true));
    if (fixedHeight > 0)
        fixedHeight = std::min(fixedHeight, longestInPage(page, rotation, false));
    QSize size = limitSizeInBox(requested, page, rotation, fixedWidth, fixedHeight);
    // Away from the quarter turns a thick rectangle may still overflow: the
    // whole rectangle then shrinks until its turned outline fits.
    const QTransform turn = QTransform().rotate(rotation);
    const QRectF outline = turn.mapRect(QRectF(QPointF(0, 0), QSizeF(size)));
    if (outline.width() > page.width() || outline.height() > page.height()) {
        const double scale = std::min(page.width() / outline.width(), page.height() / outline.height());
        size = QSize(int(size.width() * scale), int(size.height() * scale));
    }
    size = size.expandedTo(QSize(int(std::ceil(minimum.width())), int(std::ceil(minimum.height()))));
    QRectF turned = turn.mapRect(QRectF(QPointF(0, 0), QSizeF(size)));
    turned.moveCenter(centre);
    clampGroup(turned, page, centre);
    return size;
}
