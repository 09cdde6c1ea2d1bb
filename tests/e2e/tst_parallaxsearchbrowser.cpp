#include "../generation/ImageSite.h"
#include "../generation/MediaSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Parallax/DataItemParallax.h"
#include "ComponentItems/Search/DataItemSearchButton.h"
#include "ComponentItems/Search/DataItemSearchEdit.h"
#include "DatasMultiPart/LangKey.h"
#include "HttpServer/MiniHttpServer.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebMessages/TrVoWebMessagesMgr.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString INJECTED_PLACEHOLDER = QStringLiteral("a\"><script>x</script>");

BasePage *pageLabelled(Project *project, const QString &label)
{
    for (BasePage *page : project->basePages()) {
        if (page->pageData()->label() == label)
            return page;
    }
    return nullptr;
}

PagePropertiesDatas &propertiesOf(Project *project, const QString &label)
{
    return static_cast<PageData *>(pageLabelled(project, label)->pageData())->properties();
}

// Places the component in the box on the screen.
void placeOnScreen(DataItemBase *component, const QString &screen, const QRect &box)
{
    DataItemGeometry &geometry = component->responsiveComp(ScreenKey(ScreenResponsive(screen)))->geometry();
    geometry.setSize(box.size());
    geometry.setPos(QRectF(box).center());
}

// A component as the palette makes it, placed on the page in the box of the
// screen "960".
template<class Component> Component *placeNew(BasePage *page, const QRect &box)
{
    auto *component = new Component;
    const QByteArray content = component->defaultContent(LangKey(QStringLiteral("fr")));
    if (!content.isEmpty())
        component->fromString(QString::fromUtf8(content));
    placeOnScreen(component, QStringLiteral("960"), box);
    page->pageData()->items().append(component);
    page->setModified();
    return component;
}

// A copy of the fixture project, opened to publish into a local folder, in
// French alone and on the screen "960"; its folders last as long as it.
struct OneLanguageSite
{
    OneLanguageSite()
    {
        if (!project)
            return;
        setWorkScreens(project.get(), {"960"});
        project->langSettings().setMultilangEnabled(false);
    }

    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
};

// The titles of the pages a search listed.
QStringList titlesOf(const QJsonObject &search)
{
    QStringList found;
    for (const QJsonValue &link : search.value("links").toArray())
        found << link.toObject().value("title").toString();
    return found;
}

DataItemParallax *placeZone(BasePage *page, const QString &picture, int version, int speed, const QRect &box)
{
    auto *zone = placeNew<DataItemParallax>(page, box);
    zone->setComponentVersion(version);
    zone->image().setUuidRes(picture);
    zone->parallax().setSpeedPercent(speed, QStringLiteral("960"));
    return zone;
}

// A copy of the fixture project (work screens 320 and 960, the virtual
// screen 1440 taken from 960), in French alone, whose home page holds a
// parallax zone made window-wide in the geometry tab on the screen 960,
// which made it the page's width and 100 px more on either side there; the
// phone's screen keeps the box it had before. A box lower down makes the
// page long enough to scroll. Published into a local folder served by PHP's
// own server.
struct WindowWideZoneSite
{
    WindowWideZoneSite()
    {
        if (!project)
            return;
        project->langSettings().setMultilangEnabled(false);
        const QString copy = sources.filePath(QStringLiteral("frame.jpg"));
        if (!QFile::copy(picturePath(QStringLiteral("frame-1000x500.jpg")), copy))
            return;
        BasePage *home = project->homePage();
        const QString picture =
            project->resourcesHandler()->add(RefResourceFileEntry::TYPE_IMAGE, copy, {}).uid();
        auto *zone =
            placeZone(home, picture, DataItemParallax::CURRENT_VERSION, 50, QRect(-100, 260, 1160, 160));
        zone->setBanMode(DataItemBase::BAN_FLUID);
        const QString phone = QStringLiteral("320");
        zone->parallax().setSpeedPercent(50, phone);
        placeOnScreen(zone, phone, QRect(20, 350, 200, 100));
        placeOnScreen(placeNew<DataItemColor>(home, QRect(50, 1500, 100, 100)), phone,
                      QRect(50, 1500, 100, 100));
        if (!home->save())
            return;
        site = publishLocalSite(project.get());
        if (!site.isEmpty())
            server = std::make_unique<PhpServer>(site);
    }
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QTemporaryDir sources;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QString site;
    std::unique_ptr<PhpServer> server;
};

// The pixels of the picture left as the page's white background.
int whitePixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.red() > 230 && colour.green() > 230 && colour.blue() > 230)
                ++count;
        }
    }
    return count;
}

} // namespace

// A published site in headless Chromium: its parallax zones move with the
// scroll and cover their zone, and its search field and button find the
// site's own pages, also after the site was published again.
class TestParallaxSearchBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zonesScrollAndTheSearchFindsThePages();
    void aWindowWideZoneIsCoveredByItsPicture_data();
    void aWindowWideZoneIsCoveredByItsPicture();
    void aWordGivenAfterTheSiteWasPublishedAgainIsFound();

