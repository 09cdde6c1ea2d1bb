#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A stand-in storefront: an element that its script makes 2500 pixels tall.
const QString FAKE_STORE =
    QStringLiteral("<div id=\"fake-store\"></div>"
                   "<script>document.getElementById('fake-store').style.height = '2500px';</script>");

} // namespace

// An online shop holding a stand-in storefront, on the home page of the
// two-language fixture site, published to a local folder and loaded in
// headless Chromium: the page block grows to hold the store, the clean
// addresses through the .htaccess get the language folder's base address,
// and the page makes no error and no request off the loopback address.
class TestShopBrowser : public QObject
{
    Q_OBJECT

private slots:
    void theStoreStaysInsideThePage_data();
    void theStoreStaysInsideThePage();
};

void TestShopBrowser::theStoreStaysInsideThePage_data()
{
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<QString>("baseUrl");
    QTest::newRow("no clean addresses") << 0 << QString();
    QTest::newRow("query-based clean addresses") << 1 << QString();
    QTest::newRow("clean addresses through the .htaccess") << 2 << QStringLiteral("/en/store");
}

void TestShopBrowser::theStoreStaysInsideThePage()
{
    QFETCH(int, cleaning);
    QFETCH(QString, baseUrl);
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"960"});
    auto *shop = new DataItemEcwid;
    shop->verticalData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->setVerticalPos(200);
    shop->htmlCode().setCode(QString(), FAKE_STORE);
    shop->setUrlCleaning(cleaning);
    project->homePage()->pageData()->items().append(shop);
    project->homePage()->setModified();
    QString error;
    QVERIFY2(project->homePage()->save(&error), qPrintable(error));

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());

    PhpServer server(site);
    QVERIFY(server.isStarted());
    const QDir folder(QDir(site).filePath(QStringLiteral("en")));
    const QStringList pages = folder.entryList({"index.html", "index.php"}, QDir::Files);
    QVERIFY2(pages.size() == 1, qPrintable(pages.join(',')));
    const PageScriptRun page = runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("shop_page.js"),
                                             server.url(QStringLiteral("en/") + pages.first()), {});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QJsonObject &result = page.result;
    const QByteArray &output = page.output;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("baseUrl").toString() == baseUrl, output.constData());
    const double storeBottom = result.value("storeBottom").toDouble();
    QVERIFY2(storeBottom >= 2700, output.constData());
    QVERIFY2(result.value("blockBottom").toDouble() >= storeBottom, output.constData());
}

APP_TEST_MAIN(TestShopBrowser)
#include "tst_shopbrowser.moc"
