/*
 * Qt Test cases for a set of text properties held under numeric keys and exchanged with CSS. One
 * group of slots checks the static conversions: key to property name, value to CSS text, and the
 * way back from a CSS name to a key and from CSS text to a typed value. The other group builds
 * FormatTextProperties objects, changes, merges, filters or limits them, and then compares the
 * remaining keys, the values or the written CSS. Each slot creates its own objects, so no state
 * passes between them and their order does not matter.
 */
#include "FormatTextProperties.h"
#include "TestMain.h"

#include <QColor>

// What the web editor's text format tells the CSS writers of its keys and values.
class TestFormatTextProperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row.
    // Renaming one of the two breaks the pairing, and the QFETCH calls then find no data.
    void fontWeights_data();
    void fontWeights();
    void cssOfKeys_data();
    void cssOfKeys();
    void cssString();
    void takesValuesOfAnotherButOne();
    void cssKeys_data();
    void cssKeys();
    void readsCssValues_data();
    void readsCssValues();
    void defaults();
    void filteredAndLimited();
    void unwritableFamilies_data();
    void unwritableFamilies();
};

void TestFormatTextProperties::fontWeights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("weight");
    QTest::newRow("a number as it stands") << "600" << 600;
    QTest::newRow("bold") << "bold" << 700;
    QTest::newRow("normal") << "normal" << 400;
    // A number out of range is not moved to the nearest limit: 1200 gives 400, the same result as
    // text that is no weight at all.
    QTest::newRow("a number out of range is normal") << "1200" << 400;
    QTest::newRow("another text is normal") << "heavy" << 400;
}

void TestFormatTextProperties::fontWeights()
{
    QFETCH(QString, text);
    QFETCH(int, weight);
    QCOMPARE(FormatTextProperties::stringToFontWeight(text), weight);
}

void TestFormatTextProperties::cssOfKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("css");
    // Keys are written as plain numbers here and as constants in cssString(), so renumbering a
    // constant shows up as a failing row. The numbers are 1 weight, 2 style, 3 decoration, 4
    // family, 5 size and 6 colour.
    QTest::newRow("weight") << 1 << QVariant(700) << "font-weight"
                            << "700";
    QTest::newRow("style") << 2 << QVariant("italic") << "font-style"
                           << "italic";
    QTest::newRow("decoration") << 3 << QVariant("none") << "text-decoration"
                                << "none";
    QTest::newRow("family as a quoted string") << 4 << QVariant("Open Sans") << "font-family"
                                               << "'Open Sans'";
    // Each name in the list is quoted on its own. A generic family such as sans-serif must stay
    // bare, because in CSS a quoted one names an actual font. The blank after the comma is not
    // written.
    QTest::newRow("family list, generic family bare")
        << 4 << QVariant("Open Sans, sans-serif") << "font-family"
        << "'Open Sans',sans-serif";
    QTest::newRow("size") << 5 << QVariant(16) << "font-size"
                          << "16px";
    QTest::newRow("size with a fraction") << 5 << QVariant(10.5) << "font-size"
                                          << "10.5px";
    QTest::newRow("weight as text") << 1 << QVariant("bold") << "font-weight"
                                    << "700";
    QTest::newRow("weight out of range") << 1 << QVariant(0) << "font-weight"
                                         << "400";
    // The alpha of 10 is dropped, so an almost transparent red is written as the opaque #ff0000.
    QTest::newRow("colour without its alpha") << 6 << QVariant(QColor(255, 0, 0, 10)) << "color"
                                              << "#ff0000";
    // A key without a property gives an empty property name, yet its value still comes through as
    // plain text.
    QTest::newRow("unknown key") << 9 << QVariant("x") << ""
                                 << "x";
}

void TestFormatTextProperties::cssOfKeys()
{
    QFETCH(int, key);
    QFETCH(QVariant, value);
    QFETCH(QString, property);
    QFETCH(QString, css);
    QCOMPARE(FormatTextProperties::propKeyToCss(key), property);
    QCOMPARE(FormatTextProperties::propToCssValue(key, value), css);
}

