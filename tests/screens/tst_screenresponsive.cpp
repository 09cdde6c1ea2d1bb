/*
 * Fixes the behaviour of the value type that names a screen by a text key and derives a width and
 * a label from it. The width is looked up and not parsed from the key, so an unknown key has width
 * 0 but is still valid. Many edge rows follow from that zero: in the nearest-screen search, in the
 * ratio between two screens and in the ordering. The last test uses screens as map keys and sends
 * the map through serialization and back.
 */
#include "AppTestMain.h"
#include "Project/Screens/ScreenResponsive.h"
#include "SContext.h"
#include "ScreenLists.h"

#include <QMap>

namespace {

// A record holding a per-screen map, as the component records do.
class PerScreenHeights : public Serializable
{
    S_OBJECT(PerScreenHeights)
public:
    QMap<ScreenResponsive, int> heights;
    void sync() override
    {
        // The same sync() serves both toString() and fromString() in the test below, so the map is
        // written and read through this one call.
        Serializable::sync();
        context().sync(QStringLiteral("heights"), heights);
    }
};

} // namespace

class TestScreenResponsive : public QObject
{
    Q_OBJECT

private slots:
    void widthsAndNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("label");
        QTest::newRow("mobile names are plain") << "375" << 375 << "Mobile M - 375px";
        QTest::newRow("tablet") << "768" << 768 << "Tablet - 768px";
        QTest::newRow("laptop") << "1024" << 1024 << "Laptop - 1024px";
        QTest::newRow("laptop suffix pattern") << "1920" << 1920 << "Laptop XXL - 1920px";
        QTest::newRow("4K") << "2560" << 2560 << "Laptop 4K - 2560px";
        // The legacy keys have the widths 4 and 1 and no name, so their labels start with the
        // separator.
        QTest::newRow("legacy lg") << "lg" << 4 << " - 4px";
        QTest::newRow("legacy xs") << "xs" << 1 << " - 1px";
        // "800" looks like a number but is not in the table, so it gets width 0. It still counts
        // as valid, because only an empty key is invalid.
        QTest::newRow("width outside the table") << "800" << 0 << " - 0px";
        QTest::newRow("keys match exactly") << "LG" << 0 << " - 0px";
        QTest::newRow("empty key") << "" << 0 << " - 0px";
    }
    void widthsAndNames()
    {
        QFETCH(QString, key);
        QFETCH(int, width);
        QFETCH(QString, label);
        const ScreenResponsive screen(key);
        QCOMPARE(screen.width(), width);
        QCOMPARE(screen.label(), label);
        QCOMPARE(screen.isValid(), !key.isEmpty());
    }

    void defaultScreensAscend()
    {
        const QList<ScreenResponsive> screens = ScreenResponsive::defaultScreens();
        QCOMPARE(screens.size(), 11);
        QCOMPARE(screens.first().key(), QStringLiteral("320"));
        QCOMPARE(screens.last().key(), QStringLiteral("2560"));
        // The strict comparison also rules out two default screens of the same width.
        for (int i = 1; i < screens.size(); ++i)
            QVERIFY(screens.at(i - 1) < screens.at(i));
    }

    void nearestScreen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("screens");
        QTest::addColumn<QString>("nearest");
        // The distances from 960 are 640, 192 and 64, so 1024 wins.
        QTest::newRow("closer wider screen") << "960" << QStringList{"320", "768", "1024"} << "1024";
        // Both screens are 192 away from 960. This row and the next hold the same pair in both
        // orders, which shows that list position breaks the tie and not width.
        QTest::newRow("tie: earlier entry wins") << "960" << QStringList{"768", "1152"} << "768";
        QTest::newRow("tie the other way") << "960" << QStringList{"1152", "768"} << "1152";
        // The target's width is 0, so each distance equals the screen's own width and the
        // narrowest wins, although 768 is closer to the number 800.
        QTest::newRow("unknown target is width 0") << "800" << QStringList{"1024", "320", "768"} << "320";
        // With nothing to choose from, the result is an invalid screen with an empty key.
        QTest::newRow("empty list") << "1024" << QStringList{} << "";
        QTest::newRow("exact match") << "768" << QStringList{"320", "768"} << "768";
    }
    void nearestScreen()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, screens);
        QFETCH(QString, nearest);
        const ScreenResponsive found =
            ScreenResponsive::nearestScreen(ScreenResponsive(target), screensOf(screens));
        QCOMPARE(found.key(), nearest);
        QCOMPARE(found.isValid(), !nearest.isEmpty());
    }

    void ratioTo_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("ratio");
        // The ratio is the target's width over the source's: 1024 / 320 = 3.2, and in the next row
        // 768 / 1024 = 0.75.
        QTest::newRow("narrow to wide") << "320"
                                        << "1024" << 3.2;
        QTest::newRow("wide to narrow") << "1024"
                                        << "768" << 0.75;
        QTest::newRow("empty source") << ""
                                      << "1024" << 1.0;
        QTest::newRow("empty target") << "1024"
                                      << "" << 1.0;
        // A width-0 screen must neither divide nor collapse a layout.
        QTest::newRow("width-0 source does not divide") << "800"
                                                        << "1024" << 1.0;
        QTest::newRow("width-0 target does not collapse") << "1024"
                                                          << "800" << 1.0;
    }
    void ratioTo()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, ratio);
        // QCOMPARE compares doubles with a tolerance, so 3.2 need not match to the last bit.
        QCOMPARE(ScreenResponsive(from).ratioTo(ScreenResponsive(to)), ratio);
    }

    void orderAndEquality()
    {
        QVERIFY(ScreenResponsive("320") < ScreenResponsive("1024"));
        QVERIFY(ScreenResponsive("1024") > ScreenResponsive("320"));
        QVERIFY(ScreenResponsive::widerFirst(ScreenResponsive("1024"), ScreenResponsive("320")));
        // A screen must not come before itself, as sorting functions require of their comparison.
        QVERIFY(!ScreenResponsive::widerFirst(ScreenResponsive("320"), ScreenResponsive("320")));
        // Equal widths are equivalent for ordering but not equal as keys.
        QVERIFY(!(ScreenResponsive("800") < ScreenResponsive("")));
        // Both widths are 0, but equality looks at the key. QMap tells keys apart by ordering
        // alone, so these two unequal screens would share one map entry.
        QVERIFY(ScreenResponsive("800") != ScreenResponsive(""));
    }

    void mapKeysOrderedByWidthAndPersisted()
    {
        PerScreenHeights record;
        // Inserted out of width order on purpose. Sorted by width, the keys are 320, 1024, 1920
        // and their values 2, 3, 1, as the last check expects.
        record.heights.insert(ScreenResponsive("1920"), 1);
        record.heights.insert(ScreenResponsive("320"), 2);
        record.heights.insert(ScreenResponsive("1024"), 3);
        QCOMPARE(record.heights.firstKey().key(), QStringLiteral("320"));
        const QString text = record.toString();
        // remove() edits its string in place, so it works on a copy; text itself is still needed
        // for the order checks and for reading back. Dropping whitespace keeps the check
        // independent of indentation.
        QVERIFY(QString(text)
                    .remove(QRegularExpression("\\s"))
                    .contains(QStringLiteral("<KEY><index>320</index></KEY>")));
        QVERIFY(text.indexOf(QStringLiteral(">320<")) < text.indexOf(QStringLiteral(">1024<")));
        QVERIFY(text.indexOf(QStringLiteral(">1024<")) < text.indexOf(QStringLiteral(">1920<")));

        PerScreenHeights read;
        QVERIFY(read.fromString(text));
        QCOMPARE(read.heights.keys(), record.heights.keys());
        QCOMPARE(read.heights.values(), (QList<int>{2, 3, 1}));
    }
};

APP_TEST_MAIN(TestScreenResponsive)
#include "tst_screenresponsive.moc"
