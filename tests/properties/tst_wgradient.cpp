/*
 * Checks how a gradient made of two points and two colours is validated, snapped to an axis and
 * written as CSS. The data-driven tests take their rows from the slot of the same name ending in
 * _data, put them into a new WGradient and compare the outcome. The snapping rows help to read the
 * CSS rows: the expected angle and stops follow from the points once one coordinate of both is
 * zeroed. CSS is compared as whole text, so semicolons and the order of declarations count.
 */
#include "AppTestMain.h"
#include "HTMLUtils.h"
#include "Properties/WGradient.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <QLineF>

namespace {

// These equal the colours of a new gradient, #5a9ff6 and #226fdb, which defaults() spells out
// separately.
const QColor BLUE_LIGHT(0x5a, 0x9f, 0xf6);
const QColor BLUE_DARK(0x22, 0x6f, 0xdb);

QString css(const QColor &color)
{
    return HTMLUtils::colorToCss(color);
}

// The colour is taken by value, so the shared constants keep their own alpha.
QColor transparentOf(QColor color)
{
    color.setAlpha(0);
    return color;
}

} // namespace

class TestWGradient : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validity_data();
    void validity();
    void snapToAxis_data();
    void snapToAxis();
    void writtenCss_data();
    void writtenCss();
    void writingLeavesTheGradientAsItIs();
};

void TestWGradient::defaults()
{
    const WGradient gradient;
    QCOMPARE(gradient.firstPoint(), QPointF(10, 10));
    QCOMPARE(gradient.secondPoint(), QPointF(50, 50));
    QCOMPARE(gradient.firstColor().color(), QColor(QStringLiteral("#5a9ff6")));
    QCOMPARE(gradient.secondColor().color(), QColor(QStringLiteral("#226fdb")));
    // A copy must carry the colours along, not fall back on anything of its own.
    const WGradient copy = gradient;
    QCOMPARE(copy.secondColor(), gradient.secondColor());
}

// One valid colour is enough for a valid gradient; it takes two invalid ones to make it invalid.
void TestWGradient::validity_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two colours") << BLUE_LIGHT << BLUE_DARK << true;
    QTest::newRow("only the first colour") << BLUE_LIGHT << QColor() << true;
    QTest::newRow("only the second colour") << QColor() << BLUE_DARK << true;
    QTest::newRow("no colour at all") << QColor() << QColor() << false;
}

void TestWGradient::validity()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(bool, valid);
    WGradient gradient;
    // Both colours are set in each row, invalid ones included, because a new gradient already has
    // two valid colours and would pass as valid.
    gradient.firstColor().setColor(first);
    gradient.secondColor().setColor(second);
    QCOMPARE(gradient.isValid(), valid);
}

// Angles are those of QLineF: counter-clockwise from the right, with y growing downwards. From 45
// up to but not including 135, and from 225 up to but not including 315, the line becomes vertical
// and both x are zeroed; otherwise it becomes horizontal and both y are zeroed. The other
// coordinate stays as it was.
void TestWGradient::snapToAxis_data()
{
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QPointF>("snappedFirst");
    QTest::addColumn<QPointF>("snappedSecond");
    const QPointF centre(40, 60);
    // The line runs 40 right and 40 down, which QLineF measures as 315, the first angle past the
    // vertical range. Hence y goes to 0 and x stays 10 and 50.
    QTest::newRow("default, angle 315, becomes horizontal")
        << QPointF(10, 10) << QPointF(50, 50) << QPointF(10, 0) << QPointF(50, 0);
    QTest::newRow("angle 45 is vertical")
        << centre << centre + QPointF(10, -10) << QPointF(0, 60) << QPointF(0, 50);
    QTest::newRow("angle 135 is horizontal")
        << centre << centre + QPointF(-10, -10) << QPointF(40, 0) << QPointF(30, 0);
    QTest::newRow("angle 225 is vertical")
        << centre << centre + QPointF(-10, 10) << QPointF(0, 60) << QPointF(0, 70);
    QTest::newRow("angle 315 is horizontal")
        << centre << centre + QPointF(10, 10) << QPointF(40, 0) << QPointF(50, 0);
    // The end point lies about 14.17 right of the centre and 14.12 above it. Rounding 44.9 would
    // give 45 and a vertical line; truncating gives 44 and a horizontal one.
    const QPointF at449 = QLineF::fromPolar(20, 44.9).translated(centre).p2();
    QTest::newRow("angle 44.9 truncates to 44 and is horizontal")
        << centre << at449 << QPointF(40, 0) << QPointF(at449.x(), 0);
    QTest::newRow("pointing up is vertical") << centre << QPointF(40, 20) << QPointF(0, 60) << QPointF(0, 20);
    // A line without length has angle 0 in QLineF, which falls in the horizontal range.
    QTest::newRow("two equal points are horizontal") << centre << centre << QPointF(40, 0) << QPointF(40, 0);
}

