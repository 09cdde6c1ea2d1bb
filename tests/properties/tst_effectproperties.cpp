/*
 * Checks how five effect properties (opacity, border, corner, shadow and blur) are stored as XML
 * and which CSS they write. For the CSS, a table row carries a CssWriter that builds its property
 * and writes it into the block handed over by writtenCss(), which then compares the declarations.
 * The storage tests compare element names and read a border back into an object that already holds
 * a colour, to show that old values are replaced. The side access test pins the fallback that
 * borders and corners share when a list has no entry for a side.
 */
#include "AppTestMain.h"
#include "Properties/BlurProperty.h"
#include "Properties/BorderProperty.h"
#include "Properties/CornerProperty.h"
#include "Properties/OpacityProperty.h"
#include "Properties/ShadowProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

#include <functional>

using CssWriter = std::function<void(CssBlock &)>;
// Allows a callable as a table column, so one test body can run writers for unrelated property
// types.
Q_DECLARE_METATYPE(CssWriter)

namespace {

const QString RED = QStringLiteral("rgba(255,0,0,1)");
// The colour a border side gets when its list holds no colour: fully transparent black.
const QString UNSET = QStringLiteral("rgba(0,0,0,0)");
const QString BLACK = QStringLiteral("rgba(0,0,0,1)");

// Properties start disabled and then write no CSS, so this helper and the four after it switch
// theirs on first.
OpacityProperty opacity(int value)
{
    OpacityProperty property;
    property.setEnabled(true);
    property.value() = value;
    return property;
}

BorderProperty border(const QList<int> &widths, const QList<WColorRGBA> &colors)
{
    BorderProperty property;
    property.setEnabled(true);
    property.widths() = widths;
    property.colors() = colors;
    return property;
}

CornerProperty corner(const QList<int> &radii)
{
    CornerProperty property;
    property.setEnabled(true);
    property.radii() = radii;
    return property;
}

// Keeps the defaults that the expected CSS builds on: angle 45, offset 4, strength 8 and opaque
// black.
ShadowProperty shadow()
{
    ShadowProperty property;
    property.setEnabled(true);
    return property;
}

BlurProperty blur()
{
    BlurProperty property;
    property.setEnabled(true);
    return property;
}

} // namespace

// The effect properties as stored in the project and the CSS they write.
class TestEffectProperties : public QObject
{
    Q_OBJECT

private slots:
    void writtenCss_data();
    void writtenCss();
    void storedKeys_data();
    void storedKeys();
    void borderListsReadBack_data();
    void borderListsReadBack();
    void absentColorsReadEmpty();
    void sideAccess_data();
    void sideAccess();
};

