/*
 * Publishes a small site in two languages and checks in headless Chromium that its anchors and
 * links lead where they should. The single test adds anchors and linked colour zones, saves,
 * publishes to a local folder, serves that folder with PHP and compares the JSON answer of a page
 * script with what it set up. The order matters: a link to an anchor stores the uid of an anchor
 * made before it, and saving and publishing come after the last zone is added.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The project's work screens and the per-screen records of anchors and zones both come from this
// list, so each item has a place on each screen.
const QStringList SCREENS{"320", "960"};

// Gives the anchor the same height on both screens. The page holds it in its items; the returned
// pointer lets the caller read its uid for a link.
DataWebAnchor *addAnchor(BasePage *page, const QString &label, double vPos)
{
    auto *anchor = new DataWebAnchor;
    anchor->setLabel(label);
    for (const QString &screen : SCREENS)
        anchor->verticalData(ScreenKey(ScreenResponsive(screen)))->setVerticalPos(vPos);
    page->pageData()->items().append(anchor);
    return anchor;
}

// A colour zone of the page at the height, linked to the target.
void addLinkedZone(BasePage *page, int top, int type, EntityLinkBase *target)
{
    auto *zone = new DataItemColor;
    for (const QString &screen : SCREENS) {
        DataResponsiveComp *record = zone->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(200, 40));
        // The position is the centre of the box: with a top of 100 the centre is (110, 120), so
        // the 200 x 40 zone covers 10 to 210 across and 100 to 140 down.
        record->geometry().setPos(QPointF(110, top + 20));
    }
    zone->link().setType(type);
    zone->link().setTarget(target);
    page->pageData()->items().append(zone);
}

} // namespace

// The fixture site (fr and en, screens 320 and 960) with a page "contact"
// holding anchors and links to two of them, and a page "links" linking to
// an anchor of contact, a file, the English page and a script address;
// published to a local folder and loaded in headless Chromium.
class TestAnchorsBrowser : public QObject
{
    Q_OBJECT

private slots:
    void anchorsAndLinksWorkInTheBrowser();
};

void TestAnchorsBrowser::anchorsAndLinksWorkInTheBrowser()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    // Locals are destroyed in reverse order, so the project goes before the temporary folders it
    // works in are removed.
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    QTemporaryDir sources;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), SCREENS);
    Page *contact = nullptr;
    Page *links = nullptr;
    // The first page that is not the home page becomes contact, a later one links. With fewer than
    // two such pages links stays null and the check below stops the test.
    for (Page *page : project->pages()) {
        if (page != project->homePage())
            (contact ? links : contact) = page;
    }
    QVERIFY(contact && links && contact->masterTemplate());
    contact->pageData()->properties().setCustomPageName(QStringLiteral("contact"));
    links->pageData()->properties().setCustomPageName(QStringLiteral("links"));

    // The labels are chosen for the fragments expected below: "Nos Équipes" gives nos_equipes,
    // while "Contact" and "contact!" both come down to contact, so the later one is expected as
    // contact_2.
    DataWebAnchor *teams = addAnchor(contact, QStringLiteral("Nos Équipes"), 900);
    DataWebAnchor *first = addAnchor(contact, QStringLiteral("Contact"), 1600);
    DataWebAnchor *second = addAnchor(contact, QStringLiteral("contact!"), 2300);
    // The lowest anchor makes the page long enough for the others to reach
    // the top of the window.
    addAnchor(contact, QString(), 3600);
    addAnchor(contact->masterTemplate(), QStringLiteral("Haut"), 10);
    // The zones sit at 100 and 200, far above their anchors at 1600 and 2300, so following a link
    // has to scroll the page.
    for (const DataWebAnchor *anchor : {first, second}) {
        auto *target = new EntityRefAnchor;
        target->setAnchorUid(anchor->getUID());
        addLinkedZone(contact, anchor == first ? 100 : 200, LINK_ANCHOR, target);
    }

    auto *toTeams = new EntityRefPage;
    toTeams->setPageUid(contact->uid());
    toTeams->setAnchorUid(teams->getUID());
    toTeams->setOpenNewWindow(false);
    addLinkedZone(links, 100, LINK_PAGE, toTeams);
    // The space and the comma may be written differently in a URL, so the check at the end relies
    // on the .pdf ending alone.
    const QString document = sources.filePath(QStringLiteral("my file,1.pdf"));
    QVERIFY(FileUtils::writeFileContent(document, "%PDF-1.4\n"));
    const ResourceAddedStatus added =
        project->resourcesHandler()->add(RefResourceFileEntry::TYPE_FILE, document, {});
    project->resourcesHandler()->save();
    auto *file = new EntityLinkFile;
    file->file().setUuidRes(added.uid());
    addLinkedZone(links, 200, LINK_FILE, file);
    auto *english = new EntitySwitchLang;
    english->setLang(QStringLiteral("en"));
    addLinkedZone(links, 300, LINK_SWITCH_LANG, english);
    auto *script = new EntityUrl_www;
    // The leading space and the mixed case escape a plain comparison with "javascript:", yet a
    // browser ignores both when it reads the scheme.
    script->setUrl(QStringLiteral(" JavaScript:alert(1)"));
    addLinkedZone(links, 400, LINK_URL, script);
    // The template is saved with the pages because it received an anchor of its own.
    for (BasePage *page : QList<BasePage *>{contact, links, contact->masterTemplate()}) {
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
    }

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());

    PhpServer server(site);
    QVERIFY(server.isStarted());
    // The address already carries the fragment, so the jump made while loading is tested too. The
    // arguments hand the script the links page and the two fragments whose jumps are read below.
    const PageScriptRun page =
        runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("anchors_page.js"),
                      server.url(QStringLiteral("fr/contact.html#nos_equipes")),
                      {server.url(QStringLiteral("fr/links.html")), QStringLiteral("contact"),
                       QStringLiteral("contact_2")});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());
    QVERIFY2(result.value("outside").toArray().isEmpty(), output.constData());
    // A missing value reads as 99, not 0, so an answer without a landing fails instead of passing
    // as a perfect one.
    QVERIFY2(qAbs(result.value("landing").toDouble(99)) <= 1, output.constData());
    const QJsonObject jumps = result.value("jumps").toObject();
    for (const QString fragment : {"contact", "contact_2"})
        QVERIFY2(qAbs(jumps.value(fragment).toDouble(99)) <= 1, output.constData());

    // Links to the same path share one entry and the last one wins, so the size counts distinct
    // paths.
    QMap<QString, QJsonObject> byPath;
    for (const QJsonValue &value : result.value("links").toArray()) {
        const QJsonObject link = value.toObject();
        QVERIFY2(!link.value("href").toString().contains(QLatin1String("alert")), output.constData());
        byPath.insert(link.value("path").toString(), link);
    }
    // A path that is not in the map gives an empty object with an empty href and status 0, so a
    // lost link fails in these checks.
    QVERIFY2(byPath.value("/fr/contact.html").value("href").toString().endsWith("#nos_equipes"),
             output.constData());
    QCOMPARE(byPath.value("/fr/contact.html").value("status").toInt(), 200);
    QCOMPARE(byPath.value("/en/links.html").value("status").toInt(), 200);
    bool fileAnswered = false;
    for (auto it = byPath.cbegin(); it != byPath.cend(); ++it)
        fileAnswered |= it.key().endsWith(QLatin1String(".pdf")) && it.value().value("status").toInt() == 200;
    QVERIFY2(fileAnswered, output.constData());
    // The three paths are the contact page, the English page and the file. A further path, such as
    // one reported for the script address, would break the count.
    QCOMPARE(byPath.size(), 3);
}

APP_TEST_MAIN(TestAnchorsBrowser)
#include "tst_anchorsbrowser.moc"
