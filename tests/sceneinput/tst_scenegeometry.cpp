/*
 * Checks the arithmetic behind dragging, snapping, resizing and typing a size, by direct calls on
 * points, rectangles and polygons. Most tests are tables: QTest runs the slot ending in _data
 * first, then runs the slot of the same name once per row. Several functions under test take a
 * centre or point by reference and move it, so the tests look at that variable afterwards and not
 * only at a return value. Resize and clipping results are QRectF values whose topLeft holds the
 * centre of the item, not a corner. The tests share no state; the helpers at the top only build
 * input and compare with a tolerance.
 */
#include "DatasMultiPart/PageBounds.h"
#include "EditorPixel/InspectorSizeChange.h"
#include "EditorPixel/ItemAnchorHelper.h"
#include "EditorPixel/MagneticLines.h"
#include "EditorPixel/MagneticSnapping.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/PageItemResizeState.h"
#include "EditorTestMain.h"
#include "LogCapture.h"

#include <QPolygonF>
#include <QTransform>

// QTest keeps each table cell as a QVariant-compatible value, so an enum used as a column type has
// to be known to the meta-type system; the cursor column of handleCursor_data relies on this.
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

// The corners (clockwise from the top-left, closed) of a rectangle of size
// turned by rotation about its centre placed at centre.
QPolygonF turnedRect(const QPointF &centre, const QSizeF &size, double rotation)
{
    // QTransform applies the call made last to a point first: the rectangle, built around the
    // origin, is turned there and then moved to centre. With the two calls swapped, the offset
    // itself would be turned and the centre would land elsewhere.
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(rotation);
    return transform.map(QPolygonF(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size)));
}

// The tolerance is absolute and applies to each axis on its own, so it also works near zero, where
// a relative comparison would be too strict. It absorbs the rounding left by sine and cosine.
bool nearlyEqual(const QPointF &a, const QPointF &b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// The offset is the value minus the centre of the item, so a snap puts the centre at line position
// minus offset. For an edge at 102.4 with the centre at 152.4 the offset is -50, and a line at 100
// gives 100 + 50 = 150.
SnapCandidate candidate(int orientation, double value, double offset)
{
    SnapCandidate c;
    c.orientation = orientation;
    c.value = value;
    c.offset = offset;
    return c;
}

} // namespace

