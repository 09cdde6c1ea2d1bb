#include "ComponentItems/CookieBanner/CookieBannerSettings.h"
#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorTestMain.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntityUrl_www.h"
#include "NextModalDialog.h"
#include "OpenedSiteCopy.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "PublishedHomeScript.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsProject/SocialTools2ProjectSheet.h"
#include "SettingsProject/WorkerDialog/SettingsProjectJob.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

// The fixture site after the change, published to a local folder and served
// over loopback, its French home page run through social_banner_page.js with
// the arguments (the widths, then the options).
PageScriptRun runOnFixtureHome(const std::function<bool(Project *)> &change, const QStringList &arguments)
{
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    if (!project || !change(project.get())) {
        PageScriptRun run;
        run.failure = QStringLiteral("the fixture site could not be prepared");
        return run;
    }
    return runOnPublishedHome(project.get(), QStringLiteral(E2E_NODE_MODULES),
                              QFINDTESTDATA("social_banner_page.js"), arguments);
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

QRectF rectOf(const QJsonValue &value)
{
    const QJsonArray rect = value.toArray();
    return QRectF(rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble());
}

// The height of the window the pages are loaded in.
const int WINDOW_HEIGHT = 900;

// Empty when the bar of the screen (as the page script reports it) stands in
// a row at the bottom of the window, its three links side by side, icons
// only; else what is wrong.
QString bottomRowFault(const QJsonObject &screen)
{
    const QJsonArray links = screen.value("links").toArray();
    if (links.size() != 3)
        return QStringLiteral("%1 links").arg(links.size());
    if (rectOf(screen.value("bar")).bottom() != WINDOW_HEIGHT)
        return QStringLiteral("the bar is not at the bottom of the window");
    const QRectF first = rectOf(links.at(0).toObject().value("rect"));
    for (int i = 0; i < links.size(); ++i) {
        const QRectF link = rectOf(links.at(i).toObject().value("rect"));
        if (link.top() != first.top() || link.bottom() > WINDOW_HEIGHT ||
            (i > 0 && link.left() <= first.left()))
            return QStringLiteral("link %1 is not in the row").arg(i);
        if (links.at(i).toObject().value("label").toBool())
            return QStringLiteral("link %1 shows its label").arg(i);
    }
    return QString();
}

// Empty when the three links of the screen stand as tabs 160 px beyond the
// left edge, one below the other, each as high as its content, labelled;
// else what is wrong.
QString leftTabsFault(const QJsonObject &screen)
{
    const QJsonArray links = screen.value("links").toArray();
    if (links.size() != 3)
        return QStringLiteral("%1 links").arg(links.size());
    for (int i = 0; i < links.size(); ++i) {
        const QRectF link = rectOf(links.at(i).toObject().value("rect"));
        if (link.left() != -160 || link.top() != 160 + 55 * i)
            return QStringLiteral("link %1 is not a left tab").arg(i);
        if (link.height() >= 55)
            return QStringLiteral("link %1 is %2 px high").arg(i).arg(link.height());
        if (!links.at(i).toObject().value("label").toBool())
            return QStringLiteral("link %1 shows no label").arg(i);
    }
    return QString();
}

// A message naming the width, the fault and the script's output.
QByteArray failure(int width, const QString &fault, const QByteArray &output)
{
    return QStringLiteral("at %1 px: %2\n%3").arg(width).arg(fault, QString::fromUtf8(output)).toUtf8();
}

// Places the component with its bottom at the page's bottom on the screen,
// the page being the height given there.
void placeAtPageBottom(BasePage *page, DataItemBase *component, const QString &screen, int pageHeight,
                       const QSize &size)
{
    page->pageData()->pageResponsiveData(ScreenKey(ScreenResponsive(screen)))->setPageHeight(pageHeight);
    DataResponsiveComp *record = component->responsiveComp(ScreenKey(ScreenResponsive(screen)));
    record->geometry().setSize(size);
    record->geometry().setPos(QPointF(size.width() / 2.0 + 10, pageHeight - size.height() / 2.0));
}

} // namespace

