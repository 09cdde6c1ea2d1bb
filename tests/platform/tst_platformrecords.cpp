/*
 * Checks records that are written with toString() and read into another object with fromString():
 * texts in several languages, web fonts, styles, values per screen width, palettes and editor
 * fonts. initTestCase() has to run before the web font test, which depends on the class id
 * registered there. The responsive value has the most cases: each row of its table carries a
 * function that prepares the value, and the expected results are checked both on that value and on
 * its copy read from text.
 */
#include "CustomPaletteDatas.h"
#include "EditorTextFont.h"
#include "SExplorer.h"
#include "SmtMultiLangTextItem.h"
#include "SmtResponsiveValue_Int.h"
#include "SmtStyleContainer.h"
#include "SmtWebfontContainer.h"
#include "TestMain.h"
#include "WebFont_GFont_Datas.h"

#include <functional>
#include <vector>

// Records met by an explorer, by class name.
class ClassRecorder : public SExplorer
{
public:
    // Names in the order of the visit. No pointer is kept, so the recorder may outlive the objects
    // it met.
    QStringList met;
    void handle(Serializable *object) override { met.append(object->className()); }
};

using ValueSetter = std::function<void(SmtResponsiveValue_Int &)>;
// Lets a setter travel inside a QVariant, which a test column of this type and its QFETCH need.
Q_DECLARE_METATYPE(ValueSetter)

class TestPlatformRecords : public QObject
{
    Q_OBJECT

private slots:
    // The kinds of web fonts are read by class id, registered as the
    // application's class registry does.
    void initTestCase()
    {
        Serializable::initClassIdOf<WebFont_GFont_Datas>(QStringLiteral("WebFont_GFont_Datas"));
    }
    void multiLangTextRoundTrip();
    void multiLangTextIsVisited();
    void webFontsRoundTripAndDeepCopy();
    void styleContainerDefaultStyle();
    void responsiveValue_data();
    void responsiveValue();
    void responsiveValueRoundTrip();
    void paletteRoundTrip();
    void paletteMissingKeyKeepsColours();
    void editorFontRoundTrip();
};

void TestPlatformRecords::multiLangTextRoundTrip()
{
    SmtMultiLangTextItem text(2);
    // The tags and the ampersand are plain text here and have to come back as typed, not be taken
    // for markup.
    text.setPlainText(QStringLiteral("fr"), QStringLiteral("Bonjour <b>&</b>"));
    text.setPlainText(QStringLiteral("en"), QStringLiteral("Hello\nworld"));

    SmtMultiLangTextItem read;
    QVERIFY(read.fromString(text.toString()));
    QCOMPARE(read.autoTranslateOption(), 2);
    // "fr" was set first, yet "en" is expected first: the keys come sorted, not in the order of
    // insertion.
    QCOMPARE(read.keys(), (QStringList{QStringLiteral("en"), QStringLiteral("fr")}));
    QCOMPARE(read.toPlainText(QStringLiteral("fr")), QStringLiteral("Bonjour <b>&</b>"));
    QCOMPARE(read.toPlainText(QStringLiteral("en")), QStringLiteral("Hello\nworld"));
    // Asked before and after the read of "de": reading an absent language gives an empty string
    // and must not create an entry for it.
    QVERIFY(!read.contains(QStringLiteral("de")));
    QCOMPARE(read.toPlainText(QStringLiteral("de")), QString());
    QVERIFY(!read.contains(QStringLiteral("de")));
}

void TestPlatformRecords::multiLangTextIsVisited()
{
    SmtMultiLangTextItem text;
    text.setPlainText(QStringLiteral("fr"), QStringLiteral("x"));
    ClassRecorder recorder;
    text.explore(&recorder);
    // For an empty list value(0) gives an empty string, so a visit that did not happen fails the
    // comparison instead of reading out of range.
    QCOMPARE(recorder.met.value(0), QStringLiteral("SmtMultiLangTextItem"));
}