void TestFormatTextProperties::cssString()
{
    FormatTextProperties properties;
    // The values are set from key 6 down to key 1, while the expected string runs from key 1 up to
    // key 6. The output therefore has to follow the key order and not the order of the setValue()
    // calls.
    properties.setValue(FormatTextProperties::FONT_COLOR, QColor(0x12, 0x34, 0x56));
    properties.setValue(FormatTextProperties::FONT_SIZE, 14);
    properties.setValue(FormatTextProperties::FONT_FAMILY, QStringLiteral("Arial"));
    properties.setValue(FormatTextProperties::TEXT_DECORATION, QStringLiteral("underline"));
    properties.setValue(FormatTextProperties::FONT_STYLE, QStringLiteral("italic"));
    properties.setValue(FormatTextProperties::FONT_WEIGHT, 700);
    QCOMPARE(properties.toCssString(),
             QStringLiteral("font-weight:700;font-style:italic;text-decoration:underline;"
                            "font-family:'Arial';font-size:14px;color:#123456;"));
    // A new object holds no values and writes nothing; defaults appear only after
    // fillDefaultProperties().
    QCOMPARE(FormatTextProperties().toCssString(), QString());
    // The text already in the string must survive, since appendCssString() adds to its argument
    // and does not replace it.
    QString style = QStringLiteral("style=\"");
    properties.appendCssString(style);
    QCOMPARE(style, QStringLiteral("style=\"") + properties.toCssString());
}

void TestFormatTextProperties::takesValuesOfAnotherButOne()
{
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_SIZE, 10);
    properties.setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::red));
    const FormatTextProperties before = properties;
    FormatTextProperties other;
    other.setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::blue));
    other.setValue(FormatTextProperties::FONT_WEIGHT, 700);
    other.setValue(FormatTextProperties::FONT_SIZE, 20);

    // The three keys of the other object cover each case: the weight is missing here and gets
    // added, the colour goes from red to blue, and the excluded size stays 10 although the other
    // object holds 20.
    properties.setValuesExcept(other, FormatTextProperties::FONT_SIZE);
    QCOMPARE(properties.uniqueCssKeys(), QList<int>({1, 5, 6}));
    QCOMPARE(properties.value(FormatTextProperties::FONT_SIZE), QVariant(10));
    QCOMPARE(properties.value(FormatTextProperties::FONT_WEIGHT), QVariant(700));
    QCOMPARE(properties.value(FormatTextProperties::FONT_COLOR), QVariant(QColor(Qt::blue)));
    // The copy taken before is its own.
    QCOMPARE(before.uniqueCssKeys(), QList<int>({5, 6}));
    QCOMPARE(before.value(FormatTextProperties::FONT_COLOR), QVariant(QColor(Qt::red)));
    // An invalid value removes its key.
    properties.setValue(FormatTextProperties::FONT_WEIGHT, QVariant());
    QCOMPARE(properties.uniqueCssKeys(), QList<int>({5, 6}));
}

void TestFormatTextProperties::cssKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::newRow("weight") << "font-weight" << 1;
    // Names are matched without regard to case or surrounding blanks.
    QTest::newRow("style in capitals with blanks") << " Font-Style " << 2;
    QTest::newRow("decoration") << "text-decoration" << 3;
    QTest::newRow("family") << "font-family" << 4;
    QTest::newRow("size") << "font-size" << 5;
    QTest::newRow("colour") << "color" << 6;
    // Key 0 stands for a property that is not supported. The last row of readsCssValues_data()
    // passes that 0 on and expects 0 back.
    QTest::newRow("another property") << "margin" << 0;
}

void TestFormatTextProperties::cssKeys()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QCOMPARE(FormatTextProperties::stringToCssKey(name), key);
}

void TestFormatTextProperties::readsCssValues_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("readKey");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("weight number") << 1 << "700" << 1 << QVariant(700);
    QTest::newRow("weight bold") << 1 << "bold" << 1 << QVariant(700);
    QTest::newRow("style") << 2 << "italic" << 2 << QVariant("italic");
    QTest::newRow("decoration") << 3 << "underline" << 3 << QVariant("underline");
    QTest::newRow("quoted family") << 4 << "'Open Sans'" << 4 << QVariant("Open Sans");
    // Reading strips the quotes and joins the names with a comma and a blank, the same form that
    // cssOfKeys_data() uses as input for writing.
    QTest::newRow("double-quoted family list")
        << 4 << "\"Open Sans\", Arial, sans-serif" << 4 << QVariant("Open Sans, Arial, sans-serif");
    QTest::newRow("bare family") << 4 << "Arial" << 4 << QVariant("Arial");
    QTest::newRow("size in pixels") << 5 << "14px" << 5 << QVariant(14);
    // Sizes are kept in pixels. CSS has 96 pixels and 72 points to the inch, so 12pt becomes 12 *
    // 96 / 72 = 16.
    QTest::newRow("size in points") << 5 << "12pt" << 5 << QVariant(16);
    // Text that cannot be read gives key 0 and leaves the value invalid, even though the key
    // passed in was a known one.
    QTest::newRow("size that does not read") << 5 << "large" << 0 << QVariant();
    QTest::newRow("bare size") << 5 << "14" << 5 << QVariant(14);
    QTest::newRow("size with a fraction, rounded") << 5 << "10.6px" << 5 << QVariant(11);
    // The half rounds up, so .5px becomes 1 and not 0. Digits may be missing before the point but
    // not after it, as the row for "5." shows.
    QTest::newRow("size starting with its point") << 5 << ".5px" << 5 << QVariant(1);
    QTest::newRow("size in points, blank and capitals") << 5 << "12 PT" << 5 << QVariant(16);
    QTest::newRow("size with a point and no fraction") << 5 << "5." << 0 << QVariant();
    QTest::newRow("size with two points") << 5 << "1.2.3px" << 0 << QVariant();
    QTest::newRow("size in another unit") << 5 << "12em" << 0 << QVariant();
    QTest::newRow("hexadecimal colour") << 6 << "#ff0000" << 6 << QVariant(QColor(Qt::red));
    QTest::newRow("rgb colour") << 6 << "rgb(18, 52, 86)" << 6 << QVariant(QColor(18, 52, 86));
    QTest::newRow("colour that does not read") << 6 << "nocolour" << 0 << QVariant();
    QTest::newRow("unknown key") << 0 << "x" << 0 << QVariant();
}

