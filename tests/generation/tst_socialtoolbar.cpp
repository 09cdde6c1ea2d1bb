/*
 * Tests a project's social bar, from the defaults of a single item to the rules on the rendered
 * home page. Most tests hand RenderedHome a function that configures the project; it renders the
 * page, after which they read the markup through barHtml(), the CSS through rule() for one media
 * query, and the warnings. The markup is shared by the screens while the rules decide per screen
 * where the bar stands and whether it shows, so a layout is checked in the CSS of a given width.
 * Item defaults, disposition names and image usages are checked without rendering.
 */
#include "AppTestMain.h"
#include "ComponentItems/SocialToolbar/SocialToolbarSettings.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Project/ImageParametersAppSettings.h"
#include "RenderedHome.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

namespace {

const QString WIDE = QStringLiteral("@media(min-width:960px) and (max-width:1440.98px){\n");
const QString NARROW = QStringLiteral("@media(max-width:959.98px){\n");
// 1440, built from 960 one and a half times as large.
const QString BUILT = QStringLiteral("@media(min-width:1441px){\n");

// The item is not deleted here; callers append the pointer to bar.items(), at once or after
// changing it.
SocialToolbarItemData *newItem(int type)
{
    auto *item = new SocialToolbarItemData();
    item->setType(type);
    return item;
}

// Leaves the responsive flags as they are. Tests that need different values per screen call
// setResponsive(true) before they store them.
void showOn960(SocialToolbarSettings &bar, int disposition)
{
    bar.enabledByScreen().setComputedValue(1, QStringLiteral("960"));
    bar.dispositionByScreen().setComputedValue(disposition, QStringLiteral("960"));
}

// The bar's block; empty without a bar.
QString barHtml(const RenderedHome &home)
{
    // The block ends at the first closing div, so this works as long as the bar holds no div of
    // its own. The class attribute is left open in the search text because another class follows
    // the first.
    return home.htmlBetween(QStringLiteral("<div class=\"zqBlockSocialBar"), QStringLiteral("</div>"));
}

} // namespace

// The project's social bar: its records and defaults, the networks it
// offers, and the markup and style rules the pages carry.
class TestSocialToolbar : public QObject
{
    Q_OBJECT

private slots:
    void aProjectWithoutBarHidesItEverywhere();
    void networkOfAType_data();
    void networkOfAType();
    void dispositionNames_data();
    void dispositionNames();
    void imageUsage_data();
    void imageUsage();
    void sideTabsAreStackedAndSlideIn();
    void bottomRowIsFixedAndIconsOnly();
    void aBarNeverPlacedStandsOffThePage_data();
    void aBarNeverPlacedStandsOffThePage();
    void aBottomRowLeavesRoomBelowThePage_data();
    void aBottomRowLeavesRoomBelowThePage();
    void visibilityFollowsTheScreens();
    void oneFacebookItemLineByLine();
    void itemMarkup_data();
    void itemMarkup();
};

void TestSocialToolbar::aProjectWithoutBarHidesItEverywhere()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    const SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
    QCOMPARE(bar.items().size(), 0);
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        // Both expected values are the ones passed as second argument, the answer of a setting
        // that has nothing stored for the screen.
        QCOMPARE(bar.enabledByScreen().computedValue(screen, 0), 0);
        QCOMPARE(bar.dispositionByScreen().computedValue(screen, 3), 3);
    }
    // The empty function leaves the project as the fixture has it, without a bar.
    RenderedHome home([](Project *) {});
    QVERIFY(home.rendered);
    QVERIFY(barHtml(home).isEmpty());
    // The rule is written although there is no markup. The exact comparison shows that it holds
    // this one declaration and no layout.
    QCOMPARE(home.rule(WIDE, ".zqBlockSocialBar"), QStringLiteral("display:none;"));
    QCOMPARE(home.rule(NARROW, ".zqBlockSocialBar"), QStringLiteral("display:none;"));
}

