#include "FormatTextProperties.h"
#include "TestMain.h"

#include <QColor>

// What the web editor's text format tells the CSS writers of its keys and values.
class TestFormatTextProperties : public QObject
{
    Q_OBJECT

private slots:
    void fontWeights_data();
    void fontWeights();
    void cssOfKeys_data();
    void cssOfKeys();
};

void TestFormatTextProperties::fontWeights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("weight");
    QTest::newRow("a number as it stands") << "600" << 600;
    QTest::newRow("bold") << "bold" << 700;
    QTest::newRow("normal") << "normal" << 400;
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
    QTest::newRow("weight") << 1 << QVariant(700) << "font-weight"
                            << "700";
    QTest::newRow("style") << 2 << QVariant("italic") << "font-style"
                           << "italic";
    QTest::newRow("decoration") << 3 << QVariant("none") << "text-decoration"
                                << "none";
    QTest::newRow("family") << 4 << QVariant("Open Sans") << "font-family"
                            << "Open Sans";
    QTest::newRow("size") << 5 << QVariant(16) << "font-size"
                          << "16px";
    QTest::newRow("colour without its alpha") << 6 << QVariant(QColor(255, 0, 0, 10)) << "color"
                                              << "#ff0000";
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

PLATFORM_TEST_MAIN(TestFormatTextProperties)
#include "tst_formattextproperties.moc"