void TestWGradient::snapToAxis()
{
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QPointF, snappedFirst);
    QFETCH(QPointF, snappedSecond);
    WGradient gradient;
    // The point accessors return references, so assigning to them changes the gradient itself.
    gradient.firstPoint() = first;
    gradient.secondPoint() = second;
    gradient.snapToAxis();
    QCOMPARE(gradient.firstPoint(), snappedFirst);
    QCOMPARE(gradient.secondPoint(), snappedSecond);
}

void TestWGradient::writtenCss_data()
{
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QColor>("firstColor");
    QTest::addColumn<QColor>("secondColor");
    QTest::addColumn<bool>("transition");
    QTest::addColumn<QString>("declarations");
    const QString c1 = css(BLUE_LIGHT);
    const QString c2 = css(BLUE_DARK);
    // The values passed in bring their own semicolon, so the expected gradient text ends in two.
    // The plain-colour rows do not use this helper and end in one.
    auto gradient = [](const QString &value) {
        return QStringLiteral("background:") + value + QStringLiteral(";");
    };
    // Snapping turns the points into (10, 0) and (50, 0). The CSS angle for left to right is
    // 90deg, and the stops are the x values.
    QTest::newRow("default: left to right from 10 to 50")
        << QPointF(10, 10) << QPointF(50, 50) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + c1 + " 10%," + c2 + " 50%);");
    QTest::newRow("a stop of 0 has no percentage")
        << QPointF(0, 10) << QPointF(50, 50) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + c1 + "," + c2 + " 50%);");
    // The points snap to (30, 0) twice. With angle 0 a stop is 100 minus y, here 100 - 0, which is
    // why both are 100 and not 70.
    QTest::newRow("two equal points: angle 0, both stops 100")
        << QPointF(30, 30) << QPointF(30, 30) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(0deg," + c1 + " 100%," + c2 + " 100%);");
    // CSS measures stops from where the gradient starts, here the right edge, so they are 100 - 80
    // = 20 and 100 - 20 = 80.
    QTest::newRow("right to left: angle 270 from the right edge")
        << QPointF(80, 20) << QPointF(20, 20) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(270deg," + c1 + " 20%," + c2 + " 80%);");
    QTest::newRow("top to bottom: angle 180")
        << QPointF(30, 10) << QPointF(30, 70) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(180deg," + c1 + " 10%," + c2 + " 70%);");
    // Measured from the bottom edge, y 90 becomes 100 - 90 = 10 and y 20 becomes 80.
    QTest::newRow("bottom to top: angle 0 from the bottom edge")
        << QPointF(30, 90) << QPointF(30, 20) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(0deg," + c1 + " 10%," + c2 + " 80%);");
    QTest::newRow("a stop over 100 is written as computed")
        << QPointF(10, 50) << QPointF(120, 50) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + c1 + " 10%," + c2 + " 120%);");
    // The stop of -5 is left out just like a stop of 0, while stops over 100 are kept.
    QTest::newRow("a stop below 0 is not written")
        << QPointF(-5, 50) << QPointF(60, 50) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + c1 + "," + c2 + " 60%);");
    // 12.5 becomes 13 and 50.4 becomes 50.
    QTest::newRow("stops are rounded, halves upwards")
        << QPointF(12.5, 0) << QPointF(50.4, 0) << BLUE_LIGHT << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + c1 + " 13%," + c2 + " 50%);");
    QTest::newRow("the transition comes with the gradient")
        << QPointF(10, 10) << QPointF(50, 50) << BLUE_LIGHT << BLUE_DARK << true
        << gradient("linear-gradient(90deg," + c1 + " 10%," + c2 + " 50%);") +
               QStringLiteral("transition:background 0.4s;");
    // With equal colours neither the angle nor the stops matter, so a single colour is written in
    // place of a gradient.
    QTest::newRow("equal colours write the plain colour")
        << QPointF(10, 10) << QPointF(50, 50) << BLUE_DARK << BLUE_DARK << false
        << QStringLiteral("background:") + WColorRGBA(BLUE_DARK).toCss() + QStringLiteral(";");
    QTest::newRow("equal colours with the transition")
        << QPointF(10, 10) << QPointF(50, 50) << BLUE_DARK << BLUE_DARK << true
        << QStringLiteral("background:") + WColorRGBA(BLUE_DARK).toCss() +
               QStringLiteral(";transition:background 0.4s;");
    // The red of the transparent colour is dropped and the blue of the other end takes its place,
    // so only the alpha differs between the two stops.
    QTest::newRow("a transparent first colour becomes the second with alpha 0")
        << QPointF(10, 10) << QPointF(50, 50) << QColor(255, 0, 0, 0) << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + css(transparentOf(BLUE_DARK)) + " 10%," + c2 + " 50%);");
    QTest::newRow("a transparent second colour becomes the first with alpha 0")
        << QPointF(10, 10) << QPointF(50, 50) << BLUE_LIGHT << QColor(0, 255, 0, 0) << false
        << gradient("linear-gradient(90deg," + c1 + " 10%," + css(transparentOf(BLUE_LIGHT)) + " 50%);");
    // An invalid colour is not replaced the way a transparent one is; it is written as HTMLUtils
    // formats it.
    QTest::newRow("an invalid colour against a valid one is still a gradient")
        << QPointF(10, 10) << QPointF(50, 50) << QColor() << BLUE_DARK << false
        << gradient("linear-gradient(90deg," + css(QColor()) + " 10%," + c2 + " 50%);");
}

void TestWGradient::writtenCss()
{
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QColor, firstColor);
    QFETCH(QColor, secondColor);
    QFETCH(bool, transition);
    QFETCH(QString, declarations);
    WGradient gradient;
    gradient.firstPoint() = first;
    gradient.secondPoint() = second;
    gradient.firstColor().setColor(firstColor);
    gradient.secondColor().setColor(secondColor);
    CssBlock block;
    gradient.writeCss(&block, transition);
    QCOMPARE(block.declarations(), declarations);
}

// Writing needs snapped points and, for a transparent colour, a replaced one. Neither may reach
// the gradient: the points must not become (10, 0) and (50, 0), and the first colour must keep its
// own red, green and blue.
void TestWGradient::writingLeavesTheGradientAsItIs()
{
    WGradient gradient;
    gradient.firstColor().setColor(QColor(1, 2, 3, 0));
    CssBlock block;
    gradient.writeCss(&block, false);
    QCOMPARE(gradient.firstPoint(), QPointF(10, 10));
    QCOMPARE(gradient.secondPoint(), QPointF(50, 50));
    QCOMPARE(gradient.firstColor().color(), QColor(1, 2, 3, 0));
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
APP_TEST_MAIN(TestWGradient)
#include "tst_wgradient.moc"