void TestSocialToolbar::networkOfAType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("style");
    // The one row with the "solid" style; the other networks listed here take their icon from
    // "brands".
    QTest::newRow("mail: a mail link and the solid envelope") << 9 << "Email"
                                                              << "mailto:?subject=Check This out"
                                                              << "envelope"
                                                              << "solid";
    QTest::newRow("wikipedia: the w brand icon") << 11 << "Wikipedia"
                                                 << "https://www.wikipedia.org/"
                                                 << "wikipedia-w"
                                                 << "brands";
    QTest::newRow("facebook: its sharing page")
        << 1 << "Facebook"
        << "https://www.facebook.com/sharer/sharer.php?title=Check this out"
        << "facebook"
        << "brands";
    // Without a network the name, link and icon are empty, but the picture is still expected to be
    // of the SVG kind, as the test checks for every row.
    QTest::newRow("4 is no network") << 4 << ""
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("14 is no network") << 14 << ""
                                      << ""
                                      << ""
                                      << "";
}

void TestSocialToolbar::networkOfAType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QString, icon);
    QFETCH(QString, style);
    SocialToolbarItemData item;
    // A custom name would win over the network's, so it is cleared before the default name is
    // read.
    item.setCustomName(QString());
    item.setType(type);
    QCOMPARE(item.type(), type);
    QCOMPARE(item.displayName(), name);
    QCOMPARE(item.link(), link);
    QCOMPARE(item.picture().typePicto(), int(PictureGenericData::PICTO_SVG));
    QCOMPARE(item.picture().svgPicto().type(), 1);
    QCOMPARE(item.picture().svgPicto().key(), icon);
    QCOMPARE(item.picture().svgPicto().subKey(), style);
    // Field 1 is never filled; a type without a row has no field at all.
    QCOMPARE(SocialToolbarItemData::defaultValue(type, 1), QString());
    // The loop condition includes the empty name, so the fields are walked only for the types that
    // are no network. For type 1, for example, the body does not run at all.
    for (int field = 0; name.isEmpty() && field <= 5; ++field)
        QCOMPARE(SocialToolbarItemData::defaultValue(type, field), QString());
    // The custom name replaces the default one, and it also names an item whose type has no
    // network.
    item.setCustomName(QStringLiteral("Mine"));
    QCOMPARE(item.displayName(), QStringLiteral("Mine"));
}

void TestSocialToolbar::dispositionNames_data()
{
    QTest::addColumn<int>("disposition");
    QTest::addColumn<QString>("name");
    QTest::newRow("right") << 1 << "Right position";
    QTest::newRow("bottom") << 2 << "Bottom position";
    QTest::newRow("left, in lower case") << 3 << "left position";
    // A value outside the known positions gets a visible placeholder instead of an empty text.
    QTest::newRow("any other value") << 7 << "????";
}

void TestSocialToolbar::dispositionNames()
{
    QFETCH(int, disposition);
    QFETCH(QString, name);
    QCOMPARE(SocialToolbarSettings::dispositionName(disposition), name);
}

void TestSocialToolbar::imageUsage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("used");
    QTest::addColumn<QSize>("size");
    // QSize(-1, -1) is Qt's invalid size, the same as a default QSize, and stands for no size
    // being set.
    QTest::newRow("no resource picture: cleared") << "" << false << QSize(-1, -1);
    QTest::newRow("an SVG picture: its own size") << "../data/pictures/drawing.svg" << true << QSize(-1, -1);
    // The size asked for is square whatever the picture's proportions are, while the SVG above
    // gets no size.
    QTest::newRow("a PNG picture: 180 x 180")
        << "../data/pictures/alpha-100x80.png" << true << QSize(180, 180);
}