void TestEffectProperties::writtenCss_data()
{
    QTest::addColumn<CssWriter>("writer");
    QTest::addColumn<QString>("declarations");

    QTest::newRow("disabled opacity writes nothing") << CssWriter([](CssBlock &b) {
        OpacityProperty p = opacity(10);
        p.setEnabled(false);
        p.writeCss(b);
    }) << QString();
    QTest::newRow("disabled blur writes nothing")
        << CssWriter([](CssBlock &b) { BlurProperty().writeCss(b); }) << QString();
    // Both border writers share one block, so output from either would break the empty result. The
    // widths and the colour are set to leave the flag as the only cause.
    QTest::newRow("disabled border writes nothing") << CssWriter([](CssBlock &b) {
        BorderProperty p = border({1, 2, 3, 4}, {WColorRGBA(Qt::red)});
        p.setEnabled(false);
        p.writeCss(b);
        p.writeCssPositiveMargin(b);
    }) << QString();
    QTest::newRow("disabled corner writes nothing")
        << CssWriter([](CssBlock &b) { CornerProperty().writeCss(b); }) << QString();
    QTest::newRow("disabled shadow writes nothing") << CssWriter([](CssBlock &b) {
        ShadowProperty p;
        p.writeBoxShadowCss(b, 0);
        p.writeDropShadowCss(b, 0);
    }) << QString();

    // The stored value is a percentage and the CSS a fraction without trailing zeros: 7 gives
    // 0.07, 50 gives 0.5 and 100 gives 1.
    for (const auto &row :
         QList<QPair<int, QString>>{{50, "0.5"}, {33, "0.33"}, {100, "1"}, {0, "0"}, {7, "0.07"}}) {
        // The value is captured by copy because the writer runs after the loop variable is gone.
        QTest::addRow("opacity %d", row.first)
            << CssWriter([value = row.first](CssBlock &b) { opacity(value).writeCss(b); })
            << QStringLiteral("opacity:%1;").arg(row.second);
    }

    QTest::newRow("default blur") << CssWriter([](CssBlock &b) { blur().writeCss(b); })
                                  << QStringLiteral("filter:blur(4px);");

    // An empty colour list does not count as uniform, so even a single width is written side by
    // side. The negative margins offset the border widths.
    QTest::newRow("default border, no colour: each side, unset colour")
        << CssWriter([](CssBlock &b) { border({1}, {}).writeCss(b); })
        << "border-bottom:1px solid " + UNSET + ";border-left:1px solid " + UNSET +
               ";border-right:1px solid " + UNSET + ";border-top:1px solid " + UNSET +
               ";margin-bottom:-1px;margin-left:-1px;margin-right:-1px;margin-top:-1px;";
    // A list that does not have four entries is represented by its first one: 3 is used and 5 is
    // ignored.
    QTest::newRow("two widths and one colour count as uniform") << CssWriter([](CssBlock &b) {
        border({3, 5}, {WColorRGBA(Qt::red)}).writeCss(b);
    }) << "border:3px solid " + RED + ";margin:-3px;";
    QTest::newRow("four equal widths and colours give one pair") << CssWriter([](CssBlock &b) {
        border({2, 2, 2, 2}, {Qt::red, Qt::red, Qt::red, Qt::red}).writeCss(b);
    }) << "border:2px solid " + RED + ";margin:-2px;";
    // List order is top, right, bottom, left, as in CSS shorthands, while the output is sorted by
    // property name. So 3, the third entry, appears first as the bottom border.
    QTest::newRow("four widths: one border and margin per side")
        << CssWriter([](CssBlock &b) {
               border({1, 2, 3, 4}, {WColorRGBA(Qt::red)}).writeCss(b);
           })
        << "border-bottom:3px solid " + RED + ";border-left:4px solid " + RED + ";border-right:2px solid " +
               RED + ";border-top:1px solid " + RED +
               ";margin-bottom:-3px;margin-left:-4px;margin-right:-2px;margin-top:-1px;";
    // One differing entry is enough to split the border: the fourth colour is the left side, and
    // the single width 2 is repeated for all sides.
    QTest::newRow("four colours, one differing: per side")
        << CssWriter([](CssBlock &b) {
               border({2}, {Qt::red, Qt::red, Qt::red, Qt::black}).writeCss(b);
           })
        << "border-bottom:2px solid " + RED + ";border-left:2px solid " + BLACK + ";border-right:2px solid " +
               RED + ";border-top:2px solid " + RED +
               ";margin-bottom:-2px;margin-left:-2px;margin-right:-2px;margin-top:-2px;";
    QTest::newRow("the gallery's border has a positive margin")
        << CssWriter([](CssBlock &b) { border({3}, {WColorRGBA(Qt::red)}).writeCssPositiveMargin(b); })
        << "border:3px solid " + RED + ";margin:3px;";

    QTest::newRow("default radius") << CssWriter([](CssBlock &b) { corner({5}).writeCss(b); })
                                    << QStringLiteral("border-radius:5px;");
    QTest::newRow("four radii") << CssWriter([](CssBlock &b) {
        corner({1, 2, 3, 4}).writeCss(b);
    }) << QStringLiteral("border-radius:1px 2px 3px 4px;");
    // Four equal radii collapse to one value.
    QTest::newRow("four zero radii give one") << CssWriter([](CssBlock &b) {
        corner({0, 0, 0, 0}).writeCss(b);
    }) << QStringLiteral("border-radius:0px;");
    // An empty list is not treated as uniform; each corner is looked up separately and falls back
    // to 0.
    QTest::newRow("no radius at all gives four zeros")
        << CssWriter([](CssBlock &b) { corner({}).writeCss(b); })
        << QStringLiteral("border-radius:0px 0px 0px 0px;");

    // The offset is split by the angle and rounded: 4 times the cosine or sine of 45 degrees is
    // about 2.83, giving 3px on both axes.
    QTest::newRow("default shadow, unrotated")
        << CssWriter([](CssBlock &b) { shadow().writeBoxShadowCss(b, 0); })
        << "box-shadow:3px 3px 8px " + BLACK + ";";
    // Without an offset the shadow is still written, since its blur of 8px remains visible around
    // the box.
    QTest::newRow("shadow without offset") << CssWriter([](CssBlock &b) {
        ShadowProperty p = shadow();
        p.offset() = 0;
        p.writeBoxShadowCss(b, 0);
    }) << "box-shadow:0px 0px 8px " + BLACK + ";";
    // The component's rotation is subtracted from the shadow's angle: 0 - 90 = -90 degrees, so the
    // cosine gives 0 and the sine gives -4px.
    QTest::newRow("angle 0 on a component turned by 90") << CssWriter([](CssBlock &b) {
        ShadowProperty p = shadow();
        p.angle() = 0;
        p.writeBoxShadowCss(b, 90);
    }) << "box-shadow:0px -4px 8px " + BLACK + ";";
    // Alpha is written as a fraction with three decimals, 128 / 255 = 0.502, and the strength
    // becomes the blur radius.
    QTest::newRow("shadow colour") << CssWriter([](CssBlock &b) {
        ShadowProperty p = shadow();
        p.color() = WColorRGBA(QColor(255, 0, 0, 128));
        p.strength() = 2;
        p.writeBoxShadowCss(b, 0);
    }) << QStringLiteral("box-shadow:3px 3px 2px rgba(255,0,0,0.502);");
    QTest::newRow("drop shadow") << CssWriter([](CssBlock &b) { shadow().writeDropShadowCss(b, 0); })
                                 << "filter:drop-shadow(3px 3px 8px " + BLACK + ");";
    // An element has one filter property, so the second writer must extend the value already in
    // the block; replacing it would lose the blur.
    QTest::newRow("blur then drop shadow: one filter") << CssWriter([](CssBlock &b) {
        blur().writeCss(b);
        shadow().writeDropShadowCss(b, 0);
    }) << "filter:blur(4px) drop-shadow(3px 3px 8px " + BLACK + ");";
    // The blur goes in front whichever writer runs first, so callers need not keep an order.
    QTest::newRow("drop shadow then blur: drop shadow still last") << CssWriter([](CssBlock &b) {
        shadow().writeDropShadowCss(b, 0);
        blur().writeCss(b);
    }) << "filter:blur(4px) drop-shadow(3px 3px 8px " + BLACK + ");";
}

