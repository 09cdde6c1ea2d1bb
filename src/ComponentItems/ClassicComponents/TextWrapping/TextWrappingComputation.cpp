/*
 * Works out which parts of a text's area other components leave free, as strips with left and
 * right floats. computeShapes makes a polygon of each visible wrapper, maps it into the frame of
 * each text and hands the pixel regions to buildWrapShapes. That function cuts the frame into
 * rows, gets the floats of a row from rowFloats and joins rows into strips. Polygons and frames
 * are centred on their own component, so sizes must go through wrapTextFrame.
 */
#include "TextWrappingComputation.h"

#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingProperties.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QRegion>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace {

const int WRAP_ROW_HEIGHT = 10;
// Room between the two floats of a row that has no free part.
const int BLOCKED_ROW_GAP = 2;

// A span of columns of a row, both ends included.
struct WrapSpan
{
    int start;
    int end;
};

// Adds the span to the disjoint spans, merging it with every span it
// overlaps or touches.
void addSpan(QList<WrapSpan> *spans, WrapSpan span)
{
    // Going backwards keeps the indexes still to be visited valid after a removal. One pass is
    // enough because the stored spans neither overlap nor touch each other; 5..9 added to 0..4
    // gives 0..9.
    for (int i = spans->size() - 1; i >= 0; --i) {
        const WrapSpan &other = spans->at(i);
        if (other.start <= span.end + 1 && span.start <= other.end + 1) {
            span.start = std::min(span.start, other.start);
            span.end = std::max(span.end, other.end);
            spans->removeAt(i);
        }
    }
    spans->append(span);
}

// The floats of one row: a left and a right rectangle, each possibly null.
struct RowFloats
{
    QRect left;
    QRect right;
};

// The columns a region covers in a row, ends included, as the bounding
// rectangle of the polygons' intersection gives them: a polygon reaches one
// past the last pixel it covers. False when the region misses the row.
bool rowSpan(const QRegion &region, const QRect &row, WrapSpan *span)
{
    bool found = false;
    for (const QRect &rect : region) {
        // QRegion yields its rectangles ordered by their top edge, so no later one can reach this
        // row.
        if (rect.top() > row.bottom())
            break;
        if (rect.bottom() < row.top() || rect.right() < row.left() || rect.left() > row.right())
            continue;
        const int start = std::max(rect.left(), row.left());
        const int end = std::min(rect.right(), row.right()) + 1;
        if (!found) {
            *span = {start, end};
            found = true;
        } else {
            // Only the outermost columns are kept, so a gap inside one region counts as covered:
            // pieces at 0..9 and 30..39 give the span 0..40.
            span->start = std::min(span->start, start);
            span->end = std::max(span->end, end);
        }
    }
    return found;
}

// Takes the gaps between the covered spans as free parts and makes floats of what lies outside the
// widest. In a frame of -99..100, an area over -20..19 gives the span -20..20 and the free parts
// -99..-20 and 20..100. The second is wider, 80 against 79, so the row gets a single left float
// over -99..20, 120 pixels wide.
RowFloats rowFloats(const QRect &frame, const QRect &row, const QList<QRegion> &areas)
{
    QList<WrapSpan> spans;
    for (const QRegion &area : areas) {
        WrapSpan span;
        if (rowSpan(area, row, &span))
            addSpan(&spans, span);
    }
    std::sort(spans.begin(), spans.end(),
              [](const WrapSpan &a, const WrapSpan &b) { return a.start < b.start; });

    QList<WrapSpan> free;
    bool blocked = false;
    if (spans.isEmpty()) {
        free.append({frame.left(), frame.right()});
    } else {
        int cursor = frame.left();
        for (int i = 0; i < spans.size(); ++i) {
            const WrapSpan &span = spans.at(i);
            // Spans are clipped to the row, so only the first can start at the left edge, and then
            // no free part comes before it.
            if (i == 0 && span.start <= cursor) {
                cursor = span.end;
                if (span.end >= frame.right()) {
                    blocked = true;
                    break;
                }
                continue;
            }
            free.append({cursor, span.start});
            cursor = span.end;
        }
        if (!blocked && cursor < frame.right())
            free.append({cursor, frame.right()});
    }

    RowFloats floats;
    if (free.isEmpty()) {
        const int centre = row.center().x();
        floats.left = QRect(row.topLeft(), QPoint(centre - BLOCKED_ROW_GAP, row.bottom()));
        floats.right = QRect(QPoint(centre + BLOCKED_ROW_GAP, row.top()), row.bottomRight());
        return floats;
    }
    // Text flows only in the widest free part; an empty part is never taken.
    int g = 0;
    int h = 0;
    for (const WrapSpan &part : free) {
        // The comparison is strict, so of two equally wide parts the left one wins.
        if (part.end - part.start > h - g) {
            g = part.start;
            h = part.end;
        }
    }
    if (g == frame.left() && h == frame.right())
        return floats;
    if (g == frame.left()) {
        floats.right = QRect(QPoint(h, row.top()), row.bottomRight());
    } else if (h != frame.right()) {
        floats.left = QRect(row.topLeft(), QPoint(g, row.bottom()));
        floats.right = QRect(QPoint(h, row.top()), row.bottomRight());
    } else {
        floats.left = QRect(row.topLeft(), QPoint(g, row.bottom()));
    }
    return floats;
}