void TestSocialToolbar::imageUsage()
{
    QFETCH(QString, file);
    QFETCH(bool, used);
    QFETCH(QSize, size);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    SocialToolbarItemData item;
    item.setType(1);
    // A leftover value, so that the row without a picture proves that the source is cleared and
    // not merely left unset.
    item.imageUsage().setSrc(QStringLiteral("stale"));
    QString uid;
    if (!file.isEmpty()) {
        // Looks the file up relative to the test's source, among other places, and gives an empty
        // path if it is found nowhere.
        const QString path = QFINDTESTDATA(file);
        QVERIFY2(!path.isEmpty(), qPrintable(file));
        uid = project->resourcesHandler()->add(1, path, {}).uid();
        QVERIFY(!uid.isEmpty());
        item.picture().picto().setUuidRes(uid);
    }
    SocialToolbarSettings bar;
    // The bar gets a copy on the heap. The local item is not touched by the update, so the results
    // are read from the bar's first item.
    bar.items().append(new SocialToolbarItemData(item));
    bar.updateImageUsages(project.get());
    WebImageUsage &usage = bar.items().at(0)->imageUsage();
    // QCOMPARE treats a null and an empty QString as equal, so either counts as cleared.
    QCOMPARE(usage.src(), used ? uid : QString());
    QCOMPARE(usage.size(), size);
}

void TestSocialToolbar::sideTabsAreStackedAndSlideIn()
{
    RenderedHome home([](Project *project) {
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        showOn960(bar, SocialToolbarSettings::DISPOSITION_RIGHT);
        // Three items, because the distance between tabs shows only when there are several.
        for (int type : {1, 2, 9})
            bar.items().append(newItem(type));
        // Gives the first item a colour other than white, so that the check of the label's white
        // below means something.
        bar.items().at(0)->colorText() = WColorRGBA(Qt::red);
    });
    QVERIFY(home.rendered);
    const QString links = home.rule(WIDE, ".zqBlockSocialBar .fl-fl");
    // A tab 190 px wide moved out by 160 px leaves 30 px in sight. The hover rule below brings it
    // in completely by setting the offset to 0.
    QVERIFY2(links.contains("right:-160px;") && links.contains("width:190px;") &&
                 links.contains("position:fixed;") && links.contains("flex-direction:row;"),
             qPrintable(links));
    QCOMPARE(home.rule(WIDE, ".zqBlockSocialBar:hover .fl-fl"), QStringLiteral("right:0;"));
    // The first tab stands at 160 px and each next one 55 px lower: 160, 215, 270. The number at
    // the end of the class is the item's index in the bar.
    const QStringList tops{"160px", "215px", "270px"};
    for (int i = 0; i < tops.size(); ++i) {
        const QString tab = home.rule(WIDE, QStringLiteral(".zqBlockSocialBar .float-fb_%1").arg(i));
        QVERIFY2(tab.contains("top:" + tops.at(i) + ";") && tab.contains("background:"), qPrintable(tab));
    }
    // The chosen text colour is kept, the label stays white.
    QVERIFY(home.rule(WIDE, ".zqBlockSocialBar .fl-fl .zqText").contains("color:#fff !important;"));
    QVERIFY(home.rule(WIDE, ".zqBlockSocialBar .fl-fl .zqFa").contains("text-align:left;"));
}

