/*
 * Exercises the per-screen character formats of a text and their two renderings: XML, and class
 * and style attributes on HTML spans. The first group of tests works on the containers alone,
 * where a format maps class names to screens and each screen to a property set. The second group
 * drives the helper that turns the classes of one screen into inline styles and reads edited
 * styles back into classes. The helper changes both the HTML string and the format in place, so
 * tests look at the two together. Where input is bad, captured log records are part of the
 * expected result. Most cases are data rows run through one test body, which builds its own format
 * for each row.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormat.h"
#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/TextFormatHelper.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "SExplorer.h"

#include <QColor>
#include <QDomDocument>
#include <QRegularExpression>

namespace {

// The name carries the width: "320" gives width() 320, which the first test divides by 32 to get
// its starting size of 10.
const ScreenResponsive S320(QStringLiteral("320"));
const ScreenResponsive S768(QStringLiteral("768"));
const ScreenResponsive S1024(QStringLiteral("1024"));

// Takes int and QVariant pairs so that a row can mix numbers, strings and colours in one braced
// list. The result is compared as a whole set, so a property too many fails a test just as a
// missing one does.
FormatTextProperties props(std::initializer_list<std::pair<int, QVariant>> values)
{
    FormatTextProperties properties;
    for (const auto &value : values)
        properties.setValue(value.first, value.second);
    return properties;
}

// Short keys for the rows below; the values are plain ints because setValue() is called here with
// an int key.
const int WEIGHT = FormatTextProperties::FONT_WEIGHT;
const int FAMILY = FormatTextProperties::FONT_FAMILY;
const int SIZE = FormatTextProperties::FONT_SIZE;
const int COLOR = FormatTextProperties::FONT_COLOR;

// The class names the spans of the HTML carry, in document order.
QStringList spanClasses(const QString &html)
{
    QStringList classes;
    // Matches only a lower-case tag whose first attribute is class, after one blank and in double
    // quotes. That suffices for extracted HTML, where class is expected in front of the other
    // attributes; a span written otherwise is skipped, which shifts the positions of those after
    // it. An empty class gives an empty entry.
    static const QRegularExpression expression(QStringLiteral("<span class=\"([^\"]*)\""));
    QRegularExpressionMatchIterator it = expression.globalMatch(html);
    while (it.hasNext())
        classes << it.next().captured(1);
    return classes;
}

// Notes the objects met, changing none.
class MetObjects : public SExplorer
{
public:
    // Announces a visit that only reads. The visit test relies on this when it expects the format
    // to be the same objects with the same content afterwards.
    MetObjects() : SExplorer(Visit::ReadsOnly) {}
    // A set of addresses: an object met twice counts once, and the order of the visit is not
    // recorded.
    void handle(Serializable *object) override { met.insert(object); }
    QSet<Serializable *> met;
};

} // namespace

// Lets QVariant hold the property set, which addColumn() and QFETCH need. It has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FormatTextProperties)

// Character formats of classic texts: per-screen properties, their
// conversion between screens, and their markup in the text's HTML.
class TestTextFormats : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds tests through the private slots and runs them in the order of declaration. A
    // slot ending in _data is no test; it fills the rows for the slot of the same name without the
    // ending, so the two must be renamed together.
    void setScreenPropertiesKeepsOtherSizes();
    void missingScreenIsAddedAlone();
    void screensStayInWidthOrder();
    void deriveScreen_data();
    void deriveScreen();
    void classNames();
    void convertScreen_data();
    void convertScreen();
    void formatReadsBackFromXml();
    void hasScreenAndEmptyClasses();
    void aVisitMeetsTheHeldFormatsAndChangesNothing();

    void classParsing_data();
    void classParsing();
    void styleParsing_data();
    void styleParsing();
    void insertFormat_data();
    void insertFormat();
    void extractFormat_data();
    void extractFormat();
    void malformedAttributesAreReadAsABrowserReadsThem_data();
    void malformedAttributesAreReadAsABrowserReadsThem();
    void spansOnOneLine_data();
    void spansOnOneLine();
    void insertThenExtractKeepsProperties();
    void spansOfOneStyleGetFormatsOfTheirOwn_data();
    void spansOfOneStyleGetFormatsOfTheirOwn();
    void extractedClassWithoutScreenIsDropped();
    void otherAttributesStayIntact();
    void unparsableClassListKeepsItsFormats();
};

// Setting one screen replaces its own set but only merges into the other screens, with the size
// left out of the merge.
void TestTextFormats::setScreenPropertiesKeepsOtherSizes()
{
    TextFormatScreens screens;
    // Starting sizes are 320/32 = 10, 768/32 = 24 and 1024/32 = 32, all different, so that a size
    // leaking from one screen to another shows.
    for (const ScreenResponsive &screen : {S320, S768, S1024})
        screens.properties(screen) = props({{SIZE, screen.width() / 32}, {WEIGHT, 700}});
    screens.setScreenProperties(S320, props({{SIZE, 14}, {COLOR, QColor(Qt::red)}}));

    // The weight of 700 is gone here because the new set lacks it: on the named screen nothing of
    // the old set survives.
    QCOMPARE(screens.value(S320), props({{SIZE, 14}, {COLOR, QColor(Qt::red)}}));
    // The colour arrived, the size stayed at 24 rather than 14, and the weight stayed although the
    // new set has none.
    QCOMPARE(screens.value(S768), props({{SIZE, 24}, {WEIGHT, 700}, {COLOR, QColor(Qt::red)}}));
    QCOMPARE(screens.value(S1024), props({{SIZE, 32}, {WEIGHT, 700}, {COLOR, QColor(Qt::red)}}));
}

// Setting a screen that is not held yet adds that one and no other: 768 does not appear between
// the two, and 1024 keeps its size.
void TestTextFormats::missingScreenIsAddedAlone()
{
    TextFormatScreens screens;
    screens.properties(S1024) = props({{SIZE, 20}});
    screens.setScreenProperties(S320, props({{SIZE, 12}}));
    QCOMPARE(screens.screens(), QList<ScreenResponsive>({S320, S1024}));
    QCOMPARE(screens.value(S1024), props({{SIZE, 20}}));
}

void TestTextFormats::screensStayInWidthOrder()
{
    // A screen name without a number must still have a place in the order, ahead of the numeric
    // widths.
    const ScreenResponsive legacy(QStringLiteral("lg"));
    TextFormatScreens screens;
    // The screens are added as 1024, 320, lg and 768 on purpose, so that neither the order of
    // insertion nor its reverse can pass for the order by width.
    screens.properties(S1024) = props({{SIZE, 20}});
    screens.setScreenProperties(S320, props({{SIZE, 12}}));
    screens.properties(legacy) = props({{SIZE, 16}});
    screens.deriveScreen(S1024, S768, 0.5);
    QCOMPARE(screens.screens(), QList<ScreenResponsive>({legacy, S320, S768, S1024}));
    // Derived from 1024: 20 * 0.5 = 10.
    QCOMPARE(screens.value(S768), props({{SIZE, 10}}));
    // The return value is the number of screens removed, so a second call for the same screen
    // gives 0 and does no harm.
    QCOMPARE(screens.removeScreen(S320), 1);
    QCOMPARE(screens.removeScreen(S320), 0);
    QCOMPARE(screens.screens(), QList<ScreenResponsive>({legacy, S768, S1024}));
    QCOMPARE(screens.value(legacy), props({{SIZE, 16}}));
}

void TestTextFormats::deriveScreen_data()
{
    QTest::addColumn<FormatTextProperties>("source");
    QTest::addColumn<double>("factor");
    QTest::addColumn<FormatTextProperties>("target");
    // Only the size is multiplied, 14 * 0.5 = 7; the other properties are carried over as they
    // are.
    QTest::newRow("size scaled, family kept")
        << props({{SIZE, 14}, {FAMILY, "Arial"}}) << 0.5 << props({{SIZE, 7}, {FAMILY, "Arial"}});
    // With no size in the source none may be made up for the target, whatever the factor.
    QTest::newRow("no size: the other properties only")
        << props({{COLOR, QColor(Qt::blue)}}) << 2.0 << props({{COLOR, QColor(Qt::blue)}});
    QTest::newRow("empty source gives an empty target")
        << FormatTextProperties() << 0.5 << FormatTextProperties();
}

void TestTextFormats::deriveScreen()
{
    QFETCH(FormatTextProperties, source);
    QFETCH(double, factor);
    QFETCH(FormatTextProperties, target);
    TextFormatScreens screens;
    screens.properties(S1024) = source;
    screens.deriveScreen(S1024, S320, factor);
    // Asked separately from the value because the target must exist even when the source set is
    // empty, as in the last row.
    QVERIFY(screens.hasScreen(S320));
    QCOMPARE(screens.value(S320), target);
    // Deriving reads the source screen and must leave it unscaled.
    QCOMPARE(screens.value(S1024), source);
}

void TestTextFormats::classNames()
{
    // The braces matter: with round brackets around QString() the line would declare a function
    // instead of an object.
    const TextFormatClass fresh{QString()};
    QVERIFY(fresh.name().startsWith(QStringLiteral("zqis-")));
    // Two classes built from an empty name must differ, since extraction gives spans classes of
    // their own this way. A name that is given is taken unchanged, with or without the prefix.
    QVERIFY(fresh.name() != TextFormatClass(QString()).name());
    QCOMPARE(TextFormatClass(QStringLiteral("any")).name(), QStringLiteral("any"));
}

void TestTextFormats::convertScreen_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<FormatTextProperties>("target");
    // The target screen is missing here, so the conversion creates it with the size scaled, 14 *
    // 0.5 = 7, and reports a change.
    QTest::newRow("scale 14 by 0.5 gives 7")
        << true << false << true << props({{SIZE, 7}, {FAMILY, "Arial"}, {WEIGHT, 700}});
    // The target starts with size 30 alone. Family and weight are copied from the source while 30
    // stays, yet the return value is false, so a caller cannot use it to learn whether a copy took
    // place.
    QTest::newRow("copy keeps the target's size and reports no change even when it copied")
        << false << true << false << props({{SIZE, 30}, {FAMILY, "Arial"}, {WEIGHT, 700}});
}

void TestTextFormats::convertScreen()
{
    QFETCH(bool, scale);
    QFETCH(bool, targetExists);
    QFETCH(bool, changed);
    QFETCH(FormatTextProperties, target);
    TextFormat format;
    const TextFormatClass name(QStringLiteral("zqis-a"));
    // screensOf() creates the class when the format lacks it and returns a reference, so the
    // assignment lands in the format itself.
    format.screensOf(name).properties(S1024) = props({{SIZE, 14}, {FAMILY, "Arial"}, {WEIGHT, 700}});
    if (targetExists)
        format.screensOf(name).properties(S320) = props({{SIZE, 30}});
    TextFormatConversion conversion;
    conversion.source = S1024;
    conversion.target = S320;
    conversion.scaleFontSizes = scale;
    // Factor and flag are set in both rows, so scaleFontSizes alone decides between them: the copy
    // row must ignore a factor that is present.
    conversion.scale.factor = 0.5;
    conversion.scale.flag = true;
    QCOMPARE(format.convertScreen(conversion), changed);
    QCOMPARE(format.value(name).value(S320), target);
}

void TestTextFormats::formatReadsBackFromXml()
{
    TextFormat format;
    format.setProperties(TextFormatClass(QStringLiteral("zqis-b")), S1024,
                         props({{SIZE, 18}, {FAMILY, "Impact"}, {COLOR, QColor(Qt::red)}}));
    // Written through the reference rather than by setProperties(), which would merge into the
    // other screen as well.
    format.screensOf(TextFormatClass(QStringLiteral("zqis-b"))).properties(S320) = props({{SIZE, 9}});
    format.setProperties(TextFormatClass(QStringLiteral("zqis-a")), S768, props({{WEIGHT, 700}}));
    const QString xml = format.toString(QStringLiteral("Format"));

    // map / ITEM / KEY (the class) and VAL (its screens, map / ITEM / KEY and VAL again).
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement map = document.documentElement().firstChildElement(QStringLiteral("map"));
    // The first item is zqis-a although zqis-b was added first: the classes are written in the
    // order of their names, which keeps the XML the same for the same content.
    const QDomElement item = map.firstChildElement(QStringLiteral("ITEM"));
    QCOMPARE(item.firstChildElement(QStringLiteral("KEY")).firstChildElement(QStringLiteral("Name")).text(),
             QStringLiteral("zqis-a"));
    const QDomElement screens = item.firstChildElement(QStringLiteral("VAL"))
                                    .firstChildElement(QStringLiteral("props_by_screens"))
                                    .firstChildElement(QStringLiteral("ITEM"));
    QVERIFY(!screens.firstChildElement(QStringLiteral("KEY")).isNull());
    QVERIFY(!screens.firstChildElement(QStringLiteral("VAL")).isNull());

    TextFormat read;
    QVERIFY(read.fromString(xml));
    QCOMPARE(read.classes().size(), 2);
    QCOMPARE(read.value(TextFormatClass(QStringLiteral("zqis-b"))).value(S320).value(SIZE).toInt(), 9);
    // Compares the whole set, so the number, the family name and the colour must all come back as
    // equal values, not merely as similar text.
    QCOMPARE(read.value(TextFormatClass(QStringLiteral("zqis-b"))).value(S1024),
             format.value(TextFormatClass(QStringLiteral("zqis-b"))).value(S1024));
    // Writing the read format again must give the same text, which covers whatever the single
    // checks above do not look at.
    QCOMPARE(read.toString(QStringLiteral("Format")), xml);
}

void TestTextFormats::aVisitMeetsTheHeldFormatsAndChangesNothing()
{
    const TextFormatClass bold(QStringLiteral("zqis-b"));
    TextFormat format;
    format.setProperties(bold, S1024, props({{SIZE, 18}, {FAMILY, "Impact"}}));
    format.setProperties(bold, S320, props({{SIZE, 9}}));
    format.setProperties(TextFormatClass(QStringLiteral("zqis-a")), S768, props({{WEIGHT, 700}}));
    // References into the format, taken before the copy below is made. They are used again after
    // the visit, so the objects behind them must still be the ones the format holds.
    TextFormatScreens &screens = format.screensOf(bold);
    FormatTextProperties &small = screens.properties(S320);
    // A copy, as one handed out for drawing, shares the screens.
    const TextFormatScreens copy = screens;
    const QString before = format.toString(QStringLiteral("Format"));

    MetObjects explorer;
    format.explore(&explorer);
    // The addresses are compared, not the contents: had the visit walked over detached copies,
    // equal values would not help.
    QVERIFY(explorer.met.contains(&screens));
    QVERIFY(explorer.met.contains(&small));
    // The format still holds the same object for the class after the visit, so references obtained
    // earlier remain usable.
    QCOMPARE(format.find(bold), &screens);
    QCOMPARE(format.toString(QStringLiteral("Format")), before);
    QCOMPARE(copy.value(S320), small);
}

// A format has a screen as soon as one of its classes has it, and a class is empty once it has no
// screens left.
void TestTextFormats::hasScreenAndEmptyClasses()
{
    TextFormat format;
    QVERIFY(!format.hasScreen(S320));
    format.setProperties(TextFormatClass(QStringLiteral("zqis-a")), S320, props({{SIZE, 9}}));
    format.setProperties(TextFormatClass(QStringLiteral("zqis-b")), S1024, props({{SIZE, 9}}));
    // Both classes still hold a screen, so this call must remove nothing.
    format.removeEmptyClasses();
    QCOMPARE(format.classes().size(), 2);
    QVERIFY(format.hasScreen(S320));
    // Takes the screen out of every class but leaves the classes: zqis-a now has no screens and is
    // still counted until removeEmptyClasses() runs.
    format.removeScreen(S320);
    QVERIFY(!format.hasScreen(S320));
    QCOMPARE(format.classes().size(), 2);
    format.removeEmptyClasses();
    QCOMPARE(format.classes(), QList<TextFormatClass>{TextFormatClass(QStringLiteral("zqis-b"))});
}

void TestTextFormats::classParsing_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("formatClass");
    QTest::addColumn<QString>("otherClass");
    QTest::newRow("empty value") << "" << true << ""
                                 << "";
    QTest::newRow("a format class alone") << "zqis-1" << true << "zqis-1"
                                          << "";
    QTest::newRow("another class alone") << "zqStyle-a" << true << ""
                                         << "zqStyle-a";
    // The two names are told apart by the zqis prefix, not by their position, as this row and the
    // next show together.
    QTest::newRow("style class then format class") << "zqStyle-a zqis-1" << true << "zqis-1"
                                                   << "zqStyle-a";
    QTest::newRow("format class then style class") << "zqis-1 zqStyle-a" << true << "zqis-1"
                                                   << "zqStyle-a";
    // Of two names one must be a format class; a single name without the prefix is accepted, as
    // above.
    QTest::newRow("two names without zqis") << "a b" << false << ""
                                            << "";
    QTest::newRow("two format classes") << "zqis-1 zqis-2" << false << ""
                                        << "";
    QTest::newRow("three names") << "a zqis-1 b" << false << ""
                                 << "";
    // The same two names with one blank would parse. The second blank is not skipped, so the value
    // is refused.
    QTest::newRow("two blanks between two names") << "a  zqis-1" << false << ""
                                                  << "";
}

void TestTextFormats::classParsing()
{
    QFETCH(QString, value);
    QFETCH(bool, parsed);
    QFETCH(QString, formatClass);
    QFETCH(QString, otherClass);
    LogCapture log;
    // Both outputs start with "old", so the empty strings in the rows prove that they are
    // overwritten, on failure too.
    QString format = QStringLiteral("old");
    QString other = QStringLiteral("old");
    QCOMPARE(TextFormatHelper::classParsing(value, format, other), parsed);
    QCOMPARE(format, formatClass);
    QCOMPARE(other, otherClass);
    // Each refusal leaves at least one Invariant record and each success none, so callers need not
    // log again.
    QCOMPARE(log.count(LogRecord::Invariant) > 0, !parsed);
}

void TestTextFormats::styleParsing_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<FormatTextProperties>("properties");
    QTest::addColumn<QString>("logged");
    // The empty declaration between the semicolons is skipped without a record, the unit is cut
    // from 14px, and #ff0000 must equal the named red.
    QTest::newRow("two declarations separated by two semicolons")
        << "font-size: 14px;; color: #ff0000" << props({{SIZE, 14}, {COLOR, QColor(Qt::red)}}) << "";
    // Only the bad declaration is lost; reading goes on after it, and bold becomes the number 700.
    QTest::newRow("a second colon in a value is MISFORMAT")
        << "font-family: a:b; font-weight: bold" << props({{WEIGHT, 700}}) << "MISFORMAT";
    QTest::newRow("nothing after the colon is EMPTY PROP OR VALUE")
        << "font-size: ; font-style: italic" << props({{FormatTextProperties::FONT_STYLE, "italic"}})
        << "EMPTY PROP OR VALUE";
    // An unsupported property is not an error: margin is dropped silently, unlike a misformed
    // declaration.
    QTest::newRow("other properties than fonts are left out")
        << "margin: 3px; text-decoration: underline"
        << props({{FormatTextProperties::TEXT_DECORATION, "underline"}}) << "";
}

void TestTextFormats::styleParsing()
{
    QFETCH(QString, value);
    QFETCH(FormatTextProperties, properties);
    QFETCH(QString, logged);
    LogCapture log;
    FormatTextProperties read;
    TextFormatHelper::extractTextFormatClassProperties(value, read);
    QCOMPARE(read, properties);
    if (logged.isEmpty())
        QCOMPARE(log.count(LogRecord::Invariant), 0);
    else
        QCOMPARE(log.count(LogRecord::Invariant, logged), 1);
}

void TestTextFormats::insertFormat_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("logged");
    // The class has formats on 1024 and 320. It must stay, since it is the only link from the span
    // to the 320 format while 1024 is shown as a style.
    QTest::newRow("class on two screens keeps the class and gets the style")
        << "<p><span class=\"zqis-two\">a</span></p>"
        << "<p><span class=\"zqis-two\" style=\"font-size:14px;\">a</span></p>" << 0;
    // With 1024 as its only screen, the style says all there is, so the class name goes. The
    // attribute itself stays, as class="".
    QTest::newRow("class on one screen: the style alone")
        << "<span class=\"zqis-one\">a</span>"
        << "<span class=\"\" style=\"font-weight:700;font-size:20px;\">a</span>" << 0;
    // The format knows this class but only for 320, which is no fault and is not logged.
    QTest::newRow("no properties for the screen: the class stays, no style")
        << "<span class=\"zqis-other\">a</span>"
        << "<span class=\"zqis-other\">a</span>" << 0;
    QTest::newRow("a class the format lacks is dropped and logged")
        << "<span class=\"zqis-gone zqStyle-x\">a</span>"
        << "<span class=\"zqStyle-x\">a</span>" << 1;
    QTest::newRow("a span without class stays") << "<span id=\"k\">a</span>"
                                                << "<span id=\"k\">a</span>" << 0;
    QTest::newRow("a class list that does not parse stays") << "<span class=\"a b c\">a</span>"
                                                            << "<span class=\"a b c\">a</span>" << 1;
    QTest::newRow("a tag name in capitals is a span")
        << "<SPAN class=\"zqis-one\">a</SPAN>"
        << "<SPAN class=\"\" style=\"font-weight:700;font-size:20px;\">a</SPAN>" << 0;
    // The attribute is written back in lower case, whereas the tag name in the row above keeps its
    // capitals.
    QTest::newRow("an attribute name in capitals is the class")
        << "<span CLASS=\"zqis-one\">a</span>"
        << "<span class=\"\" style=\"font-weight:700;font-size:20px;\">a</span>" << 0;
    QTest::newRow("a tag broken over two lines is left alone") << "<span\nclass=\"zqis-one\">a</span>"
                                                               << "<span\nclass=\"zqis-one\">a</span>" << 0;
    // The broken tag must not swallow the good one that begins inside it.
    QTest::newRow("a span after a broken tag")
        << "<span\n<span class=\"zqis-one\">a</span>"
        << "<span\n<span class=\"\" style=\"font-weight:700;font-size:20px;\">a</span>" << 0;
    // The style's value runs to the next double quote, the one just before zqis-one, so class=
    // belongs to that value and the span has no class.
    QTest::newRow("a class written inside the style's value is no class")
        << "<span style=\"color: red; class=\"zqis-one\">a</span>"
        << "<span style=\"color: red; class=\"zqis-one\">a</span>" << 0;
    // zqis-gone is unknown to the format, so the expected count of 0 shows that the text inside
    // the title is not even looked up.
    QTest::newRow("the class after another attribute's value that looks like one")
        << "<span title='class=\"zqis-gone\"' class=\"zqis-one\">a</span>"
        << "<span title='class=\"zqis-gone\"' class=\"\" style=\"font-weight:700;font-size:20px;\">a</span>"
        << 0;
    QTest::newRow("blanks around the equals sign")
        << "<span class = \"zqis-one\">a</span>"
        << "<span class=\"\" style=\"font-weight:700;font-size:20px;\">a</span>" << 0;
    // The first class attribute decides. As it is in single quotes the tag is not touched, and the
    // second one is not used in its place.
    QTest::newRow("the first class attribute counts, written otherwise it is left alone")
        << "<span class='zqis-one' class=\"zqis-two\">a</span>"
        << "<span class='zqis-one' class=\"zqis-two\">a</span>" << 0;
    QTest::newRow("a class without quotes is left alone") << "<span class=zqis-one>a</span>"
                                                          << "<span class=zqis-one>a</span>" << 0;
    // The title's value ends at the quote before zqis-one and takes class= with it, so no class is
    // left to replace.
    QTest::newRow("a quote left open ends the attributes")
        << "<span title=\"x class=\"zqis-one\">a</span>"
        << "<span title=\"x class=\"zqis-one\">a</span>" << 0;
    QTest::newRow("a tag whose name only starts with span") << "<spanner class=\"zqis-one\">a</spanner>"
                                                            << "<spanner class=\"zqis-one\">a</spanner>" << 0;
}

void TestTextFormats::insertFormat()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QFETCH(int, logged);
    TextFormat format;
    // One class for each case of the rows: two screens, the shown screen alone, and another screen
    // alone. zqis-gone is left out on purpose.
    format.screensOf(TextFormatClass(QStringLiteral("zqis-two"))).properties(S1024) = props({{SIZE, 14}});
    format.screensOf(TextFormatClass(QStringLiteral("zqis-two"))).properties(S320) = props({{SIZE, 10}});
    // Size is set before weight, yet the expected styles have the weight first: the order of a
    // style does not follow the order of setting.
    format.screensOf(TextFormatClass(QStringLiteral("zqis-one"))).properties(S1024) =
        props({{SIZE, 20}, {WEIGHT, 700}});
    format.screensOf(TextFormatClass(QStringLiteral("zqis-other"))).properties(S320) = props({{SIZE, 10}});
    LogCapture log;
    TextFormatHelper::insertFormat(format, S1024, html);
    QCOMPARE(html, expected);
    QCOMPARE(log.count(LogRecord::Invariant), logged);
}

void TestTextFormats::extractFormat_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("classes");
    QTest::addColumn<QString>("otherClass");
    QTest::addColumn<FormatTextProperties>("properties");
    QTest::newRow("a style alone gets a fresh class")
        << "<span style=\"font-size: 18px;\">a</span>" << 1 << "" << props({{SIZE, 18}});
    // Without a style and without a format class nothing is to be stored, so the format stays
    // empty and the name is left as it was.
    QTest::newRow("another class alone is kept")
        << "<span class=\"zqStyle-x\">a</span>" << 0 << "zqStyle-x" << FormatTextProperties();
    QTest::newRow("a style with another class")
        << "<span class=\"zqStyle-x\" style=\"font-weight: bold;\">a</span>" << 1 << "zqStyle-x"
        << props({{WEIGHT, 700}});
}

void TestTextFormats::extractFormat()
{
    QFETCH(QString, html);
    QFETCH(int, classes);
    QFETCH(QString, otherClass);
    QFETCH(FormatTextProperties, properties);
    TextFormat format;
    TextFormatHelper::extractFormat(format, S1024, html);
    QCOMPARE(format.classes().size(), classes);
    QVERIFY2(!html.contains(QLatin1String("style=")), qPrintable(html));
    // value(0) gives an empty string when no span matched, and skipping empty parts turns that
    // into no names, so the count below fails cleanly instead of an index going out of range.
    const QStringList names = spanClasses(html).value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(names.size(), classes + (otherClass.isEmpty() ? 0 : 1));
    if (classes > 0) {
        // The format class is written first and the other class last. The guard is needed because
        // first() must not be called on an empty list.
        QCOMPARE(names.first(), format.classes().first().name());
        QCOMPARE(format.value(format.classes().first()).value(S1024), properties);
    }
    if (!otherClass.isEmpty())
        QCOMPARE(names.last(), otherClass);
}

void TestTextFormats::malformedAttributesAreReadAsABrowserReadsThem_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<FormatTextProperties>("properties");
    // FRESH stands for the fresh class the span gets.
    QTest::newRow("a class written inside the style's value is part of the style")
        << "<span style=\"font-size: 18px; class=\"zqStyle-x\">a</span>"
        << "<span class=\"FRESH\"zqStyle-x\">a</span>" << props({{SIZE, 18}});
    // Both the quotes and the text of the title survive; only the class moves to the front. With
    // no style read, no format remains.
    QTest::newRow("a style written inside another attribute's value is no style")
        << "<span title='style=\"font-size: 9px\"' class=\"zqStyle-x\">a</span>"
        << "<span class=\"zqStyle-x\" title='style=\"font-size: 9px\"'>a</span>" << FormatTextProperties();
    // The class's value is "zqis-k style=", two names, and the second passes for the other class.
    // With no style, the 1024 format of zqis-k is not kept either, so the format ends up empty.
    QTest::newRow("a style written inside the class's value is no style")
        << "<span class=\"zqis-k style=\"font-size: 18px\">a</span>"
        << "<span class=\"FRESH style=\"font-size: 18px\">a</span>" << FormatTextProperties();
    // The class moves to the front, the style disappears and the unquoted id stays as written. The
    // 18 from the style replaces the 20 held for zqis-k.
    QTest::newRow("the style before the class, blanks around the equals signs")
        << "<span style = \"font-size: 18px\" id=k class= \"zqis-k zqStyle-x\">a</span>"
        << "<span class=\"FRESH zqStyle-x\" id=k>a</span>" << props({{SIZE, 18}});
}

// What a browser reads as one attribute's value is never taken for another
// attribute: no attribute is cut out of another.
void TestTextFormats::malformedAttributesAreReadAsABrowserReadsThem()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QFETCH(FormatTextProperties, properties);
    TextFormat format;
    format.screensOf(TextFormatClass(QStringLiteral("zqis-k"))).properties(S1024) = props({{SIZE, 20}});
    // The bad declarations are logged.
    LogCapture log;
    TextFormatHelper::extractFormat(format, S1024, html);
    // zqis-k starts with one format, so a count of 0 also means that its old 1024 format has been
    // removed.
    QCOMPARE(format.classes().size(), properties.isEmpty() ? 0 : 1);
    if (!properties.isEmpty())
        QCOMPARE(format.value(format.classes().first()).value(S1024), properties);
    // Asks for at least two characters after the prefix, so a zqis-k that was not renamed stays
    // visible and fails the comparison.
    static const QRegularExpression freshName(QStringLiteral("zqis-[^\" ]{2,}"));
    QCOMPARE(html.replace(freshName, QStringLiteral("FRESH")), expected);
}

void TestTextFormats::spansOnOneLine_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // The first tag grows by 24 characters and the second by 17, so each later replacement has to
    // land at a shifted position. The text and the bold tag between them show any slip.
    QTest::newRow("an earlier tag that lengthens")
        << "<span class=\"zqis-a\">1</span><b>x</b><span class=\"zqis-b\">2</span><span class=\"s\">3</span>"
        << "<span class=\"zqis-a\" style=\"font-size:30px;\">1</span><b>x</b><span class=\"\" "
           "style=\"font-size:9px;\">2</span><span class=\"s\">3</span>";
    // The first tag loses the ten characters of "zqis-gone " before the later ones grow, so the
    // shift runs both ways on one line.
    QTest::newRow("an earlier tag that shortens")
        << "<span class=\"zqis-gone s\">1</span><b>x</b><span class=\"zqis-b\">2</span><span "
           "class=\"zqis-a\">3</span>"
        << "<span class=\"s\">1</span><b>x</b><span class=\"\" style=\"font-size:9px;\">2</span><span "
           "class=\"zqis-a\" style=\"font-size:30px;\">3</span>";
}

void TestTextFormats::spansOnOneLine()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    TextFormat format;
    format.screensOf(TextFormatClass(QStringLiteral("zqis-a"))).properties(S1024) = props({{SIZE, 30}});
    // An empty property set still counts as a screen. It gives zqis-a a second one, which is why
    // its class stays in the expected HTML while that of zqis-b goes.
    format.screensOf(TextFormatClass(QStringLiteral("zqis-a"))).properties(S768) = FormatTextProperties();
    format.screensOf(TextFormatClass(QStringLiteral("zqis-b"))).properties(S1024) = props({{SIZE, 9}});
    LogCapture log;
    TextFormatHelper::insertFormat(format, S1024, html);
    QCOMPARE(html, expected);
}

void TestTextFormats::insertThenExtractKeepsProperties()
{
    TextFormat format;
    const FormatTextProperties first =
        props({{SIZE, 16}, {FAMILY, "Open Sans"}, {COLOR, QColor(0x12, 0x34, 0x56)}, {WEIGHT, 700}});
    const FormatTextProperties second = props(
        {{FormatTextProperties::FONT_STYLE, "italic"}, {FormatTextProperties::TEXT_DECORATION, "underline"}});
    format.screensOf(TextFormatClass(QStringLiteral("zqis-1"))).properties(S1024) = first;
    format.screensOf(TextFormatClass(QStringLiteral("zqis-2"))).properties(S1024) = second;
    // The second screen makes the insertion keep zqis-2 in the HTML, so the extraction can find
    // its 320 format again. zqis-1 has no other screen and its name is dropped on the way.
    format.screensOf(TextFormatClass(QStringLiteral("zqis-2"))).properties(S320) = second;
    QString html = QStringLiteral("<p><span class=\"zqis-1\">a</span> and <span class=\"zqStyle-t "
                                  "zqis-2\">b</span></p>");
    TextFormatHelper::insertFormat(format, S1024, html);
    TextFormatHelper::extractFormat(format, S1024, html);

    const QStringList classes = spanClasses(html);
    QCOMPARE(classes.size(), 2);
    const TextFormatClass renamedFirst(classes.at(0));
    // The format class now comes first although the HTML above had zqStyle-t in front: the
    // extraction puts it there.
    const TextFormatClass renamedSecond(classes.at(1).section(QLatin1Char(' '), 0, 0));
    QCOMPARE(classes.at(1).section(QLatin1Char(' '), 1), QStringLiteral("zqStyle-t"));
    QVERIFY(renamedFirst.name() != QLatin1String("zqis-1"));
    QVERIFY(renamedSecond.name() != QLatin1String("zqis-2"));
    // Still two: the classes under their old names are gone, not kept beside the renamed ones.
    QCOMPARE(format.classes().size(), 2);
    QCOMPARE(format.value(renamedFirst).value(S1024), first);
    QCOMPARE(format.value(renamedSecond).value(S1024), second);
    // The other screen came along with the renamed class.
    QCOMPARE(format.value(renamedSecond).value(S320), second);
}

void TestTextFormats::spansOfOneStyleGetFormatsOfTheirOwn_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("logged");
    QTest::newRow("a style that reads cleanly") << "font-size: 18px; font-weight: bold" << 0;
    // Two spans share the style and both must log, so a result reused for the second span may not
    // swallow the record.
    QTest::newRow("a bad declaration is logged for each span")
        << "font-size: 18px; font-family: a:b; font-weight: bold" << 2;
}

void TestTextFormats::spansOfOneStyleGetFormatsOfTheirOwn()
{
    QFETCH(QString, style);
    QFETCH(int, logged);
    TextFormat format;
    format.screensOf(TextFormatClass(QStringLiteral("zqis-a"))).properties(S320) = props({{SIZE, 9}});
    // arg() fills both places of %1, which makes the two styles identical to the letter.
    QString html =
        QStringLiteral("<span class=\"zqis-a\" style=\"%1\">x</span><span style=\"%1\">y</span>").arg(style);
    LogCapture log;
    TextFormatHelper::extractFormat(format, S1024, html);
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("MISFORMAT")), logged);

    const QStringList classes = spanClasses(html);
    QCOMPARE(classes.size(), 2);
    const TextFormatClass first(classes.at(0));
    const TextFormatClass second(classes.at(1));
    QVERIFY(first != second);
    const FormatTextProperties styled = props({{SIZE, 18}, {WEIGHT, 700}});
    QCOMPARE(format.value(first).value(S1024), styled);
    // The weight from the 1024 style is merged into the 320 format, while the size there stays 9,
    // the same rule as for setScreenProperties().
    QCOMPARE(format.value(first).value(S320), props({{SIZE, 9}, {WEIGHT, 700}}));
    // This span had no class to bring other screens along, so its fresh class has the extracted
    // screen alone.
    QCOMPARE(format.value(second).screens(), QList<ScreenResponsive>{S1024});
    QCOMPARE(format.value(second).value(S1024), styled);
    // Changing one class leaves the other as it was.
    format.screensOf(first).properties(S1024).setValue(SIZE, 30);
    QCOMPARE(format.value(second).value(S1024), styled);
}

void TestTextFormats::extractedClassWithoutScreenIsDropped()
{
    TextFormat format;
    QString html = QStringLiteral("<span class=\"zqis-unknown\">a</span>");
    TextFormatHelper::extractFormat(format, S1024, html);
    const QString renamed = spanClasses(html).value(0);
    // The class is renamed in the HTML even though the format knows nothing of it and the span has
    // no style.
    QVERIFY(renamed.startsWith(QStringLiteral("zqis-")) && renamed != QLatin1String("zqis-unknown"));
    QVERIFY(format.classes().isEmpty());

    // Opened only now, so that the count covers the insertion and not the extraction before it.
    LogCapture log;
    TextFormatHelper::insertFormat(format, S1024, html);
    QCOMPARE(html, QStringLiteral("<span class=\"\">a</span>"));
    QCOMPARE(log.count(LogRecord::Invariant, QStringLiteral("Class trouvee ne correspondant")), 1);
}

void TestTextFormats::otherAttributesStayIntact()
{
    TextFormat format;
    // "span" and "class" appear inside a value and inside longer attribute names, where neither
    // may be taken for the tag or for the class attribute.
    QString html = QStringLiteral("<span title=\"a span\" data-span=\"x\" data-class=\"k\" "
                                  "style=\"color: rgb(255, 0, 0);\">t</span>");
    TextFormatHelper::extractFormat(format, S1024, html);
    const QString name = format.classes().value(0).name();
    // The new class goes to the front, the style is cut out together with its blank, and the
    // remaining attributes keep their order and text.
    QCOMPARE(html,
             QStringLiteral("<span class=\"%1\" title=\"a span\" data-span=\"x\" data-class=\"k\">t</span>")
                 .arg(name));
    QCOMPARE(format.value(TextFormatClass(name)).value(S1024), props({{COLOR, QColor(Qt::red)}}));
}

void TestTextFormats::unparsableClassListKeepsItsFormats()
{
    TextFormat format;
    format.screensOf(TextFormatClass(QStringLiteral("zqis-k"))).properties(S320) = props({{SIZE, 9}});
    format.screensOf(TextFormatClass(QStringLiteral("zqis-k"))).properties(S1024) = props({{SIZE, 20}});
    format.screensOf(TextFormatClass(QStringLiteral("zqis-gone"))).properties(S320) = props({{SIZE, 9}});
    // Three names do not parse although zqis-k is among them, so the tag must come back unchanged,
    // style included.
    const QString tag = QStringLiteral("<span class=\"a zqis-k b\" style=\"font-size: 30px\">t</span>");
    QString html = tag;
    LogCapture log;
    TextFormatHelper::extractFormat(format, S1024, html);
    QCOMPARE(html, tag);
    // Its other screens keep their formats; a class no span names goes.
    QCOMPARE(format.classes(), QList<TextFormatClass>{TextFormatClass(QStringLiteral("zqis-k"))});
    QCOMPARE(format.value(TextFormatClass(QStringLiteral("zqis-k"))).value(S320), props({{SIZE, 9}}));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code would not be linked.
APP_TEST_MAIN(TestTextFormats)
#include "tst_textformats.moc"