void TestPlatformRecords::webFontsRoundTripAndDeepCopy()
{
    SmtWebfontContainer container;
    container.insert(new WebFont_GFont_Datas(QStringLiteral("Roboto"),
                                             {QStringLiteral("regular"), QStringLiteral("700")}));
    container.insert(new WebFont_GFont_Datas(QStringLiteral("Lato"), {}));

    SmtWebfontContainer read;
    QVERIFY(read.fromString(container.toString()));
    QCOMPARE(read.fonts().size(), 2);
    // The cast gives null unless the record was rebuilt as its own class.
    const auto *first = dynamic_cast<const WebFont_GFont_Datas *>(read.fonts().at(0));
    QVERIFY(first);
    QCOMPARE(first->name(), QStringLiteral("Roboto"));
    QCOMPARE(first->variantFonts(), (QStringList{QStringLiteral("regular"), QStringLiteral("700")}));
    QCOMPARE(read.fonts().at(1)->name(), QStringLiteral("Lato"));

    SmtWebfontContainer copy(container);
    // Built empty first, so that the next line runs the assignment operator; an initialisation
    // would run the copy constructor a second time.
    SmtWebfontContainer assigned;
    assigned = container;
    for (const SmtWebfontContainer *c : {&copy, &assigned}) {
        QCOMPARE(c->fonts().size(), 2);
        // Different pointers with equal text prove a deep copy. With shared records, a change made
        // through one container would show in the other.
        QVERIFY(c->fonts().at(0) != container.fonts().at(0));
        QCOMPARE(const_cast<SmtWebfontContainer *>(c)->toString(), container.toString());
    }
}

void TestPlatformRecords::styleContainerDefaultStyle()
{
    // With no style held, defaultStyle() still has to return a style, one with an empty label.
    SmtStyleContainer empty;
    QCOMPARE(empty.defaultStyle().label(), QString());

    SmtStyleText body;
    body.setLabel(QStringLiteral("Body"));
    SmtStyleText title;
    title.setLabel(QStringLiteral("Title"));
    SmtStyleContainer styles;
    styles.setStyles({body, title});
    SmtStyleContainer read;
    QVERIFY(read.fromString(styles.toString()));
    QCOMPARE(read.styles().size(), 2);
    // The default is the first style of the list, so the order has to survive the round trip as
    // well.
    QCOMPARE(read.defaultStyle().label(), QStringLiteral("Body"));
}

void TestPlatformRecords::responsiveValue_data()
{
    QTest::addColumn<ValueSetter>("setup");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("expected");
    // What the screen holds of its own, or the common value: no neighbour's.
    QTest::addColumn<int>("own");
    auto perScreen = [](std::initializer_list<std::pair<const char *, int>> list) {
        // Copied into a vector because the setter runs much later, when the array behind the
        // initializer_list is gone.
        const std::vector<std::pair<const char *, int>> values(list);
        return ValueSetter([values](SmtResponsiveValue_Int &v) {
            // Has to come before the values: while the object is not responsive,
            // setComputedValue() sets the common value, as the row "common value applies to every
            // screen" shows.
            v.setResponsive(true);
            for (const auto &entry : values)
                v.setComputedValue(entry.second, QString::fromLatin1(entry.first));
        });
    };
    QTest::newRow("nothing stored gives the default")
        << ValueSetter([](SmtResponsiveValue_Int &) {}) << QStringLiteral("960") << 3 << 3;
    QTest::newRow("common value applies to every screen")
        << ValueSetter([](SmtResponsiveValue_Int &v) { v.setComputedValue(17, QStringLiteral("320")); })
        << QStringLiteral("1920") << 17 << 17;
    QTest::newRow("own value") << perScreen({{"320", 1}, {"960", 2}}) << QStringLiteral("960") << 2 << 2;
    // 768 has no value. The nearest wider screen that has one is 960, so the computed value is 2,
    // not the 3 of 1920. The own value ignores neighbours and, without a common value, is the
    // default 3.
    QTest::newRow("nearest wider screen")
        << perScreen({{"320", 1}, {"960", 2}, {"1920", 3}}) << QStringLiteral("768") << 2 << 3;
    // No stored screen is wider than 2560, so the closest narrower one, 960, gives 2. The own
    // value is again the default 3.
    QTest::newRow("nearest narrower when none is wider")
        << perScreen({{"320", 1}, {"960", 2}}) << QStringLiteral("2560") << 2 << 3;
    QTest::newRow("per screen without values falls back to the common value")
        << ValueSetter([](SmtResponsiveValue_Int &v) {
               v.setNoRespValue(9);
               v.setResponsive(true);
           })
        << QStringLiteral("960") << 9 << 9;
    // From a common value of 16, only 320 is set to 24. Without a 16 kept for 960, that screen
    // would take 24 from 320, its nearest narrower neighbour.
    auto phoneSetFrom16 = ValueSetter([](SmtResponsiveValue_Int &v) {
        v.setNoRespValue(16);
        v.setScreenValue(24, QStringLiteral("320"), {QStringLiteral("320"), QStringLiteral("960")}, 3);
    });
    QTest::newRow("set for one screen: that screen has it")
        << phoneSetFrom16 << QStringLiteral("320") << 24 << 24;
    QTest::newRow("set for one screen: another listed screen keeps the one value")
        << phoneSetFrom16 << QStringLiteral("960") << 16 << 16;
    // Before the call 768 shows 30, taken from 1280, the nearest wider screen. After 320 is set to
    // 12 it must still show 30, now also as its own value, where a mere neighbour's value would
    // leave the default 3.
    QTest::newRow("set for one screen: a screen between keeps the neighbour's value it showed")
        << ValueSetter([perScreen](SmtResponsiveValue_Int &v) {
               perScreen({{"320", 10}, {"1280", 30}})(v);
               v.setScreenValue(12, QStringLiteral("320"),
                                {QStringLiteral("320"), QStringLiteral("768"), QStringLiteral("1280")}, 3);
           })
        << QStringLiteral("768") << 30 << 30;
    QTest::newRow("back to one value ignores the per-screen values")
        << ValueSetter([](SmtResponsiveValue_Int &v) {
               v.setResponsive(true);
               v.setComputedValue(5, QStringLiteral("960"));
               // The order decides: called last, setNoRespValue() makes 15 count over the 5 stored
               // for 960. In the fallback row above it comes before setResponsive(true), and the
               // object stays responsive.
               v.setNoRespValue(15);
           })
        << QStringLiteral("960") << 15 << 15;
}

