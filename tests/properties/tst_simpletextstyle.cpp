/*
 * Checks the CSS and the saved text of a label style, then the colours and gradients worked out
 * for buttons. The style is set through its setters, written into a CSS block and compared as one
 * string, and a second object reads the saved text back. The colour cases derive two borders and a
 * gradient colour from one background colour. The gradient case turns a button state and a type
 * number into two points and two colours.
 */
#include "AppTestMain.h"
#include "ComponentItems/Button/AutoButtonColors.h"
#include "ComponentItems/Button/StateButtonProperty.h"
#include "Properties/SimpleTextStyleProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

// The label style of buttons, menus and inputs, and the colour helpers of
// the button look.
class TestSimpleTextStyle : public QObject
{
    Q_OBJECT

private slots:
    void cssOfLabelStyle_data();
    void cssOfLabelStyle();
    void storedKeys();
    void autoButtonColors_data();
    void autoButtonColors();
    void stateGradient_data();
    void stateGradient();
};

void TestSimpleTextStyle::cssOfLabelStyle_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("declarations");

    // Here -1 and a null string mean that the setter is not called, so this row shows what a new
    // style holds by itself.
    QTest::newRow("a new style writes Arial 400 normal centred")
        << -1 << QString() << -1 << false << false
        << "font-family:'Arial';font-style:normal;font-weight:400;justify-content:center;";
    // Among the values tried, 1 and 3 move the label to a side; 0 and 7 end up centred like an
    // unset one.
    QTest::newRow("align 0 writes center") << 0 << QString() << -1 << false << false
                                           << "font-family:'Arial';font-style:normal;font-weight:400;"
                                              "justify-content:center;";
    QTest::newRow("align 7 writes center") << 7 << QString() << -1 << false << false
                                           << "font-family:'Arial';font-style:normal;font-weight:400;"
                                              "justify-content:center;";
    QTest::newRow("left is flex-start, italic bold family") << 1 << "Open Sans" << 700 << true << false
                                                            << "font-family:'Open Sans';font-style:italic;"
                                                               "font-weight:700;justify-content:flex-start;";
    QTest::newRow("right is flex-end") << 3 << QString() << -1 << false << false
                                       << "font-family:'Arial';font-style:normal;font-weight:400;"
                                          "justify-content:flex-end;";
    QTest::newRow("underline changes no CSS") << -1 << QString() << -1 << false << true
                                              << "font-family:'Arial';font-style:normal;font-weight:400;"
                                                 "justify-content:center;";
    // The family is written between single quotes. A name with characters that could end the
    // string or the rule is not escaped: its whole font-family declaration is dropped, while
    // style, weight and alignment are still written.
    QTest::newRow("a family that could leave the declaration is left out")
        << -1 << "Arial;}body{display:none" << -1 << false << false
        << "font-style:normal;font-weight:400;justify-content:center;";
    QTest::newRow("a family with a quote is left out") << -1 << "A'B" << -1 << false << false
                                                       << "font-style:normal;font-weight:400;"
                                                          "justify-content:center;";
}

void TestSimpleTextStyle::cssOfLabelStyle()
{
    QFETCH(int, align);
    QFETCH(QString, family);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, declarations);

    SimpleTextStyleProperty property;
    if (align >= 0)
        property.setAlign(align);
    if (!family.isNull())
        property.setFontFamily(family);
    if (weight >= 0)
        property.setWeight(weight);
    property.setItalic(italic);
    property.setUnderline(underline);
    CssBlock block;
    // Both writers fill the same block, and it is compared as one string, so an extra declaration
    // fails the row as well as a missing one.
    property.writeFontCss(block, false);
    property.writeAlignCss(block);
    QCOMPARE(block.declarations(), declarations);
}

void TestSimpleTextStyle::storedKeys()
{
    SimpleTextStyleProperty property;
    property.setAlign(3);
    property.setFontFamily(QStringLiteral("Georgia"));
    property.setWeight(700);
    property.setItalic(true);
    property.setUnderline(true);
    const QString text = property.toString(QStringLiteral("text_props"));
    // The element names are part of the saved format. A name changed in writing and reading alike
    // would pass the round trip below, but text saved before could no longer be read in full.
    // Flags are stored as 1.
    for (const char *key : {"<align>3</align>", "<ffamily>Georgia</ffamily>", "<weight>700</weight>",
                            "<italic>1</italic>", "<underline>1</underline>"})
        QVERIFY2(text.contains(QLatin1String(key)), qPrintable(text));
    // A new style has Arial, 400 and no italics, so the values found here must have come from the
    // text.
    SimpleTextStyleProperty read;
    QVERIFY(read.fromString(text));
    QCOMPARE(read.align(), 3);
    QCOMPARE(read.fontFamily(), QStringLiteral("Georgia"));
    QCOMPARE(read.weight(), 700);
    QVERIFY(read.isItalic());
    QVERIFY(read.isUnderline());
}