void TestFormatTextProperties::readsCssValues()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, readKey);
    QFETCH(QVariant, value);
    QVariant read;
    QCOMPARE(FormatTextProperties::determineProbableProperty(key, text, read), readKey);
    // Colour rows compare the QColor taken out of both variants. The other rows compare the
    // variants themselves, which for unreadable text means that the value must still be invalid.
    if (value.userType() == QMetaType::QColor)
        QCOMPARE(read.value<QColor>(), value.value<QColor>());
    else
        QCOMPARE(read, value);
}

void TestFormatTextProperties::defaults()
{
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_SIZE, 20);
    // Filling touches only the missing keys: the size stays 20 while the other five get their
    // defaults.
    properties.fillDefaultProperties({1, 2, 3, 4, 5, 6});
    QCOMPARE(properties.toCssString(),
             QStringLiteral("font-weight:400;font-style:normal;text-decoration:none;"
                            "font-family:'Arial';font-size:20px;color:#000000;"));
    QVERIFY(!FormatTextProperties::defaultValue(9).isValid());
}

void TestFormatTextProperties::filteredAndLimited()
{
    FormatTextProperties properties;
    properties.setValue(FormatTextProperties::FONT_SIZE, 80);
    properties.setValue(FormatTextProperties::FONT_WEIGHT, 700);
    properties.setValue(FormatTextProperties::FONT_COLOR, QColor(Qt::red));
    // Only the listed keys are copied into the result, so the weight is left out. The source keeps
    // its size of 80, which the next step needs.
    const FormatTextProperties filtered = properties.filtered({FormatTextProperties::FONT_SIZE, 6});
    QCOMPARE(filtered.uniqueCssKeys(), QList<int>({5, 6}));
    properties.limitTextSizeRange();
    QCOMPARE(properties.value(FormatTextProperties::FONT_SIZE).toInt(), FormatTextProperties::MAX_TEXT_SIZE);
    // The same object is used again, now below the range, to check the lower limit after the upper
    // one.
    properties.setValue(FormatTextProperties::FONT_SIZE, 2);
    properties.limitTextSizeRange();
    QCOMPARE(properties.value(FormatTextProperties::FONT_SIZE).toInt(), FormatTextProperties::MIN_TEXT_SIZE);
}

void TestFormatTextProperties::unwritableFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("writable");
    QTest::newRow("plain name") << "Times New Roman" << true;
    QTest::newRow("list") << "Open Sans, serif" << true;
    // The family is written between single quotes, so a quote in the name would end the string
    // early, and the brace and tags after it would be taken as CSS or HTML.
    QTest::newRow("closing the style element") << "x'}</style><script>" << false;
    QTest::newRow("double quote") << "a\"b" << false;
    QTest::newRow("semicolon") << "a;b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("brace") << "a{" << false;
    QTest::newRow("control character") << "a\tb" << false;
}

void TestFormatTextProperties::unwritableFamilies()
{
    QFETCH(QString, family);
    QFETCH(bool, writable);
    QCOMPARE(FormatTextProperties::isWritableFamily(family), writable);
    FormatTextProperties properties;
    // setValue() accepts any family. An unwritable one is left out only when the CSS is written,
    // which is why the round trip below can still expect it.
    properties.setValue(FormatTextProperties::FONT_FAMILY, family);
    properties.setValue(FormatTextProperties::FONT_SIZE, 10);
    QCOMPARE(properties.toCssString().contains(QLatin1String("font-family")), writable);

    // Stored and read back as it was, whatever it holds.
    FormatTextProperties read;
    QVERIFY(read.fromString(properties.toString()));
    QCOMPARE(read.value(FormatTextProperties::FONT_FAMILY).toString(), family);
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition it refers to.
PLATFORM_TEST_MAIN(TestFormatTextProperties)
#include "tst_formattextproperties.moc"
