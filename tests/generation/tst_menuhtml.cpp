/*
 * These tests compare the HTML and CSS written for a menu with exact text. Most of them build a
 * menu on the stack and generate it alone through write() or ImageSite::Generation, in French and
 * on the page named "links". The last one gives a complete menu to that page, runs the page's
 * component pass and compares the result with golden files. Small helpers build the entries,
 * including nested ones, page links and the language entry.
 */
#include "AppTestMain.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ImageSite.h"
#include "LinkModel/EntityRefPage.h"
#include "WebSynchronization/GenerationPage/PageGenerationObject.h"

#include <QXmlStreamReader>

namespace {

const QString FR = QStringLiteral("fr");

// The fixture site (French and English) with its page named "contact"; the
// menus are written on its other page, named "links".
class MenuSite : public ImageSite
{
public:
    // Both screens are needed: the tests show the menu as a button on "320" and as a bar on "960".
    MenuSite() : ImageSite({"320", "960"})
    {
        for (Page *page : project->pages()) {
            // The first page that is not the home page becomes contact and a later one becomes
            // other. Both are dereferenced right after the loop, so the project needs at least two
            // pages besides its home page.
            if (page == project->homePage())
                continue;
            (contact ? other : contact) = page;
        }
        contact->pageData()->properties().setCustomPageName(QStringLiteral("contact"));
        other->pageData()->properties().setCustomPageName(QStringLiteral("links"));
    }

    // The menu's HTML as written on page "links" in French, and the page's style sheet.
    struct Output
    {
        QString html;
        QString css;
    };
    // The page "links" holding the menu alone, written in French by the pass
    // that collects a page's components, and the page's style sheet.
    Output generatePage(DataItemMenu *menu)
    {
        // The page is emptied first so that the result holds the menu and nothing else.
        SmartList<DataSerializableItem> &items = other->pageData()->items();
        while (!items.isEmpty())
            items.removeAt(0);
        // The page's list receives the raw pointer, and writtenPage does not delete the menu
        // afterwards.
        items.append(menu);
        // The component context below keeps working with the address of this object, so it is
        // declared first and destroyed last. The project is set before the screen list is built
        // from it.
        SynchronizationProjectContext sync;
        sync.setGenerationType(Project::GENERATION_LOCAL);
        sync.setProject(project.get());
        sync.screenList().build(project.get());
        const GenerationPageLangContext french(project->langSettings(), FR);
        ComponentGenerationContext components(&sync, other, french);
        PageGenerationObject::writeComponents(&components, other);
        // Both texts are read after writeComponents, which is the step that fills them.
        return {components.componentsHtml(), components.css().cssText(&sync)};
    }
    // Generates the menu without adding it to the page's items, so a menu on the stack will do.
    // The page is still passed along, because language entries link to the page they are written
    // on.
    Output generate(DataItemMenu &menu, int generationType = Project::GENERATION_LOCAL)
    {
        ImageSite::Generation generation(project.get(), generationType, FR, other);
        menu.generateHtml(&generation.item());
        return {generation.item().html(),
                generation.components().css().cssText(generation.item().syncContext())};
    }
    // For the tests that compare only the markup.
    QString write(DataItemMenu &menu, int generationType = Project::GENERATION_LOCAL)
    {
        return generate(menu, generationType).html;
    }

