#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "LinkModel/EntityRefPage.h"
#include "LocalPublicationFixture.h"
#include "PageScript.h"
#include "PhpServer.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString FR = QStringLiteral("fr");
const QString EN = QStringLiteral("en");

// An entry labelled in both languages, leading to the page when one is given.
DataItemMenuEntry entry(const QString &french, const QString &english, const Page *page = nullptr)
{
    DataItemMenuEntry entry;
    entry.ensureUuid();
    entry.label().setPlainText(FR, french);
    entry.label().setPlainText(EN, english);
    if (page) {
        auto *target = new EntityRefPage;
        target->setPageUid(page->uid());
        target->setOpenNewWindow(false);
        entry.link().setType(LINK_PAGE);
        entry.link().setTarget(target);
    }
    return entry;
}

void place(DataItemMenu *menu, const QString &screen, const QSize &size, const QPointF &center)
{
    DataResponsiveMenu *record = menu->responsiveMenu(ScreenKey(ScreenResponsive(screen)));
    record->geometry().setSize(size);
    record->geometry().setPos(center);
}

// A new menu as the palette makes it, then given the entries: "Home",
// "Contact", "Services" (leading to its page, with "Web" and "Print", "Print"
// with "Offset") and the site's languages; collapsed behind a red button on
// the right on 320, a centred sticky bar on 960.
DataItemMenu *newMenu(Page *home, Page *contact, Page *services)
{
    auto *menu = new DataItemMenu;
    if (!menu->fromString(QString::fromUtf8(menu->defaultContent(LangKey(FR)))))
        return nullptr;
    DataItemMenuEntry print = entry(QStringLiteral("Print"), QStringLiteral("Printing"));
    print.children().append(entry(QStringLiteral("Offset"), QStringLiteral("Offset printing")));
    DataItemMenuEntry servicesEntry =
        entry(QStringLiteral("Services"), QStringLiteral("Our services"), services);
    servicesEntry.children().append(entry(QStringLiteral("Web"), QStringLiteral("Web sites")));
    servicesEntry.children().append(print);
    DataItemMenuEntry languages;
    languages.ensureUuid();
    languages.setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    menu->entries() = {entry(QStringLiteral("Home"), QStringLiteral("Home page"), home),
                       entry(QStringLiteral("Contact"), QStringLiteral("Contact us"), contact), servicesEntry,
                       languages};
    menu->textStyle().setAlign(int(SimpleTextStyleProperty::Align::Center));
    menu->collapsedMenu().iconColor() = WColorRGBA(QColor(QStringLiteral("#ff0000")));
    menu->collapsedMenu().setIconPosition(HamburgerMenuProperties::ICON_RIGHT);
    menu->sticky().setEnabled(true);
    place(menu, QStringLiteral("320"), QSize(200, 50), QPointF(160, 45));
    menu->responsiveMenu(ScreenKey(ScreenResponsive(QStringLiteral("320"))))
        ->setPresentation(DataResponsiveMenu::PRESENTATION_COLLAPSED);
    place(menu, QStringLiteral("960"), QSize(450, 35), QPointF(480, 150));
    return menu;
}

QStringList texts(const QJsonValue &list)
{
    QStringList result;
    for (const QJsonValue &value : list.toArray())
        result << value.toString();
    return result;
}

} // namespace

// A menu of the master layer on a published site (fr and en, screens 320
// and 960) in headless Chromium through PHP's web server: only the button on
// the small screen, whose panel opens and closes, and the bar on the large
// one, whose lists open on hover and focus; every entry reaches its page, in
// the page's language, and the sticky bar stays at the top when scrolled.
class TestMenuBrowser : public QObject
{
    Q_OBJECT

private slots:
    void publishedMenuInTheBrowser();
};