void TestEffectProperties::writtenCss()
{
    QFETCH(CssWriter, writer);
    QFETCH(QString, declarations);
    CssBlock block;
    writer(block);
    QCOMPARE(block.declarations(), declarations);
}

// The argument of toString() names the outer element; the inner names are fixed by the property.
// Blur stores its flag as enabled where the other four use enable, so the names cannot be unified
// without changing the stored form.
void TestEffectProperties::storedKeys_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opacity") << OpacityProperty().toString(QStringLiteral("opacity"))
                             << QStringLiteral("<opacity><enable>0</enable><val>50</val></opacity>");
    QTest::newRow("blur says enabled") << BlurProperty().toString(QStringLiteral("blur"))
                                       << QStringLiteral("<blur><enabled>0</enabled><val>4</val></blur>");
    // An empty colour list still writes its element, with the type attribute and no children.
    QTest::newRow("border") << BorderProperty().toString(QStringLiteral("border"))
                            << QStringLiteral("<border><enable>0</enable><width>1</width>"
                                              "<cols type=\"List[WColorRGBA]\"/></border>");
    QTest::newRow("corner") << CornerProperty().toString(QStringLiteral("radius"))
                            << QStringLiteral("<radius><enable>0</enable><radius>5</radius></radius>");
    // The colour sits in a nested element of the same name, as #AARRGGBB, so opaque black starts
    // with ff.
    QTest::newRow("shadow") << ShadowProperty().toString(QStringLiteral("shadow"))
                            << QStringLiteral(
                                   "<shadow><enable>0</enable><ang>45</ang><offset>4</offset>"
                                   "<strength>8</strength><col><col>#ff000000</col></col></shadow>");
}