// For the background #336699, lighter multiplies the channels 51, 102 and 153 by 1.5, giving 76,
// 153 and 229 or #4c99e5. Darker divides them by 1.5, giving 34, 68 and 102 or #224466. The row
// titles name first border, second border and gradient in this order.
void TestSimpleTextStyle::autoButtonColors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firstBorder");
    QTest::addColumn<QString>("secondBorder");
    QTest::addColumn<QString>("gradient");

    // #336699 at 150 %: lighter #4c99e5, darker #224466.
    QTest::newRow("type 0: background, lighter, lighter") << 0 << "#336699"
                                                          << "#4c99e5"
                                                          << "#4c99e5";
    QTest::newRow("type 1: darker, lighter, darker") << 1 << "#224466"
                                                     << "#4c99e5"
                                                     << "#224466";
    QTest::newRow("type 2: darker, lighter, background") << 2 << "#224466"
                                                         << "#4c99e5"
                                                         << "#336699";
    QTest::newRow("type 3 leaves the colours as they were") << 3 << "#010203"
                                                            << "#040506"
                                                            << "#070809";
}

void TestSimpleTextStyle::autoButtonColors()
{
    QFETCH(int, type);
    QFETCH(QString, firstBorder);
    QFETCH(QString, secondBorder);
    QFETCH(QString, gradient);

    AutoButtonColors colors;
    // The three starting colours differ from each other and from the computed ones, so a field
    // that compute() passes over is noticed. With type 3 that has to be all three.
    colors.firstBorder = WColorRGBA(QColor(QStringLiteral("#010203")));
    colors.secondBorder = WColorRGBA(QColor(QStringLiteral("#040506")));
    colors.gradient = WColorRGBA(QColor(QStringLiteral("#070809")));
    colors.compute(type, WColorRGBA(QColor(QStringLiteral("#336699"))));
    // The names have the form #rrggbb, so the alpha value takes no part in the comparison.
    QCOMPARE(colors.firstBorder.color().name(), firstBorder);
    QCOMPARE(colors.secondBorder.color().name(), secondBorder);
    QCOMPARE(colors.gradient.color().name(), gradient);
}

void TestSimpleTextStyle::stateGradient_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");

    // Both points have x at 0, so the gradient runs straight down. Type 0 starts it at 75 and type
    // 1 earlier, at 55; both end at 95.
    QTest::newRow("type 0 from 75 to 95 percent") << 0 << QPointF(0, 75) << QPointF(0, 95);
    QTest::newRow("type 1 from 55 to 95 percent") << 1 << QPointF(0, 55) << QPointF(0, 95);
    // The test sets no points itself, so these are the ones the gradient holds when the type does
    // not place them.
    QTest::newRow("type 2 keeps the gradient's points") << 2 << QPointF(10, 10) << QPointF(50, 50);
}

void TestSimpleTextStyle::stateGradient()
{
    QFETCH(int, type);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);

    StateButtonProperty state;
    // The two colour methods hand out references, so these assignments change the state itself.
    state.backgroundColor() = WColorRGBA(QColor(QStringLiteral("#112233")));
    state.gradientColor() = WColorRGBA(QColor(QStringLiteral("#445566")));
    const WGradient gradient = StateButtonProperty::gradient(type, state);
    QCOMPARE(gradient.firstPoint(), first);
    QCOMPARE(gradient.secondPoint(), second);
    // The colours do not depend on the type: in each row the background comes first and the
    // gradient colour second.
    QCOMPARE(gradient.firstColor().color().name(), QStringLiteral("#112233"));
    QCOMPARE(gradient.secondColor().color().name(), QStringLiteral("#445566"));
    const QString text = state.toString(QStringLiteral("state"));
    QVERIFY2(text.contains(QLatin1String("<col_bg>")) && text.contains(QLatin1String("<col_grad>")),
             qPrintable(text));
}

APP_TEST_MAIN(TestSimpleTextStyle)
#include "tst_simpletextstyle.moc"