// Magnetic lines, snapping and page bounds, resize handles and the page
// clipping of a resize, typed sizes.
class TestSceneGeometry : public QObject
{
    Q_OBJECT

private slots:
    // Ties are where rounding rules part: floor(v + 0.5) would turn -2.5 into -2, while the table
    // demands -3, the mirror image of 2.5 becoming 3.
    void lineRoundsHalfAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("position");
        QTest::newRow("2.5 goes up") << 2.5 << 3;
        QTest::newRow("-2.5 goes down") << -2.5 << -3;
        QTest::newRow("2.49 goes down") << 2.49 << 2;
    }
    void lineRoundsHalfAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(int, position);
        QCOMPARE(MagneticLine(MagneticLine::KIND_GUIDE, MagneticLine::VERTICAL, value).position, position);
    }

    void pageLines()
    {
        // The odd width is deliberate input for the centre line: 961 / 2 is 480.5, and the
        // expected 480 shows that the half is dropped here, although a MagneticLine built from
        // 480.5 would round up to 481. The order of the list matters too, with the bottom edge at
        // index 1 and the page centre last.
        const QList<MagneticLine> lines = MagneticLines::pageLines(961, 700);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.last().kind, int(MagneticLine::KIND_PAGE_CENTRE));
        QCOMPARE(lines.last().position, 480);
        QCOMPARE(lines.at(1).orientation, int(MagneticLine::HORIZONTAL));
        QCOMPARE(lines.at(1).position, 700);
    }

    // A left edge d page pixels right of a vertical line at x = 100, the
    // item 100 wide centred 50 pixels right of its edge.
    void snapThreshold_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("snaps");
        // The limit is 5 / zoom page pixels and is exclusive: at zoom 2 it is 2.5, so 2.4 snaps on
        // either side of the line while 2.5 does not; at zoom 0.5 it grows to 10, so 9.9 still
        // snaps.
        QTest::newRow("zoom 2: 2.4 page pixels snap") << 2.0 << 2.4 << true;
        QTest::newRow("zoom 2: exactly 2.5 does not") << 2.0 << 2.5 << false;
        QTest::newRow("zoom 2: 2.4 on the other side snap") << 2.0 << -2.4 << true;
        QTest::newRow("zoom 2: 3 page pixels do not") << 2.0 << 3.0 << false;
        QTest::newRow("zoom 1: 4.9 snap") << 1.0 << 4.9 << true;
        QTest::newRow("zoom 1: exactly 5 does not") << 1.0 << 5.0 << false;
        QTest::newRow("zoom 0.5: 9.9 snap") << 0.5 << 9.9 << true;
    }
    void snapThreshold()
    {
        QFETCH(double, zoom);
        QFETCH(double, distance);
        QFETCH(bool, snaps);
        MagneticLines lines;
        lines.setStaticLines({MagneticLine(MagneticLine::KIND_GUIDE, MagneticLine::VERTICAL, 100)});
        // The boundary rows use 2.5 and 5, which a double holds exactly, so left - 100 gives the
        // limit itself and the exclusive comparison is tested without rounding noise.
        const double left = 100 + distance;
        QPointF centre(left + 50, 300);
        const bool snapped = lines.snapCentre({candidate(2, left, -50)}, 5 / zoom, centre);
        QCOMPARE(snapped, snaps);
        // A failed snap must leave the centre untouched. A successful one moves x alone, as there
        // is neither a horizontal line nor a candidate for y.
        QCOMPARE(centre, snapped ? QPointF(150, 300) : QPointF(left + 50, 300));
    }

    // Lines at 100 and 300; the item 196 wide has its left edge 3 pixels
    // from the first, its right edge 2 from the second (zoom 1).
    void nearestLineWins_data()
    {
        QTest::addColumn<QList<int>>("staticPositions");
        QTest::addColumn<QList<int>>("itemPositions");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("expectedCentreX");
        // With left at 103 the right edge is at 103 + 196 = 299, nearer to 300 than the left edge
        // is to 100, so the centre moves from 201 to 202.
        QTest::newRow("right edge 2 pixels away beats left edge 3 away")
            << QList<int>{100} << QList<int>{300} << 103.0 << 202.0;
        // With left at 102 both edges are 2 pixels from a line and the centre is 200. Taking the
        // line at 100 gives 198, taking the one at 300 would give 202, so the expected x tells
        // which line won.
        QTest::newRow("equal distances: the static line wins over the item line")
            << QList<int>{100} << QList<int>{300} << 102.0 << 198.0;
        QTest::newRow("equal distances among static lines: the earlier one wins")
            << QList<int>{100, 300} << QList<int>{} << 102.0 << 198.0;
    }
    void nearestLineWins()
    {
        QFETCH(QList<int>, staticPositions);
        QFETCH(QList<int>, itemPositions);
        QFETCH(double, left);
        QFETCH(double, expectedCentreX);
        // Every line gets the same kind and orientation, so which list a line is in, and its place
        // there, are all that can decide a tie.
        auto toLines = [](const QList<int> &positions) {
            QList<MagneticLine> lines;
            for (int position : positions)
                lines << MagneticLine(MagneticLine::KIND_ITEM_EDGE, MagneticLine::VERTICAL, position);
            return lines;
        };
        MagneticLines lines;
        lines.setStaticLines(toLines(staticPositions));
        lines.setItemLines(toLines(itemPositions));
        const QRectF rect(left, 0, 196, 50);
        QPointF centre = rect.center();
        // The rectangle serves as its own group and has no content, so the candidates are its
        // edges and centre. The return value is not needed, since the position of the centre shows
        // which line was taken.
        lines.snapCentre(MagneticSnapping::candidatesOf(rect, rect, QRectF(), nullptr), 5, centre);
        QCOMPARE(centre.x(), expectedCentreX);
        QCOMPARE(centre.y(), 25.0);
    }

    void snapPoint_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");
        // Each axis is handled on its own with a tolerance of 2.5: (102, 198) is 2 away from both
        // lines and moves to (100, 200), while (98, 150) is 50 away from the horizontal line and
        // changes only in x.
        QTest::newRow("both axes snap") << QPointF(102, 198) << QPointF(100, 200);
        QTest::newRow("only x is near") << QPointF(98, 150) << QPointF(100, 150);
        QTest::newRow("nothing near") << QPointF(150, 150) << QPointF(150, 150);
    }
    void snapPoint()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);
        MagneticLines lines;
        lines.setStaticLines({MagneticLine(MagneticLine::KIND_GUIDE, MagneticLine::VERTICAL, 100),
                              MagneticLine(MagneticLine::KIND_GUIDE, MagneticLine::HORIZONTAL, 200)});
        // The point is changed in place; QFETCH made a local copy, so the table row itself stays
        // as it was.
        lines.snapPointTo(2.5, point);
        QCOMPARE(point, expected);
    }

    void candidates_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("group");
        QTest::addColumn<QRectF>("content");
        QTest::addColumn<QList<double>>("expectedValues");
        QTest::addColumn<QList<double>>("expectedOffsets");
        // Values come from the group but offsets are measured from the centre of the dragged
        // rectangle, (50, 25). The right edge of the group at 300 gives 300 - 50 = 250 and its
        // middle at 150 gives 100, so snapping the group still yields a centre for the one item.
        QTest::newRow("a group snaps by its outer edges and centre")
            << QRectF(0, 0, 100, 50) << QRectF(0, 0, 300, 200) << QRectF()
            << QList<double>{0, 300, 0, 200, 150, 100} << QList<double>{-50, 250, -25, 175, 100, 75};
        // The content shares top 0 and bottom 50 with the rectangle, so it adds only its left edge
        // 10 and right edge 90, with offsets 10 - 50 = -40 and 90 - 50 = 40. They stand after the
        // four outer edges and before the two centre values.
        QTest::newRow("content edges equal to the rectangle's are skipped")
            << QRectF(0, 0, 100, 50) << QRectF(0, 0, 100, 50) << QRectF(10, 0, 80, 50)
            << QList<double>{0, 100, 0, 50, 10, 90, 50, 25} << QList<double>{-50, 50, -25, 25, -40, 40, 0, 0};
    }
    void candidates()
    {
        QFETCH(QRectF, rect);
        QFETCH(QRectF, group);
        QFETCH(QRectF, content);
        QFETCH(QList<double>, expectedValues);
        QFETCH(QList<double>, expectedOffsets);
        // The lists are compared element by element, so the order of the candidates is part of
        // what is checked: left, right, top, bottom, then content edges, then centre x and centre
        // y.
        const QList<SnapCandidate> candidates = MagneticSnapping::candidatesOf(rect, group, content, nullptr);
        QList<double> values;
        QList<double> offsets;
        for (const SnapCandidate &c : candidates) {
            values << c.value;
            offsets << c.offset;
        }
        QCOMPARE(values, expectedValues);
        QCOMPARE(offsets, expectedOffsets);
    }

    void contentEqualToRectCountsAsNull()
    {
        // Only a rectangle equal in every part is dropped; a content differing by one pixel in
        // height comes back unchanged.
        QVERIFY(MagneticLines::distinctContent(QRectF(1, 2, 3, 4), QRectF(1, 2, 3, 4)).isNull());
        QCOMPARE(MagneticLines::distinctContent(QRectF(1, 2, 3, 5), QRectF(1, 2, 3, 4)), QRectF(1, 2, 3, 5));
        // The content reaches from 10 to 90 across, so its left edge gives the first line at 10;
        // the centre line of the item closes the list.
        const QList<MagneticLine> lines =
            MagneticLines::linesOfItem(QRectF(0, 0, 100, 50), QRectF(10, 0, 80, 50));
        QCOMPARE(lines.first().kind, int(MagneticLine::KIND_CONTENT_EDGE));
        QCOMPARE(lines.first().position, 10);
        QCOMPARE(lines.last().kind, int(MagneticLine::KIND_ITEM_CENTRE));
    }

    // A dragged group whose rectangle is given around the centre (400, 300),
    // on a page 960 × 1000.
    void groupClamp_data()
    {
        QTest::addColumn<QRectF>("group");
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<QPointF>("expected");
        const QRectF page(0, 0, 960, 1000);
        QTest::newRow("inside stays") << QRectF(300, 250, 200, 100) << page << QPointF(400, 300);
        // The right edge is at 1100, which is 140 past 960, and the same shift is applied to the
        // centre: 400 - 140 = 260.
        QTest::newRow("past the right edge stops on it")
            << QRectF(900, 250, 200, 100) << page << QPointF(260, 300);
        QTest::newRow("past the left and top edges")
            << QRectF(-50, -20, 200, 100) << page << QPointF(450, 320);
        // A group from -100 to 1100 cannot satisfy both sides, and the right and bottom limits
        // prevail: x shifts by 960 - 1100 = -140 and y by 1000 - 1100 = -100, leaving the left and
        // top outside the page.
        QTest::newRow("larger than the page ends on the right and bottom")
            << QRectF(-100, -100, 1200, 1200) << page << QPointF(260, 200);
        QTest::newRow("a full-width banner allows 100 beyond each side")
            << QRectF(800, 250, 200, 100) << QRectF(-100, 0, 1160, 1000) << QPointF(400, 300);
        // The bounds run from -100 to 1060, so the right edge at 1200 is moved back by 140, not by
        // the 240 that the plain page width would ask for.
        QTest::newRow("a full-width banner past the extended edge")
            << QRectF(1000, 250, 200, 100) << QRectF(-100, 0, 1160, 1000) << QPointF(260, 300);
    }
    void groupClamp()
    {
        QFETCH(QRectF, group);
        QFETCH(QRectF, bounds);
        QFETCH(QPointF, expected);
        // The centre need not be the middle of the group: it is a point carried along with it, and
        // the clamp adds to it whatever shift the group needs.
        QPointF centre(400, 300);
        PageBounds::clampGroup(group, bounds, centre);
        QCOMPARE(centre, expected);
    }

    void typedPositionClamp_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPointF>("value");
        QTest::addColumn<QPointF>("expected");
        // Orientation 2 limits y alone and orientation 1 limits x alone, which is why 5000 and -5
        // survive on the other axis. The numbers read differently for a MagneticLine, where
        // orientation 2 is a vertical line with an x position.
        QTest::newRow("horizontal: below the page bottom") << 2 << QPointF(5000, 1200) << QPointF(5000, 1000);
        QTest::newRow("horizontal: above the top") << 2 << QPointF(0, -3) << QPointF(0, 0);
        QTest::newRow("vertical: right of the page") << 1 << QPointF(2000, -5) << QPointF(960, -5);
        QTest::newRow("inside unchanged") << 1 << QPointF(300, 40) << QPointF(300, 40);
    }
    void typedPositionClamp()
    {
        QFETCH(QPointF, value);
        QFETCH(int, orientation);
        QFETCH(QPointF, expected);
        PageBounds::clampValue(QRectF(0, 0, 960, 1000), orientation, value);
        QCOMPARE(value, expected);
    }

    void largestSizeInBox_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<int>("fixedWidth");
        QTest::addColumn<int>("fixedHeight");
        QTest::addColumn<QSize>("expected");
        // A dimension given as -1 is free and grows to fill the box, while the other is kept at
        // its fixed value as long as that fits.
        QTest::newRow("fixed height: the box width")
            << QRectF(0, 0, 300, 800) << 0 << -1 << 260 << QSize(300, 260);
        // A fixed dimension is still cut to the box, here from 260 to 200.
        QTest::newRow("fixed height taller than the box")
            << QRectF(0, 0, 300, 200) << 0 << -1 << 260 << QSize(300, 200);
        QTest::newRow("fixed width: the box height")
            << QRectF(0, 0, 300, 800) << 0 << 200 << -1 << QSize(200, 800);
        // At 90 degrees the sides of the box swap roles: the free width takes the box height of
        // 800, and the fixed height of 260 is checked against the box width of 300.
        QTest::newRow("quarter turn: the width runs along the box height")
            << QRectF(0, 0, 300, 800) << 90 << -1 << 260 << QSize(800, 260);
    }
    void largestSizeInBox()
    {
        QFETCH(QRectF, box);
        QFETCH(int, rotation);
        QFETCH(int, fixedWidth);
        QFETCH(int, fixedHeight);
        QFETCH(QSize, expected);
        QCOMPARE(PageBounds::largestSizeInBox(box, rotation, fixedWidth, fixedHeight), expected);
    }

    // A 300 × 200 component: which dimension the page limit keeps as typed.
    void typedSizeFixedDimension_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedHeight");
        QTest::newRow("width typed: the height is fixed") << QSize(400, 200) << -1 << 200;
        // The width changes by 100 and the height by 60, so the height is kept at 260 and the
        // width is left free as -1.
        QTest::newRow("400 x 260: the smaller change, the height, is fixed") << QSize(400, 260) << -1 << 260;
        // Both dimensions change by 100; the tie goes to the height, so the test for the width
        // must be a strict one.
        QTest::newRow("equal changes fix the height") << QSize(400, 300) << -1 << 300;
        QTest::newRow("a smaller width change fixes the width") << QSize(320, 400) << 320 << -1;
        QTest::newRow("unchanged: both fixed") << QSize(300, 200) << 300 << 200;
    }
    void typedSizeFixedDimension()
    {
        QFETCH(QSize, requested);
        QFETCH(int, expectedWidth);
        QFETCH(int, expectedHeight);
        // Both start at 0, a value no row expects, so an output that was never written would fail
        // the comparison.
        int fixedWidth = 0;
        int fixedHeight = 0;
        InspectorSizeChange::fixedDimensions(QSize(300, 200), requested, fixedWidth, fixedHeight);
        QCOMPARE(fixedWidth, expectedWidth);
        QCOMPARE(fixedHeight, expectedHeight);
    }

    // A size typed for a 300 x 200 component on a page of 960 x 1000 is
    // taken as typed wherever a handle drag could reach it: the component
    // keeps its centre, or moves just enough to stay on the page; only what
    // the page cannot hold is cut.
    void typedSizeFitsThePage_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QPointF>("expectedCentre");
        QTest::newRow("unrotated, far from the edges")
            << QPointF(480, 400) << 0 << QSize(400, 260) << QSize(400, 260) << QPointF(480, 400);
        QTest::newRow("turned by 30")
            << QPointF(480, 400) << 30 << QSize(400, 260) << QSize(400, 260) << QPointF(480, 400);
        // A width of 450 around x = 120 would begin at 120 - 225 = -105, so the centre moves right
        // by 105 to 225 and the size is kept.
        QTest::newRow("near the left edge: as typed, moved right onto the page")
            << QPointF(120, 400) << 0 << QSize(450, 200) << QSize(450, 200) << QPointF(225, 400);
        QTest::newRow("near the bottom edge: as typed, moved up")
            << QPointF(480, 950) << 0 << QSize(300, 300) << QSize(300, 300) << QPointF(480, 850);
        QTest::newRow("smaller: as typed, same centre")
            << QPointF(120, 400) << 0 << QSize(80, 200) << QSize(80, 200) << QPointF(120, 400);
        QTest::newRow("wider than the page: the page width")
            << QPointF(120, 400) << 0 << QSize(2000, 200) << QSize(960, 200) << QPointF(480, 400);
        // The typed changes are 1700 and 2800, so the width counts as fixed, yet it is cut to 960
        // as well; a component as large as the page can only be centred on it, at (480, 500).
        QTest::newRow("both beyond the page: the whole page")
            << QPointF(120, 400) << 0 << QSize(2000, 3000) << QSize(960, 1000) << QPointF(480, 500);
        // Turned by 90, the width is limited by the page height of 1000 and fills it, which forces
        // the centre to y = 500; x stays, as the height of 200 spans only 380 to 580.
        QTest::newRow("quarter turn: the width runs down the page")
            << QPointF(480, 400) << 90 << QSize(2000, 200) << QSize(1000, 200) << QPointF(480, 500);
        QTest::newRow("below the smallest size: the smallest size")
            << QPointF(480, 400) << 0 << QSize(4, 200) << QSize(10, 200) << QPointF(480, 400);
    }
    void typedSizeFitsThePage()
    {
        QFETCH(QPointF, centre);
        QFETCH(int, rotation);
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        QFETCH(QPointF, expectedCentre);
        int fixedWidth = 0;
        int fixedHeight = 0;
        // The fixed dimensions are worked out first because fitSize needs them to know which side
        // to keep when the page cannot hold both.
        InspectorSizeChange::fixedDimensions(QSize(300, 200), requested, fixedWidth, fixedHeight);
        const QRectF page(0, 0, 960, 1000);
        const QSize size =
            PageBounds::fitSize(requested, page, rotation, QSizeF(10, 10), fixedWidth, fixedHeight, centre);
        QCOMPARE(size, expected);
        QVERIFY2(nearlyEqual(centre, expectedCentre),
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        // The outline is rebuilt from the returned size and centre, independently of fitSize. It
        // is turned about the origin and then moved by its bounding box, which works because a
        // turned rectangle and its bounding box share the same centre.
        QPolygonF outline = QTransform().rotate(rotation).map(QPolygonF(QRectF(QPointF(0, 0), QSizeF(size))));
        outline.translate(centre - outline.boundingRect().center());
        const QRectF bounds = outline.boundingRect();
        QVERIFY(bounds.left() > -1e-6 && bounds.top() > -1e-6);
        QVERIFY(bounds.right() < page.right() + 1e-6 && bounds.bottom() < page.bottom() + 1e-6);
    }

    // The centre of a turned rectangle found again from its turned top-left
    // corner, as the tab sends a typed position.
    void centreFromTurnedCorner_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<int>("rotation");
        QTest::newRow("unrotated") << QPointF(480, 400) << 0;
        // The half-pixel centre would expose any rounding to whole pixels on the way from the
        // corner back to the centre.
        QTest::newRow("odd corner, turned by 300") << QPointF(480.5, 400.5) << 300;
    }
    void centreFromTurnedCorner()
    {
        QFETCH(QPointF, centre);
        QFETCH(int, rotation);
        const QSize size(300, 200);
        const QPointF corner = turnedRect(centre, size, rotation).at(0);
        // The way back adds half the size, turned by the rotation, to the corner: unrotated, (330,
        // 300) + (150, 100) gives (480, 400).
        const QPointF c = InspectorSizeChange::centreFromCorner(corner, size, rotation);
        QVERIFY2(nearlyEqual(c, centre), qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
    }

    // Handle drags in the item's rotated frame from the press position of the
    // handle; the side or corner opposite the handle stays in place.
    void resizeHandle_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("drag");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QSizeF>("expected");
        // Handles are numbered clockwise from the top-left, with corners even and side middles
        // odd. Handle 4 is the bottom-right, so both drag components add to 200 x 100.
        QTest::newRow("handle 4 by (+30, +10) gives 230 x 110")
            << 4 << QPointF(30, 10) << 0.0 << QSizeF(230, 110);
        // The drag would make the width 200 - 400 = -200; the size stops at the minimum of 10 x 10
        // instead of flipping over to the other side.
        QTest::newRow("handle 0 past the opposite corner stops at the minimum")
            << 0 << QPointF(400, 300) << 0.0 << QSizeF(10, 10);
        QTest::newRow("handle 1 moves the top edge only") << 1 << QPointF(50, -20) << 0.0 << QSizeF(200, 120);
        // A side handle ignores movement along its own side: the 999 has no effect and only the 40
        // widens the item to 240. The drag is already in the turned frame, so 45 degrees does not
        // alter the sum.
        QTest::newRow("handle 3 at 45 degrees") << 3 << QPointF(40, 999) << 45.0 << QSizeF(240, 100);
        QTest::newRow("handle 6 at 300 degrees") << 6 << QPointF(-20, 30) << 300.0 << QSizeF(220, 130);
        QTest::newRow("handle 7 at 90 degrees") << 7 << QPointF(15, 0) << 90.0 << QSizeF(185, 100);
    }
    void resizeHandle()
    {
        QFETCH(int, handle);
        QFETCH(double, rotation);
        QFETCH(QPointF, drag);
        QFETCH(QSizeF, expected);
        PageItemResizeState state;
        state.pressCentre = QPointF(500, 400);
        state.pressSize = QSizeF(200, 100);
        // The handle places are taken from a rectangle centred on the origin, the frame in which
        // resizeGeometry receives the pointer. Handle 4 is at (100, 50) there, and a drag of (30,
        // 10) makes the pointer (130, 60).
        const QRectF local(QPointF(-100, -50), state.pressSize);
        const QPointF p = PageItemMiniAnchor::placeOf(handle, local) + drag;
        const QRectF g = state.resizeGeometry(handle, p, state.pressSize, QSizeF(10, 10), rotation);
        QCOMPARE(g.size(), expected);
        // Half of the eight handles further round lies the one that must not move: 3 pairs with 7,
        // and 6 with 2.
        const int opposite = (handle + 4) % 8;
        // The page position of the fixed handle before the drag is the turned top-left corner plus
        // the turned vector from that corner to the handle.
        const QPointF before =
            turnedRect(state.pressCentre, state.pressSize, rotation).at(0) +
            QTransform().rotate(rotation).map(PageItemMiniAnchor::placeOf(opposite, local) - local.topLeft());
        const QRectF after(QPointF(-g.width() / 2, -g.height() / 2), g.size());
        // Since the topLeft of g is the new centre, the fixed handle is found by adding its turned
        // place in a rectangle around the origin. For handle 4 unrotated the new centre is (515,
        // 405), and minus (115, 55) that is (400, 350), the old top-left.
        const QPointF afterPoint =
            g.topLeft() + QTransform().rotate(rotation).map(PageItemMiniAnchor::placeOf(opposite, after));
        QVERIFY2(nearlyEqual(before, afterPoint), qPrintable(QStringLiteral("%1,%2 became %3,%4")
                                                                 .arg(before.x())
                                                                 .arg(before.y())
                                                                 .arg(afterPoint.x())
                                                                 .arg(afterPoint.y())));
    }

    void handleCursor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<Qt::CursorShape>("cursor");
        QTest::newRow("top-left unrotated") << 0 << 0.0 << Qt::SizeFDiagCursor;
        QTest::newRow("top middle unrotated") << 1 << 0.0 << Qt::SizeVerCursor;
        QTest::newRow("right middle unrotated") << 3 << 0.0 << Qt::SizeHorCursor;
        QTest::newRow("top-left at 90 shows index 2") << 0 << 90.0 << Qt::SizeBDiagCursor;
        // The rotation is divided into steps of 45 degrees and rounded: 300 / 45 is 6.67, so
        // sector 7, and handle 0 takes the cursor of handle 7. Likewise 23 / 45 is 0.51 and
        // already counts as sector 1.
        QTest::newRow("top-left at 300 is sector 7") << 0 << 300.0 << Qt::SizeHorCursor;
        QTest::newRow("top-left at 23 is sector 1") << 0 << 23.0 << Qt::SizeVerCursor;
        // Rounding -30 / 45 would give -1; it is treated as 0, so handle 3 keeps its own
        // horizontal cursor.
        QTest::newRow("negative remainder counts as sector 0") << 3 << -30.0 << Qt::SizeHorCursor;
    }
    void handleCursor()
    {
        QFETCH(int, index);
        QFETCH(double, rotation);
        QFETCH(Qt::CursorShape, cursor);
        QCOMPARE(PageItemMiniAnchor::cursorFor(index, rotation), cursor);
    }

    void pointInRectangularPolygon_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("corner 4 is the bottom-right") << 4 << QPointF(100, 50);
        // Odd indexes give the midpoint between two neighbouring corners; 7 joins the last corner
        // (0, 50) with the first (0, 0), giving (0, 25).
        QTest::newRow("edge 7 joins bottom-left and top-left") << 7 << QPointF(0, 25);
        QTest::newRow("edge 1 joins the top corners") << 1 << QPointF(50, 0);
        QTest::newRow("other indexes give the origin") << 9 << QPointF();
    }
    void pointInRectangularPolygon()
    {
        QFETCH(int, index);
        QFETCH(QPointF, expected);
        const QPolygonF polygon(QRectF(0, 0, 100, 50));
        QCOMPARE(ItemAnchorHelper::findPointInRectangularPolygon(polygon, index), expected);
    }

    void pointInTooSmallPolygonLogs()
    {
        // The capture has to exist before the call so that the message is caught. Two points are
        // refused even for index 0, which the polygon does have: the result is the origin, not (1,
        // 1), and the message carries the point count.
        LogCapture capture;
        QCOMPARE(ItemAnchorHelper::findPointInRectangularPolygon(
                     QPolygonF(QVector<QPointF>{QPointF(1, 1), QPointF(2, 2)}), 0),
                 QPointF());
        QCOMPARE(capture.count(4, QStringLiteral("findPointInRectangularPolygon 2")), 1);
    }

    // An item grown over the page (960 × 1000) keeps a corner inside it and
    // its angle; its size and centre come from the clipped anchors.
    void pageClipping_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QRectF>("expected");
        // The item covers x from 800 to 1000; cut at 960 it is 160 wide with its centre at 880.
        // The expected rectangle therefore starts with the centre (880, 150), not with a corner.
        QTest::newRow("over the right edge ends on it")
            << QPointF(900, 150) << QSizeF(200, 100) << 0.0 << true << QRectF(880, 150, 160, 100);
        QTest::newRow("over the bottom edge ends on it")
            << QPointF(400, 960) << QSizeF(200, 100) << 0.0 << true << QRectF(400, 955, 200, 90);
        // When nothing needs clipping, compute reports found as false, and the geometry is not
        // read for such a row.
        QTest::newRow("inside the page: nothing to clip")
            << QPointF(400, 300) << QSizeF(200, 100) << 0.0 << false << QRectF();
    }
    void pageClipping()
    {
        QFETCH(double, rotation);
        QFETCH(QPointF, centre);
        QFETCH(QSizeF, size);
        QFETCH(bool, found);
        QFETCH(QRectF, expected);
        ItemAnchorHelper helper;
        // The calls build on each other: prepare supplies the outline and page, compute works out
        // the clipped anchors, and anchoredGeometry turns those into a centre and size.
        helper.prepare(turnedRect(centre, size, rotation), QRectF(0, 0, 960, 1000));
        const ItemAnchorHelper::ResizeCandidate candidate = helper.compute();
        QCOMPARE(candidate.found, found);
        if (candidate.found)
            QCOMPARE(helper.anchoredGeometry(), expected);
    }

    void rotatedClippingStaysInsideWithItsAngle()
    {
        const double rotation = 30;
        // The turned item reaches 100 * cos 30 + 50 * sin 30, about 111.6, to the right of its
        // centre, so it ends near 1011.6 and does cross the page edge at 960.
        const QPolygonF polygon = turnedRect(QPointF(900, 300), QSizeF(200, 100), rotation);
        const QRectF page(0, 0, 960, 1000);
        ItemAnchorHelper helper;
        helper.prepare(polygon, page);
        QVERIFY(helper.compute().found);
        const QRectF g = helper.anchoredGeometry();
        // Without this check a result that merely moved the item onto the page, at full size,
        // would pass the containment test below.
        QVERIFY(g.width() < 200 || g.height() < 100);
        const QPolygonF clipped = turnedRect(g.topLeft(), g.size(), rotation);
        // Each corner may lie up to one pixel outside the page, so the check does not hinge on
        // rounding in the clipped anchors.
        for (const QPointF &point : clipped)
            QVERIFY(page.adjusted(-1, -1, 1, 1).contains(point));
        const QMap<int, QPointF> anchors = helper.anchors();
        // Anchors 0 and 2 are the ends of the top edge. QLineF measures its angle
        // counter-clockwise, whereas the rotation runs clockwise on screen, so 30 degrees shows up
        // as 330 and is turned back by 360 - angle; the remainder maps 360 to 0.
        const double angle = QLineF(anchors.value(0), anchors.value(2)).angle();
        QCOMPARE(qRound(360 - angle) % 360, int(rotation));
    }

    void touchedLinesAreRecordedOnce()
    {
        MagneticLines lines;
        lines.setStaticLines(MagneticLines::pageLines(960, 1000));
        lines.setItemLines({MagneticLine(MagneticLine::KIND_ITEM_EDGE, MagneticLine::VERTICAL, 480)});
        const QRectF rect(380, 100, 200, 50);
        // The centre lies on the page centre and on the item line at the same
        // place: one hit, the earlier line's.
        lines.recordCandidateHits(MagneticSnapping::candidatesOf(rect, rect, QRectF(), nullptr), nullptr);
        QCOMPARE(lines.hits().size(), 1);
        QCOMPARE(lines.hits().at(0).line.kind, int(MagneticLine::KIND_PAGE_CENTRE));
        // Recording a point replaces the earlier hits: two remain, not three. The x of 0.4 still
        // counts as touching the line at 0, and the hits come with the bottom edge at 1000 before
        // the left edge at 0.
        lines.recordPointHitsOf(QPointF(0.4, 1000), nullptr);
        QCOMPARE(lines.hits().size(), 2);
        QCOMPARE(lines.hits().at(0).line.position, 1000);
        QCOMPARE(lines.hits().at(1).line.position, 0);
    }

    void drawnSegments_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRectF>("lineRect");
        QTest::addColumn<QRectF>("itemRect");
        QTest::addColumn<QLineF>("expected");
        const QRectF other(100, 500, 50, 50);
        const QRectF item(100, 100, 80, 40);
        QTest::newRow("page centre: full height") << 1 << 2 << QRectF() << item << QLineF(480, 0, 480, 1000);
        QTest::newRow("page edges are never drawn") << 2 << 2 << QRectF() << item << QLineF();
        // The segment spans both rectangles from end to end: the dragged item begins at y = 100
        // and the other ends at 550, so the line runs over 100 to 550 at x = 100.
        QTest::newRow("item edge: between the two items")
            << 3 << 2 << other << item << QLineF(100, 100, 100, 550);
        // A centre line stops at the two centres and not at the outer edges: 100 + 25 = 125 for
        // the other item and 100 + 40 = 140 for the dragged one.
        QTest::newRow("item centre: between the two centres")
            << 5 << 1 << other << item << QLineF(125, 480, 140, 480);
        // With a null item rectangle there is no second end to reach, so the line crosses the full
        // page width of 960.
        QTest::newRow("item edge without a dragged item: full length")
            << 3 << 1 << other << QRectF() << QLineF(0, 480, 960, 480);
    }
    void drawnSegments()
    {
        QFETCH(int, kind);
        QFETCH(int, orientation);
        QFETCH(QRectF, lineRect);
        QFETCH(QRectF, itemRect);
        QFETCH(QLineF, expected);
        SnapHit hit;
        hit.line = MagneticLine(kind, orientation, 480, lineRect);
        // Both rectangles have their left edge at x = 100, so a vertical edge line is moved there
        // to match them; the other rows keep the 480 given above.
        if (hit.line.kind == MagneticLine::KIND_ITEM_EDGE && hit.line.orientation == MagneticLine::VERTICAL)
            hit.line.position = 100;
        QCOMPARE(MagneticLines::segmentOf(hit, itemRect, QSize(960, 1000)), expected);
    }
};

// The test class has Q_OBJECT inside a .cpp, so the moc output must be included here, after the
// class; without it the meta-object that QTest uses to find the slots would be undefined at link
// time.
EDITOR_TEST_MAIN(TestSceneGeometry)
#include "tst_scenegeometry.moc"