    // These point at pages found through the project and are not deleted here, so they are valid
    // only while the site exists.
    Page *contact = nullptr;
    Page *other = nullptr;
};

// Makes an entry with a uuid and a label in French only, the language all these tests generate.
DataItemMenuEntry entry(const QString &label)
{
    DataItemMenuEntry entry;
    entry.ensureUuid();
    entry.label().setPlainText(FR, label);
    return entry;
}

// Gives the entry a link to the page that opens in the same window. The target is created with new
// and handed to the link, and is not deleted here.
void linkToPage(DataItemMenuEntry &entry, const Page *page)
{
    auto *target = new EntityRefPage;
    target->setPageUid(page->uid());
    target->setOpenNewWindow(false);
    entry.link().setType(LINK_PAGE);
    entry.link().setTarget(target);
}

DataItemMenuEntry languages()
{
    // The label is there to be searched for: languageEntries checks that "ignored" does not show
    // up in the output.
    DataItemMenuEntry languages = entry(QStringLiteral("ignored"));
    languages.setEntryType(DataItemMenuEntry::ENTRY_LANGUAGES);
    return languages;
}

// "Services" with children "Web" and "Print", "Print" with child "Offset".
DataItemMenuEntry services()
{
    // Built from the inside out: "Print" gets its child before it is itself appended to
    // "Services". This gives three levels, enough to tell a top-level parent from a nested one.
    DataItemMenuEntry print = entry(QStringLiteral("Print"));
    print.children().append(entry(QStringLiteral("Offset")));
    DataItemMenuEntry services = entry(QStringLiteral("Services"));
    services.children().append(entry(QStringLiteral("Web")));
    services.children().append(print);
    return services;
}

// The golden text of tests/data/menu.
QString golden(const QString &name)
{
    // Decoded as UTF-8 to match how writtenPage saves its own output. A name such as
    // "menu_palette.html" is looked up in ../data/menu.
    return QString::fromUtf8(fileContent(QFINDTESTDATA("../data/menu/" + name)));
}

// A new menu as the palette makes it, then given its entries: "Contact"
// (to the page), "Services" (with its nested lists) and the languages.
DataItemMenu *fullMenu(const MenuSite &site)
{
    auto *menu = new DataItemMenu;
    // Reading the default content comes first, so that the entries and sizes set below are applied
    // on top of it and not replaced by it.
    menu->fromString(QString::fromUtf8(menu->defaultContent(LangKey(FR))));
    DataItemMenuEntry contact = entry(QStringLiteral("Contact"));
    linkToPage(contact, site.contact);
    // Replaces the whole list, so whatever entries the default content brought are gone.
    menu->entries() = {contact, services(), languages()};
    DataResponsiveMenu *small = menu->responsiveMenu(ScreenKey(ScreenResponsive(QStringLiteral("320"))));
    // Only the small screen is switched to the button. The large one keeps the presentation it
    // already has and gets just a size and position.
    small->setPresentation(DataResponsiveMenu::PRESENTATION_COLLAPSED);
    small->geometry().setSize(QSize(200, 50));
    small->geometry().setPos(QPointF(160, 40));
    DataResponsiveMenu *large = menu->responsiveMenu(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
    large->geometry().setSize(QSize(450, 35));
    large->geometry().setPos(QPointF(480, 40));
    return menu;
}

} // namespace

// The HTML of a menu in a generated page: the wrapper, the small-screen
// button, the bar and its lists.
class TestMenuHtml : public QObject
{
    Q_OBJECT

private slots:
    void wrapperButtonAndBar();
    void linkEntriesAndLists();
    void aParentWithALinkKeepsIt();
    void labelsAreEscaped();
    void languageEntries_data();
    void languageEntries();
    void stickyAttributes_data();
    void stickyAttributes();
    void collapsedAndHorizontalScreens();
    void writtenPage_data();
    void writtenPage();
};

// A menu with no entries still writes its wrapper, the button and an empty bar.
void TestMenuHtml::wrapperButtonAndBar()
{
    MenuSite site;
    QVERIFY(site.other);
    DataItemMenu menu;
    const QString html = site.write(menu);
    QVERIFY2(html.contains(QStringLiteral(
                 "<div class='inner-box'></div>"
                 "<div class=\"trvo-menunid1 trvo-menu-wrapper\" data-menu-unid=\"trvo-menunid1\">\n"
                 "<div class=\" trvo-menu-bt-hamburger\" >\n")),
             qPrintable(html));
    // The icon is placed inline in the page, where an XML declaration does not belong; the svg
    // element itself has to be there.
    QVERIFY(!html.contains(QStringLiteral("<?xml")));
    QVERIFY(html.contains(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"")));
    QVERIFY(html.contains(QStringLiteral(
        "</div>\n<div class=\"trvo-menu\" role=\"navigation\" aria-label=\"Main menu\"  >\n")));
    // The list closes directly after its opening tag, as there are no entries.
    QVERIFY(html.contains(QStringLiteral("role=\"menubar\">\n</ul>\n</div>\n</div>\n")));