private:
    std::unique_ptr<WindowWideZoneSite> mWindowWideZone;
};

void TestParallaxSearchBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
}

void TestParallaxSearchBrowser::zonesScrollAndTheSearchFindsThePages()
{
    OneLanguageSite fixture;
    const std::unique_ptr<Project> &project = fixture.project;
    QVERIFY(project);
    QTemporaryDir sources;
    // The words of the pages' index: "about" on About, "home" on both.
    PagePropertiesDatas &about = propertiesOf(project.get(), "About");
    about.metaTitle().setPlainText("fr", "About");
    about.setCustomPageName("about");
    about.setKeywordsNoLang("home");
    PagePropertiesDatas &homeProperties = propertiesOf(project.get(), "Home");
    homeProperties.metaTitle().setPlainText("fr", "Home");
    homeProperties.setCustomPageName("home");
    propertiesOf(project.get(), "Contact").setSeoIgnored(true);

    const QString copy = sources.filePath(QStringLiteral("frame.jpg"));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("frame-1000x500.jpg")), copy));
    const QString picture =
        project->resourcesHandler()->add(RefResourceFileEntry::TYPE_IMAGE, copy, {}).uid();
    QVERIFY(!picture.isEmpty());
    BasePage *homePage = pageLabelled(project.get(), "Home");
    placeZone(homePage, picture, DataItemParallax::CURRENT_VERSION, 50, QRect(50, 100, 400, 200));
    // The second zone, lower down, makes the page long enough to scroll.
    placeZone(homePage, picture, 1, 30, QRect(500, 900, 400, 200));
    auto *field = placeNew<DataItemSearchEdit>(homePage, QRect(50, 20, 180, 25));
    field->placeholder().setPlainText(QStringLiteral("fr"), INJECTED_PLACEHOLDER);
    placeNew<DataItemSearchButton>(homePage, QRect(240, 20, 40, 30));
    placeNew<DataItemSearchButton>(pageLabelled(project.get(), "About"), QRect(240, 20, 40, 30));
    for (BasePage *page : project->basePages()) {
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
    }

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("parallax_search_page.js"),
                      server.url(QStringLiteral("index.html")), {server.url(QStringLiteral("about.html"))});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), output.constData());

    // Each background moves by its speed times the scroll in its wrapper.
    QCOMPARE(result.value("scrolled").toInt(), 200);
    const QJsonArray zones = result.value("parallax").toArray();
    QCOMPARE(zones.size(), 2);
    QStringList kinds;
    for (const QJsonValue &value : zones) {
        const QJsonObject zone = value.toObject();
        kinds << zone.value("kind").toString();
        QVERIFY2(qAbs(zone.value("moved").toDouble() - zone.value("speed").toDouble() * 200) <= 1,
                 output.constData());
    }
    QCOMPARE(kinds, (QStringList{"trvoParallaxV3-bg", "trvoParallaxV2-bg"}));

    // The placeholder stays one attribute: its markup never runs.
    QCOMPARE(result.value("placeholder").toString(), INJECTED_PLACEHOLDER);

    const QString noResult = TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::SEARCH_NO_RESULT, "fr");
    const QString fill = TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::SEARCH_FILL_CRITERIAS, "fr");
    const QString close = TrVoWebMessagesMgr::text(TrVoWebMessagesMgr::DIALOG_CLOSE, "fr");
    const QJsonArray searches = result.value("searches").toArray();
    QCOMPARE(searches.size(), 4);
    QCOMPARE(titlesOf(searches.at(0).toObject()), (QStringList{"About", "Home"}));
    QCOMPARE(searches.at(0).toObject().value("links").toArray().at(1).toObject().value("href").toString(),
             QStringLiteral("index.html"));
    QCOMPARE(titlesOf(searches.at(1).toObject()), QStringList{"About"});
    QCOMPARE(titlesOf(searches.at(2).toObject()), QStringList());
    QCOMPARE(searches.at(2).toObject().value("message").toString(), noResult);
    QCOMPARE(searches.at(3).toObject().value("message").toString(), fill);
    QCOMPARE(searches.at(0).toObject().value("close").toString(), close);

    // A page with the button alone loads the search scripts too.
    const QJsonObject buttonOnly = result.value("buttonOnly").toObject();
    QVERIFY2(buttonOnly.value("gui").toBool() && buttonOnly.value("dialogLibrary").toBool(),
             output.constData());
    QCOMPARE(buttonOnly.value("message").toString(), fill);
}

void TestParallaxSearchBrowser::aWindowWideZoneIsCoveredByItsPicture_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("a phone's window, wider than the narrow screen") << 375;
    QTest::newRow("a window wider than the page by less than the editor's margins") << 1280;
    QTest::newRow("a full HD window") << 1920;
    QTest::newRow("a 4K window") << 2560;
}