void TestPlatformRecords::responsiveValue()
{
    QFETCH(ValueSetter, setup);
    QFETCH(QString, screen);
    QFETCH(int, expected);
    QFETCH(int, own);
    SmtResponsiveValue_Int value;
    setup(value);
    QCOMPARE(value.computedValue(screen, 3), expected);
    QCOMPARE(value.ownValue(screen, 3), own);
    // Built with the opposite mode, so the checks below hold only if fromString() restores the
    // mode along with the values.
    SmtResponsiveValue_Int read(!value.isResponsive());
    QVERIFY(read.fromString(value.toString()));
    QCOMPARE(read.computedValue(screen, 3), expected);
    QCOMPARE(read.ownValue(screen, 3), own);
}

void TestPlatformRecords::responsiveValueRoundTrip()
{
    SmtResponsiveValue_Int value(true);
    value.setComputedValue(4, QStringLiteral("320"));
    // Starts out not responsive, so the mode checked below can only come from the text.
    SmtResponsiveValue_Int read;
    QVERIFY(read.fromString(value.toString()));
    QVERIFY(read.isResponsive());
    QCOMPARE(read.toString(), value.toString());
}

void TestPlatformRecords::paletteRoundTrip()
{
    CustomPaletteDatas palette;
    // The first colour has an alpha of 40, so a format that dropped transparency would fail the
    // comparison.
    palette.setColors({QColor(10, 20, 30, 40), QColor(Qt::red)});
    CustomPaletteDatas read;
    QVERIFY(read.fromString(palette.toString()));
    QCOMPARE(read.colors(), palette.colors());
}

void TestPlatformRecords::paletteMissingKeyKeepsColours()
{
    CustomPaletteDatas palette;
    palette.setColors({QColor(Qt::blue)});
    // An element without colours is still read successfully and leaves blue in place. A caller
    // that wants only what the text holds must therefore read into a fresh object.
    QVERIFY(palette.fromString(QStringLiteral("<CustomPaletteDatas/>")));
    QCOMPARE(palette.colors(), QList<QColor>{QColor(Qt::blue)});
}

void TestPlatformRecords::editorFontRoundTrip()
{
    // Type, name and variants are all given, and the reader starts from a default object, so each
    // of the three has to come from the text.
    EditorTextFont font(EditorTextFont::FONT_WEB, QStringLiteral("Open Sans"),
                        {QStringLiteral("300"), QStringLiteral("regular")});
    EditorTextFont read;
    QVERIFY(read.fromString(font.toString()));
    QCOMPARE(read.typeFont(), EditorTextFont::FONT_WEB);
    QCOMPARE(read.name(), QStringLiteral("Open Sans"));
    QCOMPARE(read.variantFonts(), font.variantFonts());
}

PLATFORM_TEST_MAIN(TestPlatformRecords)
#include "tst_platformrecords.moc"
