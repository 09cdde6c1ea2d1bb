/*
 * Checks how responsive settings become the list of target and source screen pairs used for
 * generation, and the CSS number text made from such pairs. Settings are filled through setters or
 * read from XML with fromString(), which drops unusable screens and supplies a default format.
 * GenerationScreenList::build() takes the screens from a project, so the tests that call it fill
 * the settings of an open project first. Screens are compared by key text, which keeps failure
 * messages readable.
 */
#include "AppTestMain.h"
#include "OpenTestProject.h"
#include "Project/Screens/CssNumberFormat.h"
#include "Project/Screens/GenerationScreenList.h"
#include "Project/Screens/ProjectResponsiveSettings.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ScreenLists.h"

namespace {

// "target<source" per pair, e.g. "768<1024".
QStringList pairTexts(const GenerationScreenList &list)
{
    // The texts keep the order of list.pairs(), so comparing them checks the sequence of the pairs
    // as well as their content.
    QStringList texts;
    for (const GenerationScreenPair &pair : list.pairs())
        texts.append(pair.target().key() + QLatin1Char('<') + pair.source().key());
    return texts;
}

// Custom work screens of the keys, and virtual screens each written as its
// target, or as its target, the separator and its source.
void setScreens(ProjectResponsiveSettings &settings, const QStringList &work, const QStringList &virtuals,
                QChar separator)
{
    // The custom list counts only when "custom" is the first format name, so the marker is set
    // along with the screens.
    settings.mix().setFormats({"custom"});
    settings.mix().setCustomScreens(screensOf(work));
    for (const QString &text : virtuals) {
        const QStringList parts = text.split(separator);
        // value(1) gives an empty string when the text has no separator, where at(1) would be out
        // of range.
        settings.virtualScreens().append(
            VirtualScreenSettings(ScreenResponsive(parts.at(0)), ScreenResponsive(parts.value(1))));
    }
}

// Stands for the three-state CSS blocks of the generation.
struct FakeBlocks
{
    int blocks[3] = {0, 0, 0};
    // Gives null for a state outside 0 to 2, which lets blocksOfTheTargetScreen() check that
    // blockForScreen() hands the null on.
    int *block(int state) { return state >= 0 && state < 3 ? &blocks[state] : nullptr; }
};

} // namespace

