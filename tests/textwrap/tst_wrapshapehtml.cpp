/*
 * Checks how wrap strips become the HTML of floating blocks. Each case builds its strips by hand,
 * passes them to wrapShapesHtml() and has blocks() parse the result back into short texts such as
 * "left 98x60", so the table of cases states sizes instead of markup. The parser accepts one exact
 * form of block, which leftBlockIsWrittenInNameOrder() also pins on a direct call of
 * shapeMaskDiv().
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/TextWrapping/WrapShapeHtml.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// A strip of 200 x height whose rows listed (by index) have a left and a
// right float of the widths, rectangles 11 pixels high as strips keep them.
TextWrappingShape strip(int height, const QList<int> &rows, int left, int right)
{
    TextWrappingShape shape;
    shape.size = QSize(200, height);
    shape.leftWidth = left;
    shape.rightWidth = right;
    // Rows start every 10 pixels but rectangles are 11 high, so neighbours overlap by one pixel.
    // The expected heights count 10 per row: rows 0 to 2 make 30.
    for (int row : rows) {
        if (left > 0)
            shape.leftRects << QRect(0, row * 10, left, 11);
        if (right > 0)
            shape.rightRects << QRect(1, row * 10, right, 11);
    }
    return shape;
}

// The blocks of the HTML as "side width x height", or a note of what is not a block.
QStringList blocks(const QString &html)
{
    // The \\1 demands that clear and float name the same side. The anchor makes any text between
    // two blocks fail the match instead of being skipped.
    static const QRegularExpression block(QStringLiteral(
        "^<div class='zqShapeMask' style='clear:(left|right);float:\\1;height:(\\d+)px;overflow:hidden;"
        "width:(\\d+)px;'></div>"));
    QStringList found;
    QString rest = html;
    while (!rest.isEmpty()) {
        const QRegularExpressionMatch match = block.match(rest);
        if (!match.hasMatch())
            return found << QStringLiteral("unexpected: ") + rest;
        // The style gives height before width, so the captures are swapped here to read as width x
        // height.
        found << QStringLiteral("%1 %2x%3").arg(match.captured(1), match.captured(3), match.captured(2));
        // A match is never empty, so each turn shortens the rest and the loop ends.
        rest = rest.mid(match.capturedLength());
    }
    return found;
}

} // namespace

// Lets QTest carry the strips through the QVariants behind addColumn() and QFETCH.
Q_DECLARE_METATYPE(QList<TextWrappingShape>)

class TestWrapShapeHtml : public QObject
{
    Q_OBJECT
private slots:
    void leftBlockIsWrittenInNameOrder();
    void noStripGivesNothing();
    void bands_data();
    void bands();
};

void TestWrapShapeHtml::leftBlockIsWrittenInNameOrder()
{
    QCOMPARE(shapeMaskDiv(120, 30, QStringLiteral("left")),
             QStringLiteral("<div class='zqShapeMask' "
                            "style='clear:left;float:left;height:30px;overflow:hidden;width:120px;'></div>"));
}

void TestWrapShapeHtml::noStripGivesNothing()
{
    QCOMPARE(wrapShapesHtml({}, 0), QString());
}

void TestWrapShapeHtml::bands_data()
{
    QTest::addColumn<QList<TextWrappingShape>>("shapes");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a float in the first row starts with an empty pair; equal rows merge")
        << QList<TextWrappingShape>{strip(60, {0, 1, 2, 3, 4, 5}, 98, 99)} << 0
        << QStringList{"left 0x0", "right 0x0", "left 98x60", "right 99x60"};
    // Three rows of 10 give 30, and 60 - 30 leaves 30 for the closing pair. The side without a
    // float still gets a block of width 0, so both sides advance by the same height.
    QTest::newRow("trailing rows without float end with an empty pair of their height")
        << QList<TextWrappingShape>{strip(60, {0, 1, 2}, 80, 0)} << 0
        << QStringList{"left 0x0", "right 0x0", "left 80x30", "right 0x30", "left 0x30", "right 0x30"};
    // Rows 0 and 1 make the 20 above, rows 2 and 3 the float, and 60 - 40 leaves 20 below.
    QTest::newRow("leading rows without float give an empty band first")
        << QList<TextWrappingShape>{strip(60, {2, 3}, 80, 0)} << 0
        << QStringList{"left 0x20", "right 0x20", "left 80x20", "right 0x20", "left 0x20", "right 0x20"};
    QTest::newRow("the inner margin narrows every float")
        << QList<TextWrappingShape>{strip(20, {0, 1}, 80, 30)} << 10
        << QStringList{"left 0x0", "right 0x0", "left 70x20", "right 20x20"};
    // 8 - 10 would be negative: the width stops at 0 while the height of 20 is kept.
    QTest::newRow("a float narrower than the inner margin is 0px wide")
        << QList<TextWrappingShape>{strip(20, {0, 1}, 8, 30)} << 10
        << QStringList{"left 0x0", "right 0x0", "left 0x20", "right 20x20"};
    // 190 - 20 is 170, still over the limit of 200 - 2 * 20 = 160.
    QTest::newRow("no block is wider than the width less twice the margin")
        << QList<TextWrappingShape>{strip(10, {0}, 190, 0)} << 20
        << QStringList{"left 0x0", "right 0x0", "left 160x10", "right 0x10"};
    // The second strip opens with its own empty pair: nothing merges across strips.
    QTest::newRow("strips follow one another in order")
        << QList<TextWrappingShape>{strip(10, {0}, 50, 0), strip(10, {0}, 0, 60)} << 0
        << QStringList{"left 0x0", "right 0x0", "left 50x10", "right 0x10",
                       "left 0x0", "right 0x0", "left 0x10",  "right 60x10"};
}

void TestWrapShapeHtml::bands()
{
    QFETCH(QList<TextWrappingShape>, shapes);
    QFETCH(int, margin);
    QFETCH(QStringList, expected);
    QCOMPARE(blocks(wrapShapesHtml(shapes, margin)), expected);
}

APP_TEST_MAIN(TestWrapShapeHtml)
#include "tst_wrapshapehtml.moc"