    // The bar's list: its inline style is an attribute of its own, not class names.
    const int start = html.indexOf(QStringLiteral("<ul "));
    const int end = html.indexOf(QLatin1Char('\n'), start);
    // Stops here if the list or its line end was not found, before the positions are used to cut
    // the text.
    QVERIFY2(start >= 0 && end > start, qPrintable(html));
    // The opening tag alone is not well-formed XML, so a closing tag is added before an XML reader
    // takes the attributes apart.
    QXmlStreamReader list(html.mid(start, end - start) + QStringLiteral("</ul>"));
    QVERIFY(list.readNextStartElement());
    QCOMPARE(list.name().toString(), QStringLiteral("ul"));
    const QXmlStreamAttributes attributes = list.attributes();
    // The exact count also catches an attribute that was split or added by a misplaced quote.
    QCOMPARE(attributes.size(), 3);
    QCOMPARE(attributes.value(QStringLiteral("class")).toString(),
             QStringLiteral("trvo-menunid1 trvo-menu-frame-main"));
    QCOMPARE(attributes.value(QStringLiteral("style")).toString(),
             QStringLiteral("display:flex;justify-content:right;"));
    QCOMPARE(attributes.value(QStringLiteral("role")).toString(), QStringLiteral("menubar"));
    // Reads on to the closing tag, so that the error check covers the whole fragment and not just
    // its start.
    list.skipCurrentElement();
    QVERIFY2(!list.hasError(), qPrintable(list.errorString()));
}

void TestMenuHtml::linkEntriesAndLists()
{
    MenuSite site;
    QVERIFY(site.contact);
    DataItemMenu menu;
    DataItemMenuEntry contact = entry(QStringLiteral("Contact"));
    linkToPage(contact, site.contact);
    DataItemMenuEntry other = entry(QStringLiteral("Other kind"));
    // An entry of type 3 is expected to write nothing, not even an empty list item.
    other.setEntryType(3);
    menu.entries() = {contact, services(), other};
    const QString html = site.write(menu);
    // Only the top-level parent "Services" carries the arrow span; "Print" has children too but
    // sits in a nested list and has none. Neither parent has an href, since neither has a link.
    // The last line closes the bar right after "Services", which leaves no room for the third
    // entry.
    const QString expected = QStringLiteral(
        "<li role=\"presentation\" >\n"
        "<a class=\"trvo-menu-item \" role=\"menuitem\" href=\"../fr/contact.html\"  >Contact</a>\n"
        "</li>\n"
        "<li role=\"presentation\" >\n"
        "<a class=\"trvo-menu-item trvoMenuPopupItem  \" role=\"menuitem\" aria-haspopup=\"true\">"
        "Services<span>&nbsp;&#9662;</span></a>\n"
        "<ul class=\"trvo-menunid1 trvo-menu-frame\" role=\"menu\" >\n"
        "<li role=\"presentation\" >\n<a class=\"trvo-menu-item \" role=\"menuitem\"  >Web</a>\n</li>\n"
        "<li role=\"presentation\" >\n"
        "<a class=\"trvo-menu-item trvoMenuPopupItem  \" role=\"menuitem\" aria-haspopup=\"true\">Print</a>\n"
        "<ul class=\"trvo-menunid1 trvo-menu-frame\" role=\"menu\" >\n"
        "<li role=\"presentation\" >\n<a class=\"trvo-menu-item \" role=\"menuitem\"  >Offset</a>\n</li>\n"
        "</ul>\n</li>\n"
        "</ul>\n</li>\n"
        "</ul>\n");
    // Starting the match at the bar's opening tag makes "Contact" the very first item.
    QVERIFY2(html.contains(QStringLiteral("role=\"menubar\">\n") + expected), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("Other kind")));
}

// With a link, the parent keeps its popup class and arrow and gains the trvoLink class and an
// href. The same entry without a link is covered by linkEntriesAndLists.
void TestMenuHtml::aParentWithALinkKeepsIt()
{
    MenuSite site;
    QVERIFY(site.contact);
    DataItemMenu menu;
    DataItemMenuEntry parent = services();
    linkToPage(parent, site.contact);
    menu.entries() = {parent};
    const QString html = site.write(menu);
    QVERIFY2(html.contains(
                 QStringLiteral("<a class=\"trvo-menu-item trvoMenuPopupItem  trvoLink\" role=\"menuitem\" "
                                "aria-haspopup=\"true\" "
                                "href=\"../fr/contact.html\" >Services<span>&nbsp;&#9662;</span></a>\n")),
             qPrintable(html));
}