void TestSocialToolbar::bottomRowIsFixedAndIconsOnly()
{
    RenderedHome home([](Project *project) {
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        showOn960(bar, SocialToolbarSettings::DISPOSITION_BOTTOM);
        bar.items().append(newItem(1));
    });
    QVERIFY(home.rendered);
    const QString row = home.rule(WIDE, ".zqBlockSocialBar");
    // The row spans the whole 960 px of the screen, so "pointer-events:none" matters: without it
    // the empty parts beside the icons would swallow clicks meant for the page below.
    for (const char *declaration : {"display:flex;", "flex-direction:row;", "bottom:0px;", "position:fixed;",
                                    "justify-content:center;", "width:960px;", "pointer-events:none;"})
        QVERIFY2(row.contains(declaration), qPrintable(row));
    QVERIFY(home.rule(WIDE, ".zqBlockSocialBar .fl-fl .zqText").contains("display:none;"));
    const QString links = home.rule(WIDE, ".zqBlockSocialBar .fl-fl");
    QVERIFY2(links.contains("flex-direction:column;") && links.contains("margin-left:2px;"),
             qPrintable(links));
    // Items of a row stand side by side and take no vertical place of their own. The search would
    // also find a "margin-top:" or "padding-top:".
    QVERIFY(!home.rule(WIDE, ".zqBlockSocialBar .float-fb_0").contains("top:"));
    // The screen built from 960 is as wide as itself.
    QVERIFY(home.rule("@media(min-width:1441px){\n", ".zqBlockSocialBar").contains("width:1440px;"));
}

void TestSocialToolbar::aBarNeverPlacedStandsOffThePage_data()
{
    // 0 stands for a desktop without a stored disposition; the test then leaves that setting
    // alone.
    QTest::addColumn<int>("desktop");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("barHolds");
    QTest::addColumn<QString>("linksHold");
    // A phone's page fills its window: tabs at the edge would lie over it.
    QTest::newRow("a phone: a row at the bottom") << 0 << NARROW << "bottom:0px;"
                                                  << "flex-direction:column;";
    // The tabs are hidden beyond the edge by the same 160 px as at the right, here on the left
    // side.
    QTest::newRow("a wider screen: tabs beyond the left edge") << 0 << WIDE << "display:block;"
                                                               << "left:-160px;";
    QTest::newRow("a phone, the desktop placed at the right: still a row at the bottom")
        << int(SocialToolbarSettings::DISPOSITION_RIGHT) << NARROW << "bottom:0px;"
        << "flex-direction:column;";
}

void TestSocialToolbar::aBarNeverPlacedStandsOffThePage()
{
    QFETCH(int, desktop);
    QFETCH(QString, media);
    QFETCH(QString, barHolds);
    QFETCH(QString, linksHold);
    RenderedHome home([&](Project *project) {
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        // One value for all screens, so the bar is shown on the phone and on the desktop, and the
        // rows differ by placement alone.
        bar.enabledByScreen().setNoRespValue(1);
        if (desktop != 0) {
            // Made responsive first, so that the value counts for the 960 screen and the phone
            // stays without a placement of its own.
            bar.dispositionByScreen().setResponsive(true);
            bar.dispositionByScreen().setComputedValue(desktop, QStringLiteral("960"));
        }
        bar.items().append(newItem(1));
    });
    QVERIFY(home.rendered);
    const QString row = home.rule(media, ".zqBlockSocialBar");
    QVERIFY2(row.contains(barHolds), qPrintable(row));
    const QString links = home.rule(media, ".zqBlockSocialBar .fl-fl");
    QVERIFY2(links.contains(linksHold), qPrintable(links));
}

void TestSocialToolbar::aBottomRowLeavesRoomBelowThePage_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<bool>("shownOnThePhone");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("container");
    // The pages are 700 px high. The row is 48 px high (a 20 px icon with 10
    // px above and below it, in a link padded by 4 px) and its links rise
    // by 3 px under the pointer.
    QTest::newRow("a phone's row: the page's height and the row's below")
        << int(SocialToolbarSettings::DISPOSITION_LEFT) << true << NARROW << "min-height:751px;width:320px;";
    QTest::newRow("tabs at an edge take no room")
        << int(SocialToolbarSettings::DISPOSITION_LEFT) << true << WIDE << "width:960px;";
    // Only the page grows with the built screen: 700 times 1.5 is 1050, and the row's unchanged 51
    // px give 1101.
    QTest::newRow("a row on a screen built from another: below the page as enlarged")
        << int(SocialToolbarSettings::DISPOSITION_BOTTOM) << true << BUILT
        << "min-height:1101px;width:1440px;";
    // The disposition alone must not reserve room; the bar also has to be enabled on that screen.
    QTest::newRow("a bar hidden on the screen takes no room")
        << int(SocialToolbarSettings::DISPOSITION_BOTTOM) << false << NARROW << "width:320px;";
}

