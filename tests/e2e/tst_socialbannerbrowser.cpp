#include "AppTestMain.h"
#include "ComponentItems/CookieBanner/CookieBannerSettings.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntityUrl_www.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/Page.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

// The fixture site after the change, published to a local folder and served
// over loopback, its French home page run through social_banner_page.js with
// the arguments (the width, then the options).
PageScriptRun runOnPublishedHome(const std::function<bool(Project *)> &change, const QStringList &arguments)
{
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    PageScriptRun run;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    if (!project || !change(project.get())) {
        run.failure = QStringLiteral("the fixture site could not be prepared");
        return run;
    }
    const QString site = publishLocalSite(project.get());
    if (site.isEmpty()) {
        run.failure = QStringLiteral("the site was not published");
        return run;
    }
    PhpServer server(site);
    if (!server.isStarted()) {
        run.failure = QStringLiteral("the site was not served");
        return run;
    }
    return runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("social_banner_page.js"),
                         server.url(QStringLiteral("fr/index.html")), arguments);
}

void addBarItems(SocialToolbarSettings &bar)
{
    for (int type : {1, 2, 9}) {
        auto *item = new SocialToolbarItemData();
        item->setType(type);
        bar.items().append(item);
    }
}

// The page of the fixture that is not the home page, published as
// "second.html"; null when the fixture has none or it cannot be saved.
Page *secondPage(Project *project)
{
    for (Page *page : project->pages()) {
        if (page == project->homePage())
            continue;
        page->pageData()->properties().setCustomPageName(QStringLiteral("second"));
        QString error;
        if (!page->save(&error)) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
        return page;
    }
    return nullptr;
}

} // namespace

// The social bar and the cookie banner on the home page of the fixture site,
// published to a local folder and loaded in headless Chromium with every
// outside host unresolvable: the tabs sit and slide as placed; the banner
// shows where and how it is set, with its texts as written, its "learn more"
// link opens where it is set to, the banner is gone once dismissed, and the
// page asks nothing of another host.
class TestSocialBannerBrowser : public QObject
{
    Q_OBJECT

private slots:
    void barAndBannerWorkFromTheSitesOwnFiles_data();
    void barAndBannerWorkFromTheSitesOwnFiles();
    void learnMoreOpensWhereItIsSetTo_data();
    void learnMoreOpensWhereItIsSetTo();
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
    const PageScriptRun page = runOnPublishedHome(
        [&](Project *project) {
            ProjectData &data = project->projectData();
            SocialToolbarSettings &bar = data.socialToolbarSettings();
            for (const QString screen : {"320", "960"}) {
                bar.enabledByScreen().setComputedValue(1, screen);
                bar.dispositionByScreen().setComputedValue(SocialToolbarSettings::DISPOSITION_RIGHT, screen);
            }
            addBarItems(bar);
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
            return true;
        },
        {QStringLiteral("1200")});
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

void TestSocialBannerBrowser::learnMoreOpensWhereItIsSetTo_data()
{
    QTest::addColumn<bool>("newWindow");
    QTest::newRow("in the same window") << false;
    QTest::newRow("in a new window") << true;
}

void TestSocialBannerBrowser::learnMoreOpensWhereItIsSetTo()
{
    QFETCH(bool, newWindow);
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    const PageScriptRun page = runOnPublishedHome(
        [newWindow](Project *project) {
            Page *second = secondPage(project);
            if (!second)
                return false;
            auto *target = new EntityRefPage;
            target->setPageUid(second->uid());
            target->setOpenNewWindow(newWindow);
            CookieBannerSettings &banner = project->projectData().cookieBanner();
            banner.setEnabled(true);
            banner.link().setType(LINK_PAGE);
            banner.link().setTarget(target);
            return true;
        },
        {QStringLiteral("1200"), QStringLiteral("follow-link")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject learnMore = page.result.value("learnMore").toObject();
    const QString href = learnMore.value("href").toString();
    QVERIFY2(href.endsWith(QLatin1String("/fr/second.html")), output.constData());
    const QJsonArray otherPages = learnMore.value("otherPages").toArray();
    if (newWindow) {
        QVERIFY2(learnMore.value("pageUrl").toString().endsWith(QLatin1String("/fr/index.html")),
                 output.constData());
        QCOMPARE(otherPages.size(), 1);
        QCOMPARE(otherPages.at(0).toString(), href);
    } else {
        QCOMPARE(learnMore.value("pageUrl").toString(), href);
        QVERIFY2(otherPages.isEmpty(), output.constData());
    }
    // The banner is dismissed as well once back on the home page.
    QVERIFY2(page.result.value("cookie").toString().contains("cookieconsent_status=dismiss"),
             output.constData());
}

APP_TEST_MAIN(TestSocialBannerBrowser)
#include "tst_socialbannerbrowser.moc"