// Qt Test calls a slot once for each row of the _data slot named after it, with new local objects
// each time. Row values must follow the order and types of the addColumn() calls, and QFETCH finds
// a column by the variable's name, so the two are renamed together.
class TestResponsiveSettings : public QObject
{
    Q_OBJECT

private slots:
    void workScreens_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<QStringList>("screens");
        QTest::newRow("standard formats, widest first")
            << QStringList{"lg", "sm", "xs"} << QStringList{} << QStringList{"1024", "768", "320"};
        QTest::newRow("custom list in its order")
            << QStringList{"custom"} << QStringList{"1440", "768"} << QStringList{"1440", "768"};
        // An empty custom list falls back to the single screen 1152.
        QTest::newRow("custom without screens")
            << QStringList{"custom"} << QStringList{} << QStringList{"1152"};
        // With "custom" in second place the custom list is ignored: 1440 does not appear and only
        // sm counts, giving 768.
        QTest::newRow("marker must come first")
            << QStringList{"sm", "custom"} << QStringList{"1440"} << QStringList{"768"};
        QTest::newRow("unknown names skipped")
            << QStringList{"lg", "xl"} << QStringList{} << QStringList{"1024"};
        // No fallback applies here: "LG" matches no format name and the result stays empty, unlike
        // the empty custom list above.
        QTest::newRow("names are case-sensitive") << QStringList{"LG"} << QStringList{} << QStringList{};
    }
    void workScreens()
    {
        QFETCH(QStringList, formats);
        QFETCH(QStringList, custom);
        QFETCH(QStringList, screens);
        ProjectResponsiveSettings settings;
        settings.mix().setFormats(formats);
        settings.mix().setCustomScreens(screensOf(custom));
        QCOMPARE(keysOf(settings.workScreens()), screens);
    }

    void formatNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("screen");
        QTest::newRow("1 xs") << 1 << "xs"
                              << "320";
        QTest::newRow("2 sm") << 2 << "sm"
                              << "768";
        QTest::newRow("3 md") << 3 << "md"
                              << "960";
        QTest::newRow("4 lg") << 4 << "lg"
                              << "1024";
        // A number with no entry has an empty name but still yields a screen, 1024, the same as
        // number 4.
        QTest::newRow("outside the table") << 7 << ""
                                           << "1024";
    }
    void formatNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, screen);
        QCOMPARE(WorkScreensSettings::formatName(number), name);
        QCOMPARE(WorkScreensSettings::screenOfFormatNumber(number).key(), screen);
    }

    // Reading fills in lg when the document names no format, whether the mix_screens_settings
    // element is absent or its formats element is empty. Formats that are present are left alone,
    // so lg is not added to sm and xs.
    void readingFillsMissingFormats_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("formats");
        QTest::newRow("no mix at all") << "<ProjectResponsiveSettings/>" << QStringList{"lg"};
        QTest::newRow("empty formats")
            << "<ProjectResponsiveSettings><mix_screens_settings><formats/></mix_screens_settings>"
               "</ProjectResponsiveSettings>"
            << QStringList{"lg"};
        QTest::newRow("formats kept") << "<ProjectResponsiveSettings><mix_screens_settings><formats><ITEM>sm<"
                                         "/ITEM><ITEM>xs</ITEM></formats>"
                                         "</mix_screens_settings></ProjectResponsiveSettings>"
                                      << QStringList{"sm", "xs"};
    }
    void readingFillsMissingFormats()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, formats);
        ProjectResponsiveSettings settings;
        QVERIFY(settings.fromString(xml));
        QCOMPARE(settings.mix().formats(), formats);
    }

    void settingsRoundTrip()
    {
        ProjectResponsiveSettings settings;
        settings.mix().setFormats({"custom"});
        settings.mix().setCustomScreens(screensOf({"1440", "375"}));
        settings.setVirtualScreens(
            {VirtualScreenSettings(ScreenResponsive("1920"), ScreenResponsive()),
             VirtualScreenSettings(ScreenResponsive("768"), ScreenResponsive("1440"))});
        const QString text = settings.toString();
        QVERIFY(text.indexOf("mix_screens_settings") < text.indexOf("virtual_screens"));
        // remove() changes the string it is called on, so it gets a copy; text is read again
        // below. Dropping whitespace makes the check independent of indentation.
        QVERIFY(QString(text)
                    .remove(QRegularExpression("\\s"))
                    .contains("<screen_target><index>1920</index></screen_target>"));

        ProjectResponsiveSettings read;
        QVERIFY(read.fromString(text));
        QCOMPARE(keysOf(read.workScreens()), (QStringList{"1440", "375"}));
        QCOMPARE(keysOf(read.virtualTargetScreens()), (QStringList{"1920", "768"}));
        QCOMPARE(read.virtualScreens().at(1).screenSource().key(), QStringLiteral("1440"));
        // A missing source must come back as an invalid screen, since that is what makes the
        // generation list choose the nearest work screen.
        QVERIFY(!read.virtualScreens().at(0).screenSource().isValid());
    }

    // A document from elsewhere keeps a custom or virtual screen only with
    // the keys the screens sheets write: the keys of the default screens (a
    // virtual screen's source may be empty). Each screen left out is noted.
    void readScreensKeepTheSheetsKeysOnly_data()
    {
        QTest::addColumn<QStringList>("custom");
        // Virtual screens as "target" or "target|source".
        QTest::addColumn<QStringList>("virtuals");
        QTest::addColumn<QStringList>("work");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QStringList>("setAside");
        // The key holds a quote and angle brackets, so it must survive escaping on writing and
        // come back unchanged in the set-aside text. It is also why this test splits at '|':
        // splitting at '<' would cut the key itself.
        const QString markup = QStringLiteral("x\"><img src=x onerror=alert(1)>");
        // 1920 names no source and takes the nearest work screen: 1440 is 480 away, 375 is 1545
        // away.
        QTest::newRow("sheet keys kept")
            << QStringList{"1440", "375"} << QStringList{"1920", "768|1440"} << QStringList{"1440", "375"}
            << QStringList{"375<375", "768<1440", "1440<1440", "1920<1440"} << QStringList{};
        QTest::newRow("markup in a work screen's key")
            << QStringList{"1024", markup, "320"} << QStringList{} << QStringList{"1024", "320"}
            << QStringList{"320<320", "1024<1024"} << QStringList{"Work screen \"" + markup + "\""};
        // Keys are matched as exact text: "0320" and " 320" are refused although they read as the
        // number 320, and "lg" is a format name, not a key.
        QTest::newRow("keys of no default screen")
            << QStringList{"800", "0320", " 320", "lg", "1152"} << QStringList{} << QStringList{"1152"}
            << QStringList{"1152<1152"}
            << QStringList{"Work screen \"800\"", "Work screen \"0320\"", "Work screen \" 320\"",
                           "Work screen \"lg\""};
        QTest::newRow("no work screen left: the default one")
            << QStringList{markup} << QStringList{} << QStringList{"1152"} << QStringList{"1152<1152"}
            << QStringList{"Work screen \"" + markup + "\""};
        // One unusable key drops the whole virtual screen: 1920 goes because of its source, 800
        // because of its target. 1440 has no source, which is allowed, and takes 1024.
        QTest::newRow("markup in a virtual screen's target or source")
            << QStringList{"1024"} << QStringList{markup, "1920|" + markup, "1440", "800|1024"}
            << QStringList{"1024"} << QStringList{"1024<1024", "1440<1024"}
            << QStringList{"Virtual screen \"" + markup + "\"",
                           "Virtual screen \"1920\" taken from \"" + markup + "\"",
                           "Virtual screen \"800\" taken from \"1024\""};
    }
    void readScreensKeepTheSheetsKeysOnly()
    {
        QFETCH(QStringList, custom);
        QFETCH(QStringList, virtuals);
        QFETCH(QStringList, work);
        QFETCH(QStringList, pairs);
        QFETCH(QStringList, setAside);
        ProjectResponsiveSettings received;
        // The setters take the keys as they are, so the document really contains the ones to be
        // refused; the filtering happens in fromString().
        setScreens(received, custom, virtuals, QLatin1Char('|'));
        const QString document = received.toString();

        OpenTestProject open;
        // Must be a reference to the open project's own settings: build() below is given just the
        // project and would not see a copy.
        ProjectResponsiveSettings &settings = open.data().respScreenSettings();
        QVERIFY(settings.fromString(document));
        QCOMPARE(keysOf(settings.workScreens()), work);
        QCOMPARE(settings.setAsideScreens(), setAside);
        GenerationScreenList list;
        list.build(open.project.get());
        QCOMPARE(pairTexts(list), pairs);
        // Written again, the document holds what was kept only.
        ProjectResponsiveSettings written;
        QVERIFY(written.fromString(settings.toString()));
        QCOMPARE(keysOf(written.workScreens()), work);
        QVERIFY(written.setAsideScreens().isEmpty());
    }

    void generationPairs_data()
    {
        QTest::addColumn<QStringList>("work");
        // Virtual screens as "target" or "target<source".
        QTest::addColumn<QStringList>("virtuals");
        QTest::addColumn<QStringList>("pairs");
        // 320 is both a work and a virtual screen and still yields one pair. 1920 has no source
        // and takes 1024, which is 896 away against 1600 for 320.
        QTest::newRow("virtual screens around two work screens")
            << QStringList{"1024", "320"} << QStringList{"1920", "768<1024", "320"}
            << QStringList{"320<320", "768<1024", "1024<1024", "1920<1024"};
        // 960 is 192 away from both 768 and 1152.
        QTest::newRow("tie between work screens: narrower wins")
            << QStringList{"768", "1152"} << QStringList{"960"}
            << QStringList{"768<768", "960<768", "1152<1152"};
        QTest::newRow("work screens only")
            << QStringList{"1440", "375"} << QStringList{} << QStringList{"375<375", "1440<1440"};
        // 800 has width 0 here. As a target it gives no pair; as a source it counts as absent, so
        // 1920 takes the nearest work screen, 1024.
        QTest::newRow("width-0 target left out, width-0 source replaced")
            << QStringList{"1024", "320"} << QStringList{"800", "1920<800"}
            << QStringList{"320<320", "1024<1024", "1920<1024"};
        // 425 is 105 from 320 and 599 from 1024, so a stored source that is a work screen takes
        // precedence over distance.
        QTest::newRow("stored source kept") << QStringList{"1024", "320"} << QStringList{"425<1024"}
                                            << QStringList{"320<320", "425<1024", "1024<1024"};
        // 960 and 768 are not work screens here, so distance decides: 1440 is 416 from 1024 but
        // 480 from 1920, and 425 is nearest to 320.
        QTest::newRow("a stored source that is no longer a work screen: the nearest")
            << QStringList{"1920", "1024", "320"} << QStringList{"1440<960", "425<768"}
            << QStringList{"320<320", "425<320", "1024<1024", "1440<1024", "1920<1920"};
    }
    void generationPairs()
    {
        QFETCH(QStringList, work);
        QFETCH(QStringList, virtuals);
        QFETCH(QStringList, pairs);
        OpenTestProject open;
        setScreens(open.data().respScreenSettings(), work, virtuals, QLatin1Char('<'));
        GenerationScreenList list;
        list.build(open.project.get());
        QCOMPARE(pairTexts(list), pairs);
        QCOMPARE(list.project(), open.project.get());
        // The pairs are ordered by target width, narrowest first, while workScreens() keeps the
        // order of the settings.
        QCOMPARE(keysOf(list.workScreens()), work);
    }

    void editingListIsTheCurrentScreen()
    {
        OpenTestProject open;
        open.setWorkFormats({"lg", "xs"});
        // initForEditing() takes no arguments and relies on shared state, so the project must be
        // open and the current screen set before it is called. Of the work screens 1024 and 320,
        // just the current one is paired, with itself.
        ScreenRespManager::instance()->changeScreen(ScreenResponsive("320"));
        GenerationScreenList list;
        list.initForEditing();
        QCOMPARE(pairTexts(list), QStringList{"320<320"});
        QCOMPARE(list.project(), open.project.get());
    }

    void pairScaling_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<QString>("scaled100");
        QTest::addColumn<QString>("sourcePixels");
        // The factor is target width over source width: 1920 / 1024 = 1.875, so 100 px become
        // 187.5 px.
        QTest::newRow("virtual wider than its source") << "1920"
                                                       << "1024" << 1.875 << true << "187.5px"
                                                       << "1024px";
        QTest::newRow("work screen paired with itself") << "1024"
                                                        << "1024" << 1.0 << false << "100px"
                                                        << "1024px";
        // Without a source width there is nothing to divide by: the factor stays 1 and the pair
        // counts as unscaled.
        QTest::newRow("no source") << "1920"
                                   << "" << 1.0 << false << "100px"
                                   << "0px";
        QTest::newRow("width-0 source does not divide") << "1920"
                                                        << "800" << 1.0 << false << "100px"
                                                        << "0px";
    }
    void pairScaling()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(double, factor);
        QFETCH(bool, scaled);
        QFETCH(QString, scaled100);
        QFETCH(QString, sourcePixels);
        const GenerationScreenPair pair{ScreenResponsive(target), ScreenResponsive(source)};
        QCOMPARE(pair.scaleFactor(), factor);
        QCOMPARE(pair.isScaled(), scaled);
        QCOMPARE(pair.scaledPixels(100), scaled100);
        QCOMPARE(pair.sourcePixels(), sourcePixels);
        QCOMPARE(pair.targetPixels(), QStringLiteral("%1px").arg(ScreenResponsive(target).width()));
        // Dividing by a zero width would give infinity, which would reach the CSS as the text
        // "inf".
        QVERIFY(!formatCssNumber(pair.scaleFactor()).contains(QLatin1String("inf")));
    }

    void defaultPairIsEmpty()
    {
        const GenerationScreenPair pair;
        QVERIFY(!pair.target().isValid());
        QVERIFY(!pair.source().isValid());
        QCOMPARE(pair.scaleFactor(), 1.0);
        QVERIFY(!pair.isScaled());
    }

    // Numbers have six significant digits, not six decimals: 1234.5678 becomes 1234.57. A whole
    // number of seven digits no longer fits and switches to exponent form.
    void cssNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pixels");
        QTest::newRow("one decimal") << 12.5 << "12.5px";
        QTest::newRow("integer") << 300.0 << "300px";
        QTest::newRow("six significant digits") << 1.0 / 3.0 << "0.333333px";
        QTest::newRow("rounded to six digits") << 1234.5678 << "1234.57px";
        QTest::newRow("negative") << -20.25 << "-20.25px";
        QTest::newRow("zero") << 0.0 << "0px";
        // Negative zero equals zero but carries a sign that number formatting can show, so it
        // needs its own row.
        QTest::newRow("negative zero") << -0.0 << "0px";
        QTest::newRow("negative integer") << -40.0 << "-40px";
        QTest::newRow("integer of six digits") << 999999.0 << "999999px";
        QTest::newRow("integer of seven digits in exponent form") << 1000000.0 << "1e+06px";
        QTest::newRow("large integer rounded in exponent form") << -1234567.0 << "-1.23457e+06px";
    }
    void cssNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, pixels);
        QCOMPARE(formatCssPixels(value), pixels);
        QCOMPARE(formatCssNumber(value) + QLatin1String("px"), pixels);
    }

    void blocksOfTheTargetScreen()
    {
        QMap<ScreenResponsive, FakeBlocks> map;
        // The map entry is created on first use and filed under the target, 1920; the source 1024
        // gets none.
        const GenerationScreenPair pair(ScreenResponsive("1920"), ScreenResponsive("1024"));
        *blockForScreen(map, pair, 1) = 5;
        QCOMPARE(map.keys(), QList<ScreenResponsive>{ScreenResponsive("1920")});
        QCOMPARE(blocksForScreen(map, pair).blocks[1], 5);
        // State 3 is outside FakeBlocks, so null comes back. The entry for 1920 is reused, which
        // keeps the map at one element.
        QVERIFY(!blockForScreen(map, pair, 3));
        QCOMPARE(map.size(), 1);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
APP_TEST_MAIN(TestResponsiveSettings)
#include "tst_responsivesettings.moc"