void TestMenuHtml::labelsAreEscaped()
{
    MenuSite site;
    DataItemMenu menu;
    menu.entries() = {entry(QStringLiteral("<b>A&B</b>"))};
    const QString html = site.write(menu);
    // The ampersand has to be escaped as well as the brackets, and each just once: a second pass
    // would turn &lt; into &amp;lt;.
    QVERIFY2(html.contains(QStringLiteral(">&lt;b&gt;A&amp;B&lt;/b&gt;</a>")), qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
}

void TestMenuHtml::languageEntries_data()
{
    // One expected address per written item, in the order of the site's languages.
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<int>("generationType");
    QTest::addColumn<QStringList>("hrefs");
    QTest::newRow("each language leads to the same page in it")
        << true << int(Project::GENERATION_LOCAL) << QStringList{"../fr/links.html", "../en/links.html"};
    QTest::newRow("a monolingual site has one entry that leads nowhere")
        << false << int(Project::GENERATION_LOCAL) << QStringList{"javascript:void(0)"};
    // Both languages are still listed with generation type 4, but neither leads to a page.
    QTest::newRow("the editor's view never navigates")
        << true << 4 << QStringList{"javascript:void(0)", "javascript:void(0)"};
}

void TestMenuHtml::languageEntries()
{
    QFETCH(bool, multilingual);
    QFETCH(int, generationType);
    QFETCH(QStringList, hrefs);
    MenuSite site;
    QVERIFY(site.other);
    site.project->langSettings().setMultilangEnabled(multilingual);
    DataItemMenu menu;
    // A single entry of the languages type expands into one item per language.
    menu.entries() = {languages()};
    const QString html = site.write(menu, generationType);
    QStringList written;
    const QString start = QStringLiteral("<a class=\"trvo-menu-item \" role=\"menuitem\" href=\"");
    // Collects the address of each item by finding the fixed start of its link and reading up to
    // the next quote. With two languages the list becomes "../fr/links.html" and
    // "../en/links.html". The search then resumes one character further on, so the same link is
    // not found twice.
    for (int at = html.indexOf(start); at >= 0; at = html.indexOf(start, at + 1)) {
        const int from = at + start.size();
        written << html.mid(from, html.indexOf(QLatin1Char('"'), from) - from);
    }
    // Comparing whole lists checks the number of items and their order as well as the addresses.
    QCOMPARE(written, hrefs);
    QVERIFY(!html.contains(QStringLiteral("ignored")));
}

void TestMenuHtml::stickyAttributes_data()
{
    QTest::addColumn<bool>("barSticky");
    QTest::addColumn<bool>("barLarge");
    QTest::addColumn<bool>("buttonSticky");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("bar");
    // The bar and the button are expected to write the same background attribute, so the rows
    // share it.
    const QString bg = QStringLiteral(" data-sticky-bg=\"rgba(160,160,164,0.8)\" ");
    // The bar mentions its large setting only when it is on: the next row has no data-sticky-large
    // at all. The button, in the last row, writes it as false.
    QTest::newRow("a large sticky bar")
        << true << true << false << QString() << " data-sticky=true " + bg + " data-sticky-large=true ";
    QTest::newRow("a sticky bar") << true << false << false << QString() << " data-sticky=true " + bg;
    QTest::newRow("only the button is sticky")
        << false << false << true
        << " data-sticky=true  data-sticky-text-icon=\"rgba(255,0,0,1)\" " + bg + " data-sticky-large=false "
        << QString();
}

void TestMenuHtml::stickyAttributes()
{
    QFETCH(bool, barSticky);
    QFETCH(bool, barLarge);
    QFETCH(bool, buttonSticky);
    QFETCH(QString, button);
    QFETCH(QString, bar);
    MenuSite site;
    DataItemMenu menu;
    menu.sticky().setEnabled(barSticky);
    menu.sticky().setLarge(barLarge);
    menu.collapsedMenu().sticky().setEnabled(buttonSticky);
    // The red icon is set for every row but appears as rgba(255,0,0,1) only where the button is
    // sticky.
    menu.collapsedMenu().iconColor() = WColorRGBA(Qt::red);
    const QString html = site.write(menu);
    // The expected attributes fill the gap before the closing bracket. An empty text therefore
    // demands a tag with no sticky attributes, not merely one that lacks the listed values.
    QVERIFY2(html.contains(QStringLiteral("<div class=\" trvo-menu-bt-hamburger\" %1>\n").arg(button)),
             qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral(
                               "<div class=\"trvo-menu\" role=\"navigation\" aria-label=\"Main menu\"  %1>\n")
                               .arg(bar)),
             qPrintable(html));
}