// The social bar and the cookie banner on the home page of the fixture site,
// published to a local folder and loaded in headless Chromium with every
// outside host unresolvable: the tabs sit and slide as placed, on every
// screen as that screen places them; the banner shows where and how it is
// set, with its texts as written, its "learn more" link opens where it is
// set to, the banner is gone once dismissed, and the page asks nothing of
// another host.
class TestSocialBannerBrowser : public QObject
{
    Q_OBJECT

private slots:
    void barAndBannerWorkFromTheSitesOwnFiles_data();
    void barAndBannerWorkFromTheSitesOwnFiles();
    void barStandsOnEachScreenAsThatScreenPlacesIt();
    void aBarNeverPlacedCoversNoContent();
    void aBarTurnedOnFromTheDesktopStandsOnThePhoneInItsOwnPlace();
    void theEndOfThePageShowsAboveTheBottomRow();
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
    const PageScriptRun page = runOnFixtureHome(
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

// A phone showing the bar at the bottom, a tablet too, a desktop (and the
// wider screen built from it) at the left edge: on each screen the bar
// stands as that screen places it. Nothing of the narrower screens' bottom
// row reaches the desktop, whose tabs stay 160 px beyond the edge, one below
// the other, as high as their content.
void TestSocialBannerBrowser::barStandsOnEachScreenAsThatScreenPlacesIt()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    const PageScriptRun page = runOnFixtureHome(
        [](Project *project) {
            ProjectData &data = project->projectData();
            data.respScreenSettings().mix().setFormats(
                {QStringLiteral("md"), QStringLiteral("sm"), QStringLiteral("xs")});
            // Accepted as the settings dialog accepts new screens, with the
            // local folder the fixture set.
            InfoProcessingProjectSettings changes;
            changes.screensChanged = true;
            changes.publicationChanged = true;
            QVariantMap job = SettingsProjectJob::jobMap(project, changes);
            SettingsProjectJob::run(job, nullptr);
            if (!job.value(QStringLiteral("success")).toBool())
                return false;
            SocialToolbarSettings &bar = data.socialToolbarSettings();
            // Stored per screen, as the bar's sheet stores it.
            bar.dispositionByScreen().setResponsive(true);
            for (const QString screen : {"320", "768", "960"}) {
                bar.enabledByScreen().setComputedValue(1, screen);
                bar.dispositionByScreen().setComputedValue(screen == QLatin1String("960")
                                                               ? SocialToolbarSettings::DISPOSITION_LEFT
                                                               : SocialToolbarSettings::DISPOSITION_BOTTOM,
                                                           screen);
            }
            addBarItems(bar);
            data.cookieBanner().setEnabled(true);
            return true;
        },
        {QStringLiteral("375,800,1280,1440,1600")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject screens = page.result.value("screens").toObject();
    for (const int width : {375, 800}) {
        const QString fault = bottomRowFault(screens.value(QString::number(width)).toObject());
        QVERIFY2(fault.isEmpty(), failure(width, fault, output).constData());
    }
    for (const int width : {1280, 1440, 1600}) {
        const QString fault = leftTabsFault(screens.value(QString::number(width)).toObject());
        QVERIFY2(fault.isEmpty(), failure(width, fault, output).constData());
    }
}

// A bar shown on every screen and never placed: a row at the bottom of a
// phone, tabs beyond the page's left edge on a desktop; on none does a link
// lie over the page's components, though the phone's page is filled from
// its left edge where tabs would stand.
void TestSocialBannerBrowser::aBarNeverPlacedCoversNoContent()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    const PageScriptRun page = runOnFixtureHome(
        [](Project *project) {
            Page *home = project->homePage();
            auto *first = dynamic_cast<DataItemBase *>(home->pageData()->items().first());
            if (!first)
                return false;
            DataResponsiveComp *phone = first->responsiveComp(ScreenKey(ScreenResponsive("320")));
            phone->geometry().setPos(QPointF(0, 160));
            phone->geometry().setSize(QSize(320, 400));
            QString error;
            if (!home->save(&error))
                return false;
            ProjectData &data = project->projectData();
            SocialToolbarSettings &bar = data.socialToolbarSettings();
            bar.enabledByScreen().setNoRespValue(1);
            addBarItems(bar);
            data.cookieBanner().setEnabled(true);
            data.cookieBanner().setPosition(CookieBannerSettings::POSITION_TOP);
            return true;
        },
        {QStringLiteral("375,400,1280")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject screens = page.result.value("screens").toObject();
    for (const int width : {375, 400, 1280}) {
        const QJsonObject screen = screens.value(QString::number(width)).toObject();
        QVERIFY2(screen.value("covered").toArray().isEmpty(), output.constData());
        const QJsonArray links = screen.value("links").toArray();
        QCOMPARE(links.size(), 3);
        const QRectF first = rectOf(links.at(0).toObject().value("rect"));
        if (width == 1280)
            QVERIFY2(first.left() == -160, output.constData());
        else
            QVERIFY2(first.bottom() == WINDOW_HEIGHT, output.constData());
    }
}

// The bar was turned on in its sheet while the site had its desktop only;
// then a phone came. Published, the phone shows the bar in the phone's own
// place, a row at the bottom of the window, and the desktop its tabs at the
// left edge, as turned on.
void TestSocialBannerBrowser::aBarTurnedOnFromTheDesktopStandsOnThePhoneInItsOwnPlace()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QString error;
    QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, &error), qPrintable(error));
    Project *project = ProjectProxyGlobal::currentProject();
    ProjectPublicationSettings &publication = project->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(local.path());
    // The page script looks at the banner as well.
    project->projectData().cookieBanner().setEnabled(true);
    const QStringList formats = project->projectData().respScreenSettings().mix().formats();
    project->projectData().respScreenSettings().mix().setFormats({QStringLiteral("md")});
    bool turnedOn = false;
    onNextModalDialog<SettingsProjectDialog>([&](SettingsProjectDialog *dialog) {
        auto *sheet = dialog->findChild<SocialTools2ProjectSheet *>();
        if (sheet) {
            dialog->setCurrentSheet(sheet);
            sheet->findChild<QGroupBox *>(QStringLiteral("gb_enable_social_bar"))->setChecked(true);
            turnedOn = true;
        }
        dialog->accept();
    });
    QCOMPARE(SettingsProjectDialog::execOnSheet(nullptr, QString()), int(QDialog::Accepted));
    QVERIFY(turnedOn);
    project->projectData().respScreenSettings().mix().setFormats(formats);

    const PageScriptRun page =
        runOnPublishedHome(project, QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("social_banner_page.js"),
                           {QStringLiteral("375,1280")});
    QVERIFY(ProjectProxyGlobal::instance()->closeProject());
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject screens = page.result.value("screens").toObject();
    QString fault = bottomRowFault(screens.value(QStringLiteral("375")).toObject());
    QVERIFY2(fault.isEmpty(), failure(375, fault, output).constData());
    fault = leftTabsFault(screens.value(QStringLiteral("1280")).toObject());
    QVERIFY2(fault.isEmpty(), failure(1280, fault, output).constData());
}

// A page taller than the window whose last component ends at the page's
// bottom, on the phone and on the desktop (shown enlarged at 1600 px), the
// bar in a row at the bottom of both: scrolled to its end, the page shows
// its last component whole above the bar.
void TestSocialBannerBrowser::theEndOfThePageShowsAboveTheBottomRow()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    const PageScriptRun page = runOnFixtureHome(
        [](Project *project) {
            Page *home = project->homePage();
            auto *last = dynamic_cast<DataItemBase *>(home->pageData()->items().first());
            if (!last)
                return false;
            placeAtPageBottom(home, last, QStringLiteral("320"), 1500, QSize(300, 100));
            placeAtPageBottom(home, last, QStringLiteral("960"), 1500, QSize(600, 200));
            QString error;
            if (!home->save(&error))
                return false;
            SocialToolbarSettings &bar = project->projectData().socialToolbarSettings();
            bar.enabledByScreen().setNoRespValue(1);
            bar.dispositionByScreen().setResponsive(true);
            bar.dispositionByScreen().setComputedValue(SocialToolbarSettings::DISPOSITION_BOTTOM,
                                                       QStringLiteral("960"));
            addBarItems(bar);
            project->projectData().cookieBanner().setEnabled(true);
            return true;
        },
        {QStringLiteral("375,1600")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject screens = page.result.value("screens").toObject();
    for (const int width : {375, 1600}) {
        const QJsonObject screen = screens.value(QString::number(width)).toObject();
        const QString fault = bottomRowFault(screen);
        QVERIFY2(fault.isEmpty(), failure(width, fault, output).constData());
        QVERIFY2(
            screen.value("coveredAtEnd").toArray().isEmpty(),
            failure(width, QStringLiteral("the end of the page lies under the bar"), output).constData());
    }
}

void TestSocialBannerBrowser::learnMoreOpensWhereItIsSetTo_data()
{
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<bool>("noFollow");
    QTest::addColumn<QString>("script");
    const QString script = QStringLiteral("localStorage.setItem('learnMore', 'clicked')");
    QTest::newRow("in the same window") << false << false << "";
    QTest::newRow("in a new window") << true << false << "";
    QTest::newRow("not followed, running a script, in the same window") << false << true << script;
    QTest::newRow("not followed, running a script, in a new window") << true << true << script;
}

// The link opens where it is set to, carries the no-follow mark and runs
// the script set in its advanced settings.
void TestSocialBannerBrowser::learnMoreOpensWhereItIsSetTo()
{
    QFETCH(bool, newWindow);
    QFETCH(bool, noFollow);
    QFETCH(QString, script);
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    const PageScriptRun page = runOnFixtureHome(
        [&](Project *project) {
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
            banner.link().setNoFollow(noFollow);
            banner.link().actionJs().setScript(script);
            return true;
        },
        {QStringLiteral("1200"), QStringLiteral("follow-link")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    QVERIFY2(page.result.value("problems").toArray().isEmpty(), output.constData());
    const QJsonObject learnMore = page.result.value("learnMore").toObject();
    const QString href = learnMore.value("href").toString();
    QVERIFY2(href.endsWith(QLatin1String("/fr/second.html")), output.constData());
    QCOMPARE(learnMore.value("rel").toString(), noFollow ? QStringLiteral("nofollow") : QString());
    QCOMPARE(learnMore.value("storage").toObject().value("learnMore").toString(),
             script.isEmpty() ? QString() : QStringLiteral("clicked"));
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

EDITOR_TEST_MAIN(TestSocialBannerBrowser)
#include "tst_socialbannerbrowser.moc"