void TestMenuBrowser::publishedMenuInTheBrowser()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral(E2E_NODE_MODULES) + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    ScopedHome home;
    QTemporaryDir projectDir;
    QTemporaryDir local;
    std::unique_ptr<Project> project =
        openForLocalPublication(QFINDTESTDATA("../data/projects/e2e_site"), projectDir, local.path());
    QVERIFY(project);
    setWorkScreens(project.get(), {"320", "960"});
    Page *contact = nullptr;
    Page *services = nullptr;
    for (Page *page : project->pages()) {
        if (page != project->homePage())
            (contact ? services : contact) = page;
    }
    QVERIFY(contact && services);
    contact->pageData()->properties().setCustomPageName(QStringLiteral("contact"));
    services->pageData()->properties().setCustomPageName(QStringLiteral("services"));
    PageTemplate *master = project->homePage()->masterTemplate();
    QVERIFY(master);
    DataItemMenu *menu = newMenu(project->homePage(), contact, services);
    QVERIFY(menu);
    master->pageData()->items().append(menu);
    // A colour zone low enough to scroll the bar 1000 px out of its place.
    auto *low = new DataItemColor;
    for (const QString &screen : {QStringLiteral("320"), QStringLiteral("960")}) {
        DataResponsiveComp *record = low->responsiveComp(ScreenKey(ScreenResponsive(screen)));
        record->geometry().setSize(QSize(100, 100));
        record->geometry().setPos(QPointF(160, 2500));
    }
    project->homePage()->pageData()->items().append(low);
    for (BasePage *page : QList<BasePage *>{project->homePage(), contact, services, master}) {
        page->setModified();
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
    }

    const QString site = publishLocalSite(project.get());
    QVERIFY(!site.isEmpty());
    PhpServer server(site);
    QVERIFY(server.isStarted());
    const PageScriptRun page = runPageScript(QStringLiteral(E2E_NODE_MODULES), QFINDTESTDATA("menu_page.js"),
                                             server.url(QStringLiteral("fr/index.html")),
                                             {server.url(QStringLiteral("en/index.html"))});
    QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
    const QByteArray &output = page.output;
    const QJsonObject &result = page.result;
    QVERIFY2(result.value("problems").toArray().isEmpty(), output.constData());

    const QJsonObject small = result.value("small").toObject();
    QVERIFY2(small.value("buttonShown").toBool(), output.constData());
    QCOMPARE(small.value("barItemsShown").toInt(-1), 0);
    QCOMPARE(small.value("iconFill").toString(), QStringLiteral("rgb(255, 0, 0)"));
    QCOMPARE(small.value("iconHeight").toDouble(), 40.0);
    // A 50 px icon box at the right edge, drawn at 0.8 of its size about its centre.
    QVERIFY2(qAbs(small.value("iconRightGap").toDouble(99) - 5) <= 1, output.constData());
    QCOMPARE(small.value("expandedOpen").toString(), QStringLiteral("true"));
    QCOMPARE(small.value("panelFontSize").toString(), QStringLiteral("20px"));
    QCOMPARE(texts(small.value("panelEntries")),
             QStringList({"Home", "Contact", "Services", "French", "English"}));
    QCOMPARE(texts(small.value("afterFirstTap")), QStringList({"Web", "Print"}));
    QCOMPARE(small.value("secondTap").toString(), QStringLiteral("/fr/services.html 200"));
    QVERIFY2(small.value("closedByEscape").toBool(), output.constData());
    QCOMPARE(small.value("expandedClosed").toString(), QStringLiteral("false"));

    const QJsonObject large = result.value("large").toObject();
    QVERIFY2(!large.value("buttonShown").toBool(), output.constData());
    QCOMPARE(large.value("barFontSize").toString(), QStringLiteral("12px"));
    // The bar's list has its own style attribute, which the browser applies.
    const QStringList barClasses = texts(large.value("barClasses"));
    QCOMPARE(barClasses.size(), 2);
    QVERIFY2(barClasses.contains(QStringLiteral("trvo-menu-frame-main")), output.constData());
    QCOMPARE(large.value("barJustify").toString(), QStringLiteral("right"));
    for (const QString way : {"hover", "focus"}) {
        const QJsonObject list = large.value(way).toObject();
        QVERIFY2(list.value("shown").toBool(),
                 qPrintable(way + QStringLiteral(": ") + QString::fromUtf8(output)));
        QVERIFY2(list.value("width").toDouble() >= 200, output.constData());
        QCOMPARE(list.value("shadow").toString(), QStringLiteral("rgba(0, 0, 0, 0.1) 10px 10px 5px 0px"));
    }
    QCOMPARE(large.value("services").toString(), QStringLiteral("/fr/services.html 200"));
    QCOMPARE(large.value("contact").toString(), QStringLiteral("/fr/contact.html 200"));
    QCOMPARE(large.value("english").toString(), QStringLiteral("/en/index.html 200"));
    QCOMPARE(texts(large.value("englishEntries")),
             QStringList({"Home page", "Contact us", "Our services", "French", "English"}));
    QCOMPARE(large.value("scrolled").toDouble(), 1000.0);
    QCOMPARE(large.value("stickyTop").toDouble(99), 0.0);
}

APP_TEST_MAIN(TestMenuBrowser)
#include "tst_menubrowser.moc"