// The page's components are placed out of the flow, so that the page ends
// at the lowest of them: where the bar covers the bottom of the window, the
// page reaches below its height by what the bar covers.
void TestSocialToolbar::aBottomRowLeavesRoomBelowThePage()
{
    QFETCH(int, desktop);
    QFETCH(bool, shownOnThePhone);
    QFETCH(QString, media);
    QFETCH(QString, container);
    RenderedHome home([&](Project *project) {
        // Both screens get the same height, so that the expected heights differ only through the
        // bar and the enlargement.
        for (const QString screen : {"320", "960"})
            project->homePage()
                ->pageData()
                ->pageResponsiveData(ScreenKey(ScreenResponsive(screen)))
                ->setPageHeight(700);
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        bar.enabledByScreen().setResponsive(true);
        bar.enabledByScreen().setComputedValue(shownOnThePhone ? 1 : 0, QStringLiteral("320"));
        bar.enabledByScreen().setComputedValue(1, QStringLiteral("960"));
        bar.dispositionByScreen().setResponsive(true);
        // The phone's disposition is left unset on purpose: the first row depends on what a phone
        // does without one.
        bar.dispositionByScreen().setComputedValue(desktop, QStringLiteral("960"));
        bar.items().append(newItem(1));
    });
    QVERIFY(home.rendered);
    // An exact comparison, since two of the rows are about "min-height" being absent.
    QCOMPARE(home.rule(media, ".blockPagecontainer"), container);
}

void TestSocialToolbar::visibilityFollowsTheScreens()
{
    RenderedHome home([](Project *project) {
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        // Stored per screen, as the bar's sheet stores it.
        bar.enabledByScreen().setResponsive(true);
        bar.enabledByScreen().setComputedValue(1, QStringLiteral("320"));
        bar.enabledByScreen().setComputedValue(0, QStringLiteral("960"));
        bar.items().append(newItem(1));
    });
    QVERIFY(home.rendered);
    // The markup is written once although the bar is hidden on one of the screens. Hiding is left
    // to the rules checked below.
    QCOMPARE(home.texts.html.count("zqBlockSocialBar"), 1);
    QCOMPARE(home.rule(WIDE, ".zqBlockSocialBar"), QStringLiteral("display:none;"));
    // Shown on the phone, as the phone's row at the bottom.
    QVERIFY(home.rule(NARROW, ".zqBlockSocialBar").contains("display:flex;"));
}

void TestSocialToolbar::oneFacebookItemLineByLine()
{
    RenderedHome home([](Project *project) {
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        showOn960(bar, SocialToolbarSettings::DISPOSITION_RIGHT);
        bar.items().append(newItem(1));
    });
    QVERIFY(home.rendered);
    // The bar opens with a line of its own.
    QVERIFY(home.texts.html.contains("\n\n<div class=\"zqBlockSocialBar"));
    // The defaults of type 1 end up here: the link as the address, the name as the label, and the
    // style "brands" with the key "facebook" as the classes "fab fa-facebook".
    const QStringList lines{
        "<div class=\"zqBlockSocialBar float-sm\">",
        "<a href=\"https://www.facebook.com/sharer/sharer.php?title=Check this out\" target=\"_blank\" "
        "class=\"fl-fl float-fb_0\">",
        "<i class=\"zqFa fab fa-facebook\"></i>",
        "<span class=\"zqText\">Facebook</span>",
        "</a>",
        "</div>",
        ""};
    // split() keeps the empty text after the last line break, hence the empty last entry: the
    // block ends with a line break.
    QCOMPARE(barHtml(home).split('\n'), lines);
}

