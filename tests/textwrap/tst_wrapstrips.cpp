/*
 * Checks the computation that turns the boxes of wrapping components into strips of left and right
 * floats for each text. Cases place components through their record for one screen, run
 * computeShapes() with fresh shape maps, and read the targets it fills, one per text. Strips are
 * compared as text, so a failure prints every number. Positions given to components are box
 * centres on the page, while a strip's top is measured from the text's centre: -29 for a text 60
 * high.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"

#include <QTransform>
#include <QtTest>

#include <memory>

namespace {

const ScreenResponsive SCREEN(QStringLiteral("1024"));
// The text of every case: 200 x 60, its box from (0, 0) to (200, 60).
const QPointF TEXT_CENTRE(100, 30);

struct WrapperPlacement
{
    enum Kind { IMAGE, SMART_TEXT };
    Kind kind;
    // Passed to setTypeWrap(): 0 does not wrap, 1 wraps round the box, 2 follows the outline of a
    // picture.
    int mode;
    QPointF centre;
    QSize size;
    // Grows the wrapper's box on each side, so a box 31 wide blocks about 41 columns.
    int margin = 5;
    int rotation = 0;
    bool visible = true;
};

DataResponsiveComp *recordOf(DataItemBase *component)
{
    // The result is used unchecked by the callers, so the component must be of a kind whose
    // responsive data is a DataResponsiveComp.
    return dynamic_cast<DataResponsiveComp *>(component->responsiveData(ScreenKey(SCREEN)));
}

void place(DataItemBase *component, const QPointF &centre, const QSize &size, int rotation)
{
    DataResponsiveComp *record = recordOf(component);
    // The position is the centre of the box, not its corner: size and rotation leave it where it
    // is.
    record->geometry().setPos(centre);
    record->geometry().setSize(size);
    record->geometry().setRotation(rotation);
}

// A strip as text: its top, size, widths and rectangles.
QString describe(const TextWrappingShape &shape)
{
    QStringList left;
    for (const QRect &rect : shape.leftRects)
        left
            << QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    QStringList right;
    for (const QRect &rect : shape.rightRects)
        right
            << QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    // The last call fills %6 and %7 in one pass. A side without rectangles shows as empty
    // brackets.
    return QStringLiteral("top %1 size %2x%3 widths %4/%5 left [%6] right [%7]")
        .arg(shape.top)
        .arg(shape.size.width())
        .arg(shape.size.height())
        .arg(shape.leftWidth)
        .arg(shape.rightWidth)
        .arg(left.join(' '), right.join(' '));
}

// One expected strip whose rows all have the same floats: the left
// rectangles at x 0, the right ones at rightX, each row 10 apart and 11 high.
QString uniformStrip(int top, int rows, int left, int right, int rightX)
{
    TextWrappingShape shape;
    shape.top = top;
    // The height counts 10 per row although rectangles are 11 high: six rows give 60, and the last
    // rectangle ends one pixel lower.
    shape.size = QSize(200, rows * 10);
    shape.leftWidth = left;
    shape.rightWidth = right;
    for (int row = 0; row < rows; ++row) {
        // A side of width 0 has no rectangles at all, rather than rectangles of no width.
        if (left > 0)
            shape.leftRects << QRect(0, row * 10, left, 11);
        if (right > 0)
            shape.rightRects << QRect(rightX, row * 10, right, 11);
    }
    return describe(shape);
}

} // namespace

// Needed for QTest to keep the lists of placements in its data table.
Q_DECLARE_METATYPE(QList<WrapperPlacement>)

class TestWrapStrips : public QObject
{
    Q_OBJECT
private slots:
    void strips_data();
    void strips();
    void rotatedTextSeesWrappersInItsFrame();
    void everyTextGetsATargetInOrder();
};

void TestWrapStrips::strips_data()
{
    QTest::addColumn<QList<WrapperPlacement>>("wrappers");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QStringList>("expected");

    // A box wider and taller than the text, on the text.
    const WrapperPlacement covering{WrapperPlacement::IMAGE, 1, TEXT_CENTRE, QSize(300, 100)};
    // Polygons of boxes reach one past their last column: this one covers
    // columns 0 to 41 of the text (grown by the margin), all rows.
    const WrapperPlacement atLeftEdge{WrapperPlacement::IMAGE, 1, QPointF(0, 30), QSize(70, 200)};
    // Columns 40 to 81: 39 free columns on the left, 119 on the right.
    const WrapperPlacement middle{WrapperPlacement::IMAGE, 1, QPointF(60, 30), QSize(31, 200)};
    // Columns 160 to the right edge.
    const WrapperPlacement atRightEdge{WrapperPlacement::IMAGE, 1, QPointF(200, 30), QSize(71, 200)};
    // Columns 50 to 71, inside the middle wrapper's.
    const WrapperPlacement nested{WrapperPlacement::IMAGE, 1, QPointF(60, 30), QSize(11, 200)};

    QTest::newRow("no wrapper gives no strip") << QList<WrapperPlacement>() << 60 << QStringList();
    // This case and the next change a single field of the covering box, which otherwise gives
    // floats in all six rows, so the empty result can only come from that field.
    WrapperPlacement off = covering;
    off.mode = 0;
    QTest::newRow("a wrapper without wrapping gives no strip")
        << QList<WrapperPlacement>{off} << 60 << QStringList();
    WrapperPlacement hidden = covering;
    hidden.visible = false;
    QTest::newRow("a wrapper hidden on the screen gives no strip")
        << QList<WrapperPlacement>{hidden} << 60 << QStringList();
    // Blocked rows: left float to the centre - 2, right float from centre + 2;
    // the right rectangles end moved by (99 - 200 / 2, 29).
    QTest::newRow("a covered text gets both floats round its centre in every row")
        << QList<WrapperPlacement>{covering} << 60 << QStringList{uniformStrip(-29, 6, 98, 99, 1)};
    // The box is 70 wide round x 0, so it ends at 35. The margin takes it to 40 and the extra
    // column to 41, the width of the left float.
    QTest::newRow("a wrapper touching the left edge gives left floats only")
        << QList<WrapperPlacement>{atLeftEdge} << 60 << QStringList{uniformStrip(-29, 6, 41, 0, 0)};
    // The 39 free columns on the left are given up for the 119 on the right: the left float runs
    // from column 0 over the gap and the wrapper, 81 wide.
    QTest::newRow("a wrapper in the middle leaves the text on its wider side only")
        << QList<WrapperPlacement>{middle} << 60 << QStringList{uniformStrip(-29, 6, 81, 0, 0)};
    // The text keeps the columns between 41 and 160. The right float is 41 wide, from column 160
    // to the right edge.
    QTest::newRow("wrappers at both edges give both floats round the free middle")
        << QList<WrapperPlacement>{atLeftEdge, atRightEdge} << 60
        << QStringList{uniformStrip(-29, 6, 41, 41, 1)};
    // The nested box is listed last and ends at 71, before the middle one's 81. The span must keep
    // the farther end, so the left float stays 81 wide.
    QTest::newRow("two wrappers nested in one row make one span")
        << QList<WrapperPlacement>{middle, atRightEdge, nested} << 60
        << QStringList{uniformStrip(-29, 6, 81, 41, 1)};
    WrapperPlacement notAnImage = middle;
    notAnImage.kind = WrapperPlacement::SMART_TEXT;
    notAnImage.mode = 2;
    // A smart text has no outline to follow, so mode 2 gives the same strip as the middle image
    // does in mode 1.
    QTest::newRow("the outline mode on a component without picture wraps round its box")
        << QList<WrapperPlacement>{notAnImage} << 60 << QStringList{uniformStrip(-29, 6, 81, 0, 0)};
    WrapperPlacement noMargin = middle;
    noMargin.margin = 0;
    // Without the margin of 5 the wrapper ends at column 76 instead of 81.
    QTest::newRow("the margin grows the box on every side")
        << QList<WrapperPlacement>{noMargin} << 60 << QStringList{uniformStrip(-29, 6, 76, 0, 0)};
    // Rows from -27 by 10: the sixth row (23 to 32) passes the bottom (27).
    QTest::newRow("rows start at the text's top and the last one may pass its bottom")
        << QList<WrapperPlacement>{covering} << 55 << QStringList{uniformStrip(-27, 6, 98, 99, 1)};
    // A wrapper over rows 1 to 4 only (y 11 to 50 of the text, grown).
    WrapperPlacement band = middle;
    // The box is 29 high round y 30, from 15.5 to 44.5, and the margin of 5 takes it to 10.5 and
    // 49.5.
    band.centre = QPointF(60, 30);
    band.size = QSize(31, 29);
    // The strip keeps its full height of 60. Rows 0 and 5 add no rectangle, so the first one has y
    // 10: a rectangle's row is told by its y, not by its index. uniformStrip() cannot express such
    // gaps, hence the strip built in place.
    QTest::newRow("rows without float extend the strip and only trailing empty rows are cut")
        << QList<WrapperPlacement>{band} << 60 << QStringList{[] {
               TextWrappingShape shape;
               shape.top = -29;
               shape.size = QSize(200, 60);
               shape.leftWidth = 81;
               shape.rightWidth = 0;
               for (int row = 1; row <= 4; ++row)
                   shape.leftRects << QRect(0, row * 10, 81, 11);
               return describe(shape);
           }()};
}

void TestWrapStrips::strips()
{
    QFETCH(QList<WrapperPlacement>, wrappers);
    QFETCH(int, textHeight);
    QFETCH(QStringList, expected);

    // Owns the wrappers until the test ends, as wrapperComponents holds plain pointers to them.
    std::vector<std::unique_ptr<DataItemBase>> owned;
    QList<DataItemBase *> wrapperComponents;
    for (const WrapperPlacement &placement : wrappers) {
        std::unique_ptr<DataItemBase> component;
        if (placement.kind == WrapperPlacement::IMAGE)
            component = std::make_unique<DataItemImage>();
        else
            component = std::make_unique<DataItemSmartText>();
        component->textWrapping().setTypeWrap(placement.mode);
        place(component.get(), placement.centre, placement.size, placement.rotation);
        // The margin and visibility belong to the record of the screen, while the wrap mode is set
        // on the component itself.
        recordOf(component.get())->textWrap().setMargin(placement.margin);
        recordOf(component.get())->setVisible(placement.visible);
        // The pointer is taken before the move below, which leaves component null.
        wrapperComponents << component.get();
        owned.push_back(std::move(component));
    }
    DataItemText text;
    place(&text, TEXT_CENTRE, QSize(200, textHeight), 0);

    TextWrappingShapeMaps maps;
    TextWrappingComputation computation(&maps, nullptr, SCREEN);
    QList<TextWrappingTarget> targets;
    computation.computeShapes(wrapperComponents, {&text}, &targets);
    // A text without any strip still gets its target, with an empty list of shapes.
    QCOMPARE(targets.size(), 1);
    QStringList strips;
    for (const TextWrappingShape &shape : targets.first().shapes)
        strips << describe(shape);
    QCOMPARE(strips, expected);
}

// A text and a wrapper turned by 30 degrees, the wrapper offset along the
// text's own x axis, meet on the same rows as when neither is turned.
void TestWrapStrips::rotatedTextSeesWrappersInItsFrame()
{
    DataItemText text;
    DataItemImage wrapper;
    wrapper.textWrapping().setTypeWrap(1);
    // Turning (-40, 0) by 30 degrees gives about (-34.6, -20) on the page. Seen in the text's own
    // frame the wrapper is again centred on (60, 30), like the middle one of strips_data(), hence
    // the same 81 columns.
    const QPointF offset = QTransform().rotate(30).map(QPointF(-40, 0));
    place(&text, TEXT_CENTRE, QSize(200, 60), 30);
    // The margin is not set here, so the expected width also rests on the component's default
    // margin.
    place(&wrapper, TEXT_CENTRE + offset, QSize(31, 200), 30);

    TextWrappingShapeMaps maps;
    TextWrappingComputation computation(&maps, nullptr, SCREEN);
    QList<TextWrappingTarget> targets;
    computation.computeShapes({&wrapper}, {&text}, &targets);
    QCOMPARE(targets.size(), 1);
    // The target carries the text's rotation, as its strips are given in the turned frame.
    QCOMPARE(targets.first().rotation, 30);
    QCOMPARE(targets.first().shapes.size(), 1);
    const TextWrappingShape &shape = targets.first().shapes.first();
    QCOMPARE(shape.top, -29);
    QCOMPARE(shape.size, QSize(200, 60));
    QCOMPARE(shape.rightRects.size(), 0);
    QCOMPARE(shape.leftRects.size(), 6);
    // Whole pixels are rounded once per turn: a pixel either way.
    QVERIFY2(qAbs(shape.leftWidth - 81) <= 1, qPrintable(describe(shape)));
}

void TestWrapStrips::everyTextGetsATargetInOrder()
{
    DataItemText first;
    DataItemSmartText second;
    place(&first, QPointF(10, 10), QSize(20, 20), 0);
    place(&second, QPointF(500, 10), QSize(40, 20), 0);
    TextWrappingShapeMaps maps;
    TextWrappingComputation computation(&maps, nullptr, SCREEN);
    QList<TextWrappingTarget> targets;
    // With no wrapper there is nothing to flow round, yet both texts, of different classes, must
    // come back in the order given.
    computation.computeShapes({}, {&first, &second}, &targets);
    QCOMPARE(targets.size(), 2);
    QCOMPARE(targets.at(0).component, static_cast<DataItemBase *>(&first));
    QCOMPARE(targets.at(1).component, static_cast<DataItemBase *>(&second));
    // Size and centre are those placed in the text's record for the screen.
    QCOMPARE(targets.at(1).size, QSize(40, 20));
    QCOMPARE(targets.at(1).centre, QPointF(500, 10));
}

APP_TEST_MAIN(TestWrapStrips)
#include "tst_wrapstrips.moc"