// At any window width the zone spans the window (less the margin kept beside
// full-width components), and at any scroll position its picture, moving at
// half the page's speed, covers all of it: no part of the zone shows the
// page's white background. Windows of 1440 px and more show the virtual
// screen 1440, the page 1.5 times as large.
void TestParallaxSearchBrowser::aWindowWideZoneIsCoveredByItsPicture()
{
    QFETCH(int, width);
    if (!mWindowWideZone)
        mWindowWideZone = std::make_unique<WindowWideZoneSite>();
    QVERIFY(mWindowWideZone->server && mWindowWideZone->server->isStarted());
    QTemporaryDir pictures;
    const QList<int> scrolls{0, 80, 160, 240};
    QStringList scrollTexts;
    for (int scroll : scrolls)
        scrollTexts << QString::number(scroll);
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("parallax_cover_page.js"),
                      mWindowWideZone->server->url(QStringLiteral("index.html")),
                      {QString::number(width), scrollTexts.join(QLatin1Char(',')), pictures.path()});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    QCOMPARE(page.result.value("window").toInt(), width);
    const QJsonArray shots = page.result.value("shots").toArray();
    QCOMPARE(shots.size(), scrolls.size());
    for (int i = 0; i < shots.size(); ++i) {
        const QJsonObject shot = shots.at(i).toObject();
        QCOMPARE(shot.value("scroll").toInt(), scrolls.at(i));
        const QJsonArray zone = shot.value("zone").toArray();
        const QRect zoneRect =
            QRectF(zone.at(0).toDouble(), zone.at(1).toDouble(), zone.at(2).toDouble(), zone.at(3).toDouble())
                .toAlignedRect();
        QVERIFY2(qAbs(zoneRect.left()) <= 1 && qAbs(zoneRect.width() - (width - 10)) <= 1,
                 output.constData());
        const QImage window(shot.value("file").toString());
        QCOMPARE(window.width(), width);
        // The whole zone is in the window, its edge pixels aside, which
        // blend with the page.
        const QRect inside = zoneRect.adjusted(1, 1, -1, -1);
        QVERIFY2(window.rect().contains(inside), output.constData());
        const int white = whitePixels(window.copy(inside));
        QVERIFY2(
            white == 0,
            qPrintable(
                QStringLiteral("scrolled %1: %2 white pixels in the zone").arg(scrolls.at(i)).arg(white)));
    }
}

// The pages do not name the version of the search index, which changes with
// the words of any page: a browser that keeps the home page in its cache
// (the preview server lets it keep a file an hour) still searches the index
// the server holds now.
void TestParallaxSearchBrowser::aWordGivenAfterTheSiteWasPublishedAgainIsFound()
{
    OneLanguageSite fixture;
    const std::unique_ptr<Project> &project = fixture.project;
    QVERIFY(project);
    QTemporaryDir profile;
    BasePage *about = pageLabelled(project.get(), "About");
    propertiesOf(project.get(), "About").metaTitle().setPlainText("fr", "About");
    BasePage *homePage = pageLabelled(project.get(), "Home");
    placeNew<DataItemSearchEdit>(homePage, QRect(50, 20, 180, 25));
    QVERIFY(homePage->save());
    const QString site = publishSite(project.get(), Project::GENERATION_PREVIEW);
    QVERIFY(!site.isEmpty());
    MiniHttpServer server;
    QString error;
    QVERIFY2(server.startServer(site, &error), qPrintable(error));

    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), QStringLiteral(E2E_NODE_MODULES));
    node.setProcessEnvironment(environment);
    node.start(QStringLiteral("node"), {QFINDTESTDATA("republished_search_page.js"),
                                        server.serverUrl() + QStringLiteral("index.html"), profile.path(),
                                        QStringLiteral("history")});
    const QDeadlineTimer deadline(TEST_PAGE_SCRIPT_MS);
    QByteArray output;
    while (!output.contains("READY\n") && node.waitForReadyRead(int(deadline.remainingTime())))
        output += node.readAllStandardOutput();
    QVERIFY2(output.contains("READY\n"), (output + node.readAllStandardError()).constData());

    // The word goes into About's search keywords; the preview is made again.
    propertiesOf(project.get(), "About").setKeywordsNoLang("history");
    about->markFullTextLanguage("fr");
    QVERIFY(about->save());
    QVERIFY(!publishSite(project.get(), Project::GENERATION_PREVIEW).isEmpty());
    node.write("go\n");
    QVERIFY(node.waitForFinished(int(deadline.remainingTime())));
    output += node.readAllStandardOutput();
    QVERIFY2(node.exitCode() == 0, (output + node.readAllStandardError()).constData());
    const QJsonObject result = QJsonDocument::fromJson(output.mid(output.indexOf("READY\n") + 6)).object();
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), output.constData());
    QCOMPARE(titlesOf(result.value("before").toObject()), QStringList());
    QVERIFY2(result.value("homeFromCache").toBool(), output.constData());
    QCOMPARE(titlesOf(result.value("after").toObject()), QStringList{"About"});
}

APP_TEST_MAIN(TestParallaxSearchBrowser)
#include "tst_parallaxsearchbrowser.moc"
