#include "EditorTestMain.h"
#include "FileUtils.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScreenLists.h"
#include "ScreensSheetDriver.h"

#include <QJsonObject>

namespace {

Project *project()
{
    return ProjectProxyGlobal::currentProject();
}

} // namespace

// The fixture site has the work screens 320 and 960 and the virtual screen
// 1440 taken from 960. The user makes 320, 1024 and 1920 its work screens in
// the settings: the virtual screen keeps its stored source, which is no
// longer a work screen. Published and shown in headless Chromium, the band of
// 1440 (1440 to 1919 px wide) takes the nearest work screen, 1024, scaled by
// 1440 / 1024, as a virtual screen without source does.
class TestVirtualScreenBrowser : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    QTemporaryDir mLocal;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aSourceThatLeftTheWorkScreensGivesWayToTheNearest();
};

void TestVirtualScreenBrowser::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/projects/e2e_site"), mProjectDir.path()));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         projectFolder(mProjectDir), &error),
             qPrintable(error));
}

void TestVirtualScreenBrowser::cleanupTestCase()
{
    ProjectProxyGlobal::instance()->closeProject();
}

// Every component of the home page shows in the band of 1440, at 1600 px,
// at its size on the screen 1024 (seen in a window of 1024 px) times
// 1440 / 1024.
void TestVirtualScreenBrowser::aSourceThatLeftTheWorkScreensGivesWayToTheNearest()
{
    QCOMPARE(ScreensSheetDriver::chooseCustomWorkScreens({"320", "1024", "1920"}), int(QDialog::Accepted));
    const ProjectResponsiveSettings &screens = project()->projectData().respScreenSettings();
    QCOMPARE(keysOf(screens.workScreens()), (QStringList{"320", "1024", "1920"}));
    QCOMPARE(screens.virtualScreens().size(), 1);
    QCOMPARE(screens.virtualScreens().first().screenSource().key(), QStringLiteral("960"));
    QCOMPARE(screens.virtualScreens().first().screenTarget().key(), QStringLiteral("1440"));

    project()->staticResourcesHandler()->computeSignaturePacks();
    ProjectPublicationSettings &publication = project()->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(mLocal.path());
    const QString site = publishLocalSite(project());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("measure_page.js"),
                      server.url(QStringLiteral("fr/index.html")),
                      {QStringLiteral("1024,1600"), QStringLiteral("comp_[0-9]+")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QJsonObject laptop = page.result.value("1024").toObject();
    const QJsonObject virtualBand = page.result.value("1600").toObject();
    QVERIFY2(laptop.size() >= 2, page.output.constData());
    QCOMPARE(virtualBand.keys(), laptop.keys());
    const double ratio = 1440.0 / 1024.0;
    for (const QString &component : laptop.keys()) {
        const QJsonArray made = laptop.value(component).toObject().value("rect").toArray();
        const QJsonArray shown = virtualBand.value(component).toObject().value("rect").toArray();
        const QString sizes = QStringLiteral("%1: %2 x %3 on 1024, %4 x %5 at 1600 px")
                                  .arg(component)
                                  .arg(made.at(2).toDouble())
                                  .arg(made.at(3).toDouble())
                                  .arg(shown.at(2).toDouble())
                                  .arg(shown.at(3).toDouble());
        QVERIFY2(made.at(2).toDouble() > 1 && made.at(3).toDouble() > 1, qPrintable(sizes));
        QVERIFY2(qAbs(shown.at(2).toDouble() - made.at(2).toDouble() * ratio) <= 1, qPrintable(sizes));
        QVERIFY2(qAbs(shown.at(3).toDouble() - made.at(3).toDouble() * ratio) <= 1, qPrintable(sizes));
    }
}

EDITOR_TEST_MAIN(TestVirtualScreenBrowser)
#include "tst_virtualscreenbrowser.moc"
