#include "AppTestMain.h"
#include "ComponentItems/CookieBanner/CookieBannerSettings.h"
#include "LinkModel/EntityUrl_www.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"

#include <QJsonArray>
#include <QJsonObject>

// The social bar at the right edge and the cookie banner on the home page of
// the fixture site, published to a local folder and loaded in headless
// Chromium with every outside host unresolvable: the tabs sit and slide as
// placed, the banner shows where and how it is set, with its texts as
// written, is gone once dismissed, and the page asks nothing of another host.
class TestSocialBannerBrowser : public QObject
{
    Q_OBJECT

private slots:
    void barAndBannerWorkFromTheSitesOwnFiles_data();
    void barAndBannerWorkFromTheSitesOwnFiles();
};

void TestSocialBannerBrowser::barAndBannerWorkFromTheSitesOwnFiles_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<bool>("pushesDown");
    QTest::newRow("on top, classic, a link holding a quote")
        << 2 << 2 << "https://example.org/a\"b" << QStringList{"cc-top", "cc-theme-classic"} << false;
    QTest::newRow("on top pushing the page down, no link")
        << 3 << 1 << "" << QStringList{"cc-top", "cc-static", "cc-theme-block"} << true;
    QTest::newRow("floating left, edgeless")
        << 4 << 3 << "" << QStringList{"cc-floating", "cc-left", "cc-theme-edgeless"} << false;
    QTest::newRow("floating right") << 5 << 1 << "" << QStringList{"cc-floating", "cc-right"} << false;
}

void TestSocialBannerBrowser::barAndBannerWorkFromTheSitesOwnFiles()
{
    QFETCH(int, position);
    QFETCH(int, layout);
    QFETCH(QString, link);
    QFETCH(QStringList, classes);
    QFETCH(bool, pushesDown);
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    ProjectData &data = project->projectData();
    SocialToolbarSettings &bar = data.socialToolbarSettings();
    for (const QString screen : {"320", "960"}) {
        bar.enabledByScreen().setComputedValue(1, screen);
        bar.dispositionByScreen().setComputedValue(SocialToolbarSettings::DISPOSITION_RIGHT, screen);
    }
    for (int type : {1, 2, 9}) {
        auto *item = new SocialToolbarItemData();
        item->setType(type);
        bar.items().append(item);
    }
    CookieBannerSettings &banner = data.cookieBanner();
    banner.setEnabled(true);
    banner.setPosition(position);
    banner.setLayout(layout);
    if (!link.isEmpty()) {
        auto *url = new EntityUrl_www();
        url->setUrl(link);
        banner.link().setType(LINK_URL);
        banner.link().setTarget(url);
    }
    data.localizedMessages().labelMainWarning().setPlainText("fr", "\"</script><b>x");
    data.localizedMessages().labelReadMore().setPlainText("fr", "En savoir plus");

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("social_banner_page.js"),
                      server.url(QStringLiteral("fr/index.html")), {QStringLiteral("1200")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), output.constData());

    const QJsonArray links = result.value("links").toArray();
    const QJsonArray hovered = result.value("hovered").toArray();
    QCOMPARE(links.size(), 3);
    QCOMPARE(hovered.size(), 3);
    const QStringList tops{"160px", "215px", "270px"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(links.at(i).toObject().value("right").toString(), QStringLiteral("-160px"));
        QCOMPARE(links.at(i).toObject().value("top").toString(), tops.at(i));
        QCOMPARE(hovered.at(i).toObject().value("right").toString(), QStringLiteral("0px"));
    }

    const QJsonObject shown = result.value("banner").toObject();
    const QStringList bannerClasses = shown.value("classes").toString().split(' ', Qt::SkipEmptyParts);
    for (const QString &expected : classes)
        QVERIFY2(bannerClasses.contains(expected), output.constData());
    // The message holds the link, when there is one, after a blank.
    const QString message = QStringLiteral("\"</script><b>x");
    if (link.isEmpty()) {
        QCOMPARE(shown.value("message").toString(), message);
        QVERIFY2(shown.value("link").isNull(), output.constData());
    } else {
        QCOMPARE(shown.value("message").toString(), message + QStringLiteral(" En savoir plus"));
        QCOMPARE(shown.value("link").toString(), QStringLiteral("En savoir plus"));
        QCOMPARE(shown.value("href").toString(), link);
    }
    const double pageTop = shown.value("pageTop").toDouble();
    QVERIFY2(pushesDown ? pageTop >= shown.value("bannerHeight").toDouble() - 1 : pageTop < 1,
             output.constData());

    QVERIFY2(result.value("cookie").toString().contains("cookieconsent_status=dismiss"), output.constData());
    QVERIFY2(!result.value("shownAfterReload").toBool(), output.constData());
}

APP_TEST_MAIN(TestSocialBannerBrowser)
#include "tst_socialbannerbrowser.moc"