// A float rectangle as stored in a strip: one pixel higher than its row.
QRect stripRect(QRect rect)
{
    rect.setHeight(rect.height() + 1);
    return rect;
}

// Left floats are stored relative to the strip's top left corner at once. Right floats stay in
// frame coordinates, because their shift depends on the strip's final rightWidth; buildWrapShapes
// moves them at its end.
void startStrip(TextWrappingShape *strip, const QRect &frame, int y, const RowFloats &floats)
{
    *strip = TextWrappingShape();
    strip->top = y;
    strip->size = QSize(frame.width(), WRAP_ROW_HEIGHT);
    strip->leftWidth = floats.left.isNull() ? 0 : floats.left.width();
    strip->rightWidth = floats.right.isNull() ? 0 : floats.right.width();
    if (!floats.left.isNull())
        strip->leftRects.append(stripRect(floats.left.translated(-floats.left.left(), -floats.left.top())));
    if (!floats.right.isNull())
        strip->rightRects.append(stripRect(floats.right));
}

} // namespace

TextWrappingComputation::TextWrappingComputation(TextWrappingShapeMaps *maps, Project *project,
                                                 const ScreenResponsive &screen)
    : mMaps(maps), mProject(project), mScreen(screen)
{}

DataResponsiveComp *TextWrappingComputation::recordOf(DataItemBase *component) const
{
    return component ? dynamic_cast<DataResponsiveComp *>(component->responsiveData(ScreenKey(mScreen)))
                     : nullptr;
}

// Gives one target per text, in the order of the texts; a text without a record still keeps its
// place in the list.
void TextWrappingComputation::computeShapes(const QList<DataItemBase *> &wrappers,
                                            const QList<DataItemBase *> &texts,
                                            QList<TextWrappingTarget> *targets)
{
    if (!targets)
        return;
    targets->clear();
    QList<TextWrappingObstacle> obstacles;
    for (DataItemBase *wrapper : wrappers) {
        DataResponsiveComp *record = recordOf(wrapper);
        if (!record || !record->isVisible())
            continue;
        TextWrappingObstacle obstacle;
        obstacle.centre = record->geometry().pos();
        obstacle.rotation = record->geometry().rotation();
        obstacle.polygon = obstaclePolygon(wrapper, wrapTextFrame(record->geometry().size()), record);
        obstacles.append(obstacle);
    }

    for (DataItemBase *text : texts) {
        TextWrappingTarget target;
        target.component = text;
        if (DataResponsiveComp *record = recordOf(text)) {
            target.size = record->geometry().size();
            target.centre = record->geometry().pos();
            target.rotation = record->geometry().rotation();
        }
        targets->append(target);
    }

    // Each obstacle's pixels in its own frame, for the common case of a text
    // and an obstacle that are both upright: moving the pixels is then the
    // same as moving the polygon.
    QList<QRegion> uprightAreas;
    // A turned obstacle gets an empty region as a placeholder, so that both lists share the same
    // index.
    for (const TextWrappingObstacle &obstacle : obstacles)
        uprightAreas.append(obstacle.rotation == 0 ? QRegion(obstacle.polygon) : QRegion());

    for (TextWrappingTarget &target : *targets) {
        const QRect frame = wrapTextFrame(target.size);
        QList<QRegion> kept;
        for (int i = 0; i < obstacles.size(); ++i) {
            const TextWrappingObstacle &obstacle = obstacles.at(i);
            if (obstacle.polygon.isEmpty())
                continue;
            const QPointF shift = obstacle.centre - target.centre;
            QRegion inText;
            if (obstacle.rotation == 0 && target.rotation == 0) {
                // The polygon's points are whole, so rounding each moved point
                // moves them all by the rounded shift.
                const QPoint moved(qFloor(shift.x() + 0.5), qFloor(shift.y() + 0.5));
                if (!obstacle.polygon.boundingRect().translated(moved).intersects(frame.adjusted(0, 0, 1, 1)))
                    continue;
                inText = uprightAreas.at(i).translated(moved);
            } else {
                const QPolygon turned = QTransform().rotate(obstacle.rotation).map(obstacle.polygon);
                // QTransform applies the operation added last first: the points are moved by the
                // shift, then turned back by the text's rotation. For a text turned by 90 degrees,
                // a shift of (100, 0) ends at (0, -100) in its frame.
                const QPolygon mapped =
                    QTransform().rotate(-target.rotation).translate(shift.x(), shift.y()).map(turned);
                if (!mapped.boundingRect().intersects(frame.adjusted(0, 0, 1, 1)))
                    continue;
                inText = QRegion(mapped);
            }
            inText &= frame;
            if (!inText.isEmpty())
                kept.append(inText);
        }
        // Only neighbours in the list are merged, and only when they meet.
        QList<QRegion> merged;
        QRegion running;
        for (const QRegion &area : kept) {
            // Joining matters because rowSpan bridges the gaps inside one region. If only the
            // first and third of three areas meet, the second closes the first and all three stay
            // separate.
            if (!running.isEmpty() && running.intersects(area)) {
                running = running.united(area);
                continue;
            }
            if (!running.isEmpty())
                merged.append(running);
            running = area;
        }
        if (!running.isEmpty())
            merged.append(running);
        buildWrapShapes(&target, merged);
    }
}

