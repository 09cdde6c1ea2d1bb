/*
 * Fits positions and turned rectangles into a page using plain geometry, without stored state.
 * fitSize() combines the other steps: it caps the fixed dimension, limits the size, shrinks what
 * still overflows, applies the minimum and finally shifts the centre through clampGroup().
 */
#include "PageBounds.h"

#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The longest segment turned by rotation (along the width, or along the
// height) that the page holds.
int longestInPage(const QRectF &page, int rotation, bool alongWidth)
{
    // A segment of length L spans L*|cos| across and L*|sin| down, and the tighter limit wins. On
    // a 1000 x 600 page at 90 degrees, the width may reach 600 and the height 1000.
    const double radians = qDegreesToRadians(double(rotation));
    double horizontal = std::abs(std::cos(radians));
    double vertical = std::abs(std::sin(radians));
    if (!alongWidth)
        std::swap(horizontal, vertical);
    // Guards against dividing by a near-zero cosine or sine, and keeps a quotient just under a
    // whole number from losing a pixel when truncated.
    const double tiny = 1e-9;
    double longest = std::numeric_limits<int>::max();
    if (horizontal > tiny)
        longest = std::min(longest, page.width() / horizontal + tiny);
    if (vertical > tiny)
        longest = std::min(longest, page.height() / vertical + tiny);
    return int(longest);
}

} // namespace

void PageBounds::clampGroup(const QRectF &group, const QRectF &bounds, QPointF &centre)
{
    // Every correction is taken from the centre passed in, so that the right
    // and bottom edges win over the left and top ones.
    const QPointF c = centre;
    // The centre keeps its offset from the group's edge. A group from -10 to 110 around 50, in
    // bounds 0 to 100, first gets centre 60, then 40 from the right edge, so it ends at 100.
    if (group.top() < bounds.top())
        centre.setY(bounds.top() + c.y() - group.top());
    if (group.left() < bounds.left())
        centre.setX(bounds.left() + c.x() - group.left());
    if (group.right() > bounds.right())
        centre.setX(bounds.right() - (group.right() - c.x()));
    if (group.bottom() > bounds.bottom())
        centre.setY(bounds.bottom() - (group.bottom() - c.y()));
}

void PageBounds::clampValue(const QRectF &page, int orientation, QPointF &value)
{
    // 2 is the value of DataMagneticGuide::HORIZONTAL, whose position is a y.
    if (orientation == 2)
        value.setY(qBound(page.top(), value.y(), page.bottom()));
    else
        value.setX(qBound(page.left(), value.x(), page.right()));
}

QSize PageBounds::largestSizeInBox(const QRectF &box, int rotation, int fixedWidth, int fixedHeight)
{
    int b = fixedWidth;
    int c = fixedHeight;
    // With nothing fixed the arguments come back unchanged, and limitSizeInBox() reads a negative
    // one as "no limit" but 0 as a limit of 0.
    if (b <= 0 && c <= 0)
        return QSize(b, c);
    const double m = std::max(box.width(), box.height());
    // The probe is a band as thick as the fixed dimension, height first if both are given, and
    // long enough to cross the box at any angle.
    const QRectF probe = c > 0 ? QRectF(-m, -c / 2.0, 2 * m, c) : QRectF(-b / 2.0, -m, b, 2 * m);
    QTransform toBox;
    toBox.translate(box.center().x(), box.center().y());
    toBox.rotate(rotation);
    const QPolygonF inside = toBox.map(QPolygonF(probe)).intersected(QPolygonF(box));
    if (inside.isEmpty())
        return QSize(0, 0);
    // The clipped band's vertex nearest the centre limits a centred rectangle. For a 1000 x 600
    // box, height 200 and 90 degrees, the vertices lie at (±100, ±300); turned back, x is ±300, so
    // the result is 600 x 200.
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
    // Taken from the same vertex, so a fixed height the box cannot hold drops too: 800 in an
    // unturned 1000 x 600 box becomes 600.
    if (b > 0)
        c = int(std::abs(2 * local.y()) + noise);
    return QSize(b, c);
}

QSize PageBounds::limitSizeInBox(const QSize &size, const QRectF &box, int rotation, int fixedWidth,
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

QSize PageBounds::fitSize(const QSize &requested, const QRectF &page, int rotation, const QSizeF &minimum,
                          int fixedWidth, int fixedHeight, QPointF &centre)
{
    // largestSizeInBox() returns a lone fixed width unreduced, so it must be capped beforehand.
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
        // One factor for both sides keeps the proportions up to truncation: 400 x 400 at 45
        // degrees has an outline of about 566, so a 500 x 500 page gives 353 x 353.
        const double scale = std::min(page.width() / outline.width(), page.height() / outline.height());
        size = QSize(int(size.width() * scale), int(size.height() * scale));
    }
    // Applied after the shrinking, so the minimum wins even over the page size; fractions round up
    // to stay at or above it.
    size = size.expandedTo(QSize(int(std::ceil(minimum.width())), int(std::ceil(minimum.height()))));
    QRectF turned = turn.mapRect(QRectF(QPointF(0, 0), QSizeF(size)));
    turned.moveCenter(centre);
    clampGroup(turned, page, centre);
    return size;
}