// A new menu as the palette makes it, collapsed on the small screen (red
// icon on the right) and a centred bar on the large one.
void TestMenuHtml::collapsedAndHorizontalScreens()
{
    MenuSite site;
    QVERIFY(site.other);
    DataItemMenu menu;
    // Loads the default content before anything is changed, so the alignment, icon and sizes below
    // are applied on top of it.
    QVERIFY(menu.fromString(QString::fromUtf8(menu.defaultContent(LangKey(FR)))));
    menu.textStyle().setAlign(int(SimpleTextStyleProperty::Align::Center));
    menu.collapsedMenu().iconColor() = WColorRGBA(Qt::red);
    menu.collapsedMenu().setIconPosition(HamburgerMenuProperties::ICON_RIGHT);
    DataResponsiveMenu *small = menu.responsiveMenu(ScreenKey(ScreenResponsive(QStringLiteral("320"))));
    small->setPresentation(DataResponsiveMenu::PRESENTATION_COLLAPSED);
    small->geometry().setSize(QSize(200, 50));
    menu.responsiveMenu(ScreenKey(ScreenResponsive(QStringLiteral("960"))))
        ->geometry()
        .setSize(QSize(450, 35));

    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, FR, site.other);
    menu.generateHtml(&generation.item());
    CssRuleMaps &css = generation.components().css();
    // Returns the declarations of the first block for a selector on one screen. It reads through a
    // reference into the generation, so it has to be called after generateHtml and while the
    // generation exists.
    const auto rule = [&css](const QString &selector, const QString &screen) {
        return css.screenRules().value(selector).value(ScreenResponsive(screen)).block(0)->declarations();
    };

    // When collapsed, the menu's own box drops its background, gradient and border, so that only
    // the button is seen.
    const QString ownSmall = generation.screenCss(QStringLiteral("320"));
    QVERIFY2(ownSmall.contains(QStringLiteral("background-color:transparent")), qPrintable(ownSmall));
    QVERIFY(ownSmall.contains(QStringLiteral("background:none")));
    QVERIFY(ownSmall.contains(QStringLiteral("border:none;")));
    QVERIFY(!ownSmall.contains(QStringLiteral("gradient")));
    QCOMPARE(generation.screenCss(QStringLiteral("320"), QStringLiteral(".inner-box")),
             QStringLiteral("border:none;"));
    // Both the bar and the button are in the markup, and CSS decides which one is shown. On "320"
    // the bar is hidden and the button displayed; on "960" it is the other way round.
    QCOMPARE(rule(QStringLiteral(".trvo-menunid1 .trvo-menu"), QStringLiteral("320")),
             QStringLiteral("display:none;"));
    QCOMPARE(rule(QStringLiteral(".trvo-menunid1 .trvo-menu-bt-hamburger"), QStringLiteral("320")),
             QStringLiteral("display:flex;justify-content:flex-end;"));
    // The icon is square, with sides equal to the 50 set as the menu's height on this screen and
    // not to its width of 200.
    QCOMPARE(rule(QStringLiteral(".trvo-menunid1 .trvo-menu-bt-hamburger svg"), QStringLiteral("320")),
             QStringLiteral("height:50px;transform:scale(0.8);width:50px;"));
    QCOMPARE(rule(QStringLiteral(".trvo-menunid1.trvoBgMenu"), QStringLiteral("320")),
             QStringLiteral("font-size:20px;"));

    const QString ownLarge = generation.screenCss(QStringLiteral("960"));
    QVERIFY2(ownLarge.contains(QStringLiteral("gradient")), qPrintable(ownLarge));
    // The centred text alignment shows up as justify-content on the bar.
    QCOMPARE(rule(QStringLiteral(".trvo-menunid1 .trvo-menu"), QStringLiteral("960")),
             QStringLiteral("display:flex;font-size:12px;justify-content:center;"));
    // The button is hidden here, but its flex-end, which follows from the icon being on the right,
    // is still written.
    QCOMPARE(rule(QStringLiteral(".trvo-menunid1 .trvo-menu-bt-hamburger"), QStringLiteral("960")),
             QStringLiteral("display:none;justify-content:flex-end;"));
    // Checks selected declarations of the nested lists, so others may appear in the rule without
    // failing the test.
    const QString frame = rule(QStringLiteral(".trvo-menunid1.trvo-menu-frame"), QStringLiteral("960"));
    for (const QString &declaration : QStringList{
             "min-width:200px", "padding:10px", "box-shadow:10px 10px 5px rgba(0,0,0,0.1)", "font-size:16px"})
        QVERIFY2(frame.contains(declaration), qPrintable(frame));
    // The icon's colour does not depend on the screen, so it is found in the global rules.
    QCOMPARE(generation.globalCss(QStringLiteral(".trvo-menunid1 .trvo-menu-bt-hamburger svg")),
             QStringLiteral("fill:rgba(255,0,0,1);"));
}