// An empty polygon means that texts ignore the wrapper. A positive margin widens the box on every
// side: -49..50 with a margin of 10 covers -59..60. WRAPPING_ALPHA on anything but an image also
// gives this rectangle.
QPolygon TextWrappingComputation::obstaclePolygon(DataItemBase *wrapper, const QRect &box,
                                                  DataResponsiveComp *record)
{
    if (!wrapper || !record)
        return QPolygon();
    const int mode = wrapper->textWrapping().typeWrap();
    if (mode == TextWrappingProperties::WRAPPING_NONE)
        return QPolygon();
    const int margin = record->textWrap().margin();
    if (mode == TextWrappingProperties::WRAPPING_ALPHA && dynamic_cast<DataItemImage *>(wrapper))
        return pictureOutline(wrapper, box, margin);
    return QPolygon(box.adjusted(-margin, -margin, margin, margin));
}

QPolygon TextWrappingComputation::pictureOutline(DataItemBase *wrapper, const QRect &box, int margin)
{
    auto *image = dynamic_cast<DataItemImage *>(wrapper);
    if (!image || !mMaps || !mProject || !mProject->resourcesHandler())
        return QPolygon();
    const QString path = mProject->resourcesHandler()->resourceRefOf(image->image()).localFilePath();
    const WrapOutline &outline = mMaps->outlineForFile(path);
    // A picture without an outline keeps no text away; its rectangle is not used instead.
    if (outline.polygon().isEmpty())
        return QPolygon();
    const ImageDisplayProperties &display = image->image().display();
    ImageDisplayGeometry geometry;
    display.computeDisplay(box.size(), ImageUtils::imageSize(path), &geometry);
    // A stretched picture fills the whole box; no other placement is made for it.
    const QSize displayed =
        display.displayType() == ImageDisplayProperties::STRETCH ? box.size() : geometry.scaledSize;
    return outline.placeInBox(box, displayed, display, margin);
}

// Centred on the origin, so that rotations turn about the component's centre. An even size has its
// extra pixel at the right and bottom: 200 by 100 gives -99..100 and -49..50.
QRect wrapTextFrame(const QSize &size)
{
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(QPoint(0, 0));
    return frame;
}

void buildWrapShapes(TextWrappingTarget *target, const QList<QPolygon> &polygons)
{
    QList<QRegion> areas;
    for (const QPolygon &polygon : polygons)
        areas.append(QRegion(polygon));
    buildWrapShapes(target, areas);
}

// The target's shape list must be empty on entry, since the last loop moves the right rectangles
// of every shape in it.
void buildWrapShapes(TextWrappingTarget *target, const QList<QRegion> &areas)
{
    if (!target)
        return;
    const QRect frame = wrapTextFrame(target->size);
    TextWrappingShape strip;
    for (int y = frame.top(); y < frame.bottom(); y += WRAP_ROW_HEIGHT) {
        const QRect row(frame.left(), y, frame.width(), WRAP_ROW_HEIGHT);
        const RowFloats floats = rowFloats(frame, row, areas);
        if (strip.isValid()) {
            const int left = std::max(strip.leftWidth, floats.left.isNull() ? 0 : floats.left.width());
            const int right = std::max(strip.rightWidth, floats.right.isNull() ? 0 : floats.right.width());
            // The strip grows while its widest floats fit side by side. In a frame 200 wide, a
            // strip with a left float of 120 takes in a row with a right float of 80, but one of
            // 90 makes 210 and starts a new strip.
            if (left + right <= frame.width()) {
                strip.size.rheight() += WRAP_ROW_HEIGHT;
                strip.leftWidth = left;
                strip.rightWidth = right;
                if (!floats.left.isNull())
                    strip.leftRects.append(
                        stripRect(floats.left.translated(-floats.left.left(), -strip.top)));
                if (!floats.right.isNull())
                    strip.rightRects.append(stripRect(floats.right));
                continue;
            }
            target->shapes.append(strip);
        }
        startStrip(&strip, frame, y, floats);
    }
    // Only the last strip can lack floats, since a strip without floats accepts every row and is
    // not closed above. A text that nothing reaches thus gets no shapes.
    if (strip.isValid() && (!strip.leftRects.isEmpty() || !strip.rightRects.isEmpty()))
        target->shapes.append(strip);
    for (TextWrappingShape &shape : target->shapes) {
        // Changes frame coordinates into ones relative to the strip's right float. In a frame 200
        // wide, the rectangle 20..100 with a rightWidth of 81 moves by 81 - 100 = -19, to 1..81.
        for (QRect &rect : shape.rightRects)
            rect.translate(shape.rightWidth - frame.width() / 2, -shape.top);
    }
}