void TestEffectProperties::storedKeys()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QString compact = written;
    // Drops the XML declaration and each line break with its indentation, so the comparison covers
    // elements and values but not the layout.
    compact.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*>|\\n\\s*")));
    QCOMPARE(compact, expected);
}

void TestEffectProperties::borderListsReadBack_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QColor>>("colors");
    // The second colour has partial alpha and the third is invalid; both must come back as they
    // were, at the same index.
    QTest::newRow("four colours and widths")
        << QList<int>{1, 2, 3, 4}
        << QList<QColor>{QColor(255, 0, 0), QColor(0, 128, 0, 100), QColor(), QColor(0, 0, 255)};
    // CSS output uses only the first of two widths, but storage must not shorten the list.
    QTest::newRow("a two-entry width list stays so") << QList<int>{3, 5} << QList<QColor>{QColor(10, 20, 30)};
    QTest::newRow("no colour") << QList<int>{1} << QList<QColor>{};
}

void TestEffectProperties::borderListsReadBack()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<QColor>, colors);
    BorderProperty written;
    written.setEnabled(true);
    written.widths() = widths;
    for (const QColor &color : colors)
        written.colors().append(WColorRGBA(color));
    BorderProperty read;
    // A colour is present beforehand so that reading has to replace the list; appending would make
    // the size check fail.
    read.colors() = {WColorRGBA(Qt::yellow)};
    QVERIFY(read.fromString(written.toString(QStringLiteral("border"))));
    QVERIFY(read.isEnabled());
    QCOMPARE(read.widths(), widths);
    // A mismatch ends the test here, which keeps at(i) in the loop within both lists.
    QCOMPARE(read.colors().size(), colors.size());
    for (int i = 0; i < colors.size(); ++i)
        QVERIFY2(read.colors().at(i) == written.colors().at(i), qPrintable(QString::number(i)));
}

void TestEffectProperties::absentColorsReadEmpty()
{
    // Here the colour element is missing altogether, unlike the empty element of the "no colour"
    // row, and the yellow must still go.
    BorderProperty read;
    read.colors() = {WColorRGBA(Qt::yellow)};
    QVERIFY(read.fromString(QStringLiteral("<border><enable>1</enable><width>2</width></border>")));
    QVERIFY(read.colors().isEmpty());
    QCOMPARE(read.widths(), QList<int>{2});
}

void TestEffectProperties::sideAccess_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("width");
    QTest::newRow("one entry serves every side") << QList<int>{7} << 3 << 7;
    QTest::newRow("a side of four") << QList<int>{1, 2, 3, 4} << 2 << 3;
    // With two entries, index 3 is out of range and yields the first entry, 3, rather than the
    // last or 0.
    QTest::newRow("an index past the end reads the first") << QList<int>{3, 5} << 3 << 3;
    QTest::newRow("a negative index reads the first") << QList<int>{3, 5} << -1 << 3;
    QTest::newRow("an empty list reads 0") << QList<int>{} << 1 << 0;
}

void TestEffectProperties::sideAccess()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, side);
    QFETCH(int, width);
    // These locals hide the helper functions of the same names. They are not enabled, since side
    // access does not depend on the flag.
    BorderProperty border;
    border.widths() = widths;
    CornerProperty corner;
    corner.radii() = widths;
    QCOMPARE(border.width(side), width);
    QCOMPARE(corner.radius(side), width);
    // No colour was added, so the lookup on an empty list must give an invalid colour, whatever
    // the side.
    QCOMPARE(border.color(side).isValid(), false);
}

APP_TEST_MAIN(TestEffectProperties)
#include "tst_effectproperties.moc"