void TestMenuHtml::writtenPage_data()
{
    // Only the look "sticky" changes the menu in writtenPage; "palette" leaves it as fullMenu made
    // it.
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("goldenHtml");
    QTest::addColumn<QString>("goldenCss");
    QTest::newRow("a palette menu: button on 320, gradient bar on 960") << "palette"
                                                                        << "menu_palette.html"
                                                                        << "menu_palette.css";
    QTest::newRow("flat sticky bar and button, red icon on the right, centred items") << "sticky"
                                                                                      << "menu_sticky.html"
                                                                                      << "menu_sticky.css";
}

// The whole menu as the page's component pass writes it, against golden
// files; what was written goes to a kept temporary folder when it differs.
void TestMenuHtml::writtenPage()
{
    QFETCH(QString, look);
    QFETCH(QString, goldenHtml);
    QFETCH(QString, goldenCss);
    MenuSite site;
    QVERIFY(site.contact && site.other);
    DataItemMenu *menu = fullMenu(site);
    // A fixed uid keeps whatever is derived from it the same in each run, which a comparison with
    // stored files needs.
    menu->forceUID(QStringLiteral("0123456789abcdef0123456789abcdef"));
    // Everything that differs from the palette look is set before generatePage, as the texts are
    // written there.
    if (look == QLatin1String("sticky")) {
        menu->setRenderingType(BUTTON_RENDERING_UNIFORM);
        menu->textStyle().setAlign(int(SimpleTextStyleProperty::Align::Center));
        menu->collapsedMenu().iconColor() = WColorRGBA(Qt::red);
        menu->collapsedMenu().setIconPosition(HamburgerMenuProperties::ICON_RIGHT);
        menu->collapsedMenu().sticky().setEnabled(true);
        menu->sticky().setEnabled(true);
        menu->sticky().setLarge(true);
    }
    const MenuSite::Output written = site.generatePage(menu);

    QTemporaryDir out;
    // A failing QVERIFY2 returns from the function at once. Removal is therefore switched off
    // first and on again only in the last line, which is reached when both comparisons pass.
    out.setAutoRemove(false);
    // Both files are saved before either is compared, so a difference in the HTML still leaves the
    // CSS to look at.
    writeFile(out.filePath(goldenHtml), written.html.toUtf8());
    writeFile(out.filePath(goldenCss), written.css.toUtf8());
    // The message on failure is the path of the saved file, ready to be compared with its golden
    // text.
    QVERIFY2(written.html == golden(goldenHtml), qPrintable(out.filePath(goldenHtml)));
    QVERIFY2(written.css == golden(goldenCss), qPrintable(out.filePath(goldenCss)));
    out.setAutoRemove(true);
}

APP_TEST_MAIN(TestMenuHtml)
#include "tst_menuhtml.moc"