void TestSocialToolbar::itemMarkup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("expected");
    // What the run's one warning names; empty for no warning.
    QTest::addColumn<QString>("warned");
    QTest::newRow("a label's markup is dropped, its text escaped")
        << 2 << "<b>Fb</b> & co"
        << ""
        << ""
        << "<span class=\"zqText\">Fb &amp; co</span>"
        << "";
    // The link itself stays, with "#" in place of the address, and the warning names the item by
    // its label and the refused scheme.
    QTest::newRow("a script address is not written")
        << 2 << "Tw"
        << "javascript:alert(1)"
        << ""
        << "<a href=\"#\" target=\"_blank\""
        << "\"Tw\" of the social bar to an address of the scheme "
           "\"javascript:\"";
    QTest::newRow("a local file address is not written") << 2 << ""
                                                         << "file:///etc/passwd"
                                                         << ""
                                                         << "<a href=\"#\" target=\"_blank\""
                                                         << "\"file:\"";
    QTest::newRow("a file transfer address is written")
        << 2 << ""
        << "ftp://files.example.org/"
        << ""
        << "<a href=\"ftp://files.example.org/\" target=\"_blank\""
        << "";
    // The quotes are written as entities, so the attribute does not end early and the text after
    // them cannot become an attribute of its own.
    QTest::newRow("a quote stays inside the address")
        << 2 << ""
        << "x\" onmouseover=\"y"
        << ""
        << "<a href=\"x&quot; onmouseover=&quot;y\" target=\"_blank\""
        << "";
    // The item under test is the second of the bar, hence index 1. Its icon falls back to the one
    // of its own network, not to that of the item before it.
    QTest::newRow("an unknown icon after a known one: its network's")
        << 2 << ""
        << ""
        << "no-such-icon"
        << "class=\"fl-fl float-fb_1\">\n<i class=\"zqFa fab fa-twitter\"></i>"
        << "";
    // Type 4 has no network to fall back to, so the icon element is written with its base class
    // alone.
    QTest::newRow("an unknown icon of no network: none")
        << 4 << ""
        << ""
        << "no-such-icon"
        << "class=\"fl-fl float-fb_1\">\n<i class=\"zqFa \"></i>"
        << "";
}

void TestSocialToolbar::itemMarkup()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QString, icon);
    QFETCH(QString, expected);
    QFETCH(QString, warned);
    RenderedHome home([&](Project *project) {
        SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
        showOn960(bar, SocialToolbarSettings::DISPOSITION_RIGHT);
        // A plain item goes first, which gives the tested one index 1 and shows that it does not
        // borrow from its neighbour.
        bar.items().append(newItem(1));
        SocialToolbarItemData *item = newItem(type);
        item->setCustomName(name);
        // An empty column keeps the value that setType() gave the item, instead of overwriting it
        // with an empty one.
        if (!link.isEmpty())
            item->setLink(link);
        if (!icon.isEmpty())
            item->picture().svgPicto().setKey(icon);
        bar.items().append(item);
    });
    QVERIFY(home.rendered);
    const QString html = barHtml(home);
    QVERIFY2(html.contains(expected), qPrintable(html));
    // Both links have to be there in each row, also when the address of the second one is refused.
    QCOMPARE(html.count("<a "), 2);
    // Matches a real attribute only: in the escaped address the equals sign is followed by
    // "&quot;" and not by a quote.
    QVERIFY(!html.contains("onmouseover=\""));
    // Counts the warnings of the whole run, so rows without an expected text also prove that
    // nothing else was reported. It also ensures that first() below has an element.
    QCOMPARE(home.warnings.size(), warned.isEmpty() ? 0 : 1);
    if (!warned.isEmpty())
        QVERIFY2(home.warnings.first().contains(warned), qPrintable(home.warnings.first()));
}

APP_TEST_MAIN(TestSocialToolbar)
#include "tst_socialtoolbar.moc"
