/*
 * Drives one zone from project to browser twice, with debug mode off and then on. Each run sets
 * the code and the debug flag, saves the home page and publishes the site, in that order, then
 * serves the published folder over a PHP server. A page script loads each language's index page
 * and hands back a JSON result, on which the checks rest.
 */
#include "../generation/MediaSite.h"
#include "AppTestMain.h"
#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/ProjectDebugSettings.h"

#include <QJsonArray>
#include <QJsonObject>

// An HTML code zone holding markup and a script that use the language
// placeholder, on the home page of the two-language fixture site, published
// to a local folder and loaded in headless Chromium: the code runs in the
// page of each language with that language's code, and debug mode replaces
// it with its notice.
class TestCodeZoneBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by its "_data" suffix and runs the test once for each row.
    void codeRunsInThePageOfItsLanguage_data();
    void codeRunsInThePageOfItsLanguage();
};

void TestCodeZoneBrowser::codeRunsInThePageOfItsLanguage_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("the code runs") << false;
    QTest::newRow("debug mode: the notice instead, nothing runs") << true;
}

void TestCodeZoneBrowser::codeRunsInThePageOfItsLanguage()
{
    QFETCH(bool, debug);
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    // Declared before the project, the home and both folders are destroyed after it, so they
    // outlast its use of them.
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960"});
    auto *zone = placeComponent<DataItemHtml>(project.get(), {{"960", QRect(10, 100, 300, 100)}});
    zone->htmlCode().setCode(
        QString(), QStringLiteral("<p id=\"z\">{{lang}}</p><script>document.title='ran-{{lang}}'</script>"));
    project->projectData().debugSettings().setEnabled(debug);
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());

    PhpServer server(site);
    QVERIFY(server.isStarted());
    for (const QString lang : {"fr", "en"}) {
        const QDir folder(QDir(site).filePath(lang));
        const QStringList pages = folder.entryList({"index.html", "index.php"}, QDir::Files);
        // Either extension will do, but exactly one index must exist: none or both fails here,
        // before first() is called.
        QVERIFY2(pages.size() == 1, qPrintable(pages.join(',')));
        const PageScriptRun page =
            runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("code_zone_page.js"),
                          server.url(lang + QLatin1Char('/') + pages.first()), {});
        // Checked ahead of the result, so a script that failed to run is reported as such.
        QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
        const QJsonObject &result = page.result;
        const QByteArray &output = page.output;
        QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
        const QString title = result.value("title").toString();
        if (debug) {
            // The prefix alone is tested, so a script that ran with its placeholder left
            // unreplaced would fail too.
            QVERIFY2(!title.startsWith(QLatin1String("ran-")), output.constData());
            // A missing key gives an undefined value, for which isNull() is false: the script must
            // report "z" as an explicit null.
            QVERIFY2(result.value("z").isNull(), output.constData());
            QVERIFY2(result.value("blocks").toArray().contains(ProjectDebugSettings::activeMessage()),
                     output.constData());
        } else {
            // For "fr" the title must be "ran-fr", which proves both that the script ran and that
            // the placeholder inside it was replaced; "z" checks the markup separately.
            QVERIFY2(title == QLatin1String("ran-") + lang, output.constData());
            QVERIFY2(result.value("z").toString() == lang, output.constData());
        }
    }
}

APP_TEST_MAIN(TestCodeZoneBrowser)
#include "tst_codezonebrowser.moc"
