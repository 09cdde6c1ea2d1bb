/*
 * Checks the names and addresses that a generation gives to the pages of a site: the language
 * folder, the page, style sheet and shop content files, the suffix for pages that ask for the same
 * name, and the link from one page to another. A test creates a bench with a copy of the fixture
 * project, edits the copied XML if the case needs it, and only then opens the project. Settings
 * are changed before the language contexts are built from them. Those contexts and a page's
 * document go into a PageFileLocation, whose paths are compared with literal expectations.
 */
#include "AppTestMain.h"
#include "GenerationTestBench.h"
#include "Project/BasePage.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/GenerationPageLangContext.h"
#include "WebSynchronization/GenerationPage/PageFileLocation.h"

#include <QRegularExpression>

namespace {

// The documents of the fixture project, by role.
const QString HOME = QStringLiteral("e45142b0787e490da2265dc3fd11b7bf");
const QString ABOUT = QStringLiteral("46bf9734d3c9481e9a08c40057c0c02b");
const QString CONTACT = QStringLiteral("618f8a40e84c4a8b8001de271152b17f");
const QString MASTER = QStringLiteral("a519b3fad1df424986cba0f413646fd8");
const QString MASTER_BOTTOM = QStringLiteral("b8f091dbf6504897a700c69d454e56e1");
const QString LAYER = QStringLiteral("7291979713a64f00bc385bd4be146dae");

// The fixture's languages are "fr" then "en"; multilingual with the given
// folder type, "en" first when it is to be the reference language.
void setLanguages(Project *project, bool multilingual, int typeFolders, bool englishFirst = false)
{
    // With several languages, folder type 0 puts fr and en each in a folder of its own, 1 leaves
    // the first language at the root of the site and 2 leaves both there. With multilingual off
    // the folder type does not show in the paths.
    ProjectLangSettings &languages = project->langSettings();
    languages.setMultilangEnabled(multilingual);
    languages.setTypeMultilangFolders(typeFolders);
    // One step up is enough to make en the reference, since it stands second of two.
    if (englishFirst)
        languages.moveUp(QStringLiteral("en"));
}

// The language contexts of a run over the codes, as the publication job builds them.
QList<GenerationPageLangContext> runLanguages(Project *project, const QStringList &codes)
{
    // The run is local and the list is returned by value, so the language contexts outlive it. No
    // project is set on it: the languages come from the settings alone.
    SynchronizationProjectContext sync;
    sync.setLanguages(project->langSettings(), codes);
    return sync.languages();
}

GenerationPageLangContext runLanguage(Project *project, const QString &code)
{
    // A code that the run leaves out gives an empty list, for which value(0) returns a default
    // context where first() would not be allowed.
    return runLanguages(project, {code}).value(0);
}

// Serves layers as well as pages, since the uids of the master templates go through here too. An
// unknown uid gives null.
BasePageData *documentOf(Project *project, const QString &uid)
{
    BasePage *page = project->findBasePage(uid);
    return page ? page->pageData() : nullptr;
}

// Null when the uid is unknown or the document's data is not a PageData. The setups below use the
// result directly, so they need the uid of a page of the fixture.
PageData *pageOf(Project *project, const QString &uid)
{
    return dynamic_cast<PageData *>(documentOf(project, uid));
}

// Rewrites a file of the fixture copy before the project is loaded.
bool replaceInFile(const QString &path, const QString &before, const QString &after)
{
    // When the text is absent the file stays as it was and the result is false, so a fixture whose
    // XML has changed fails the calling test at its QVERIFY instead of letting it run on unaltered
    // data.
    QString text = QString::fromUtf8(fileContent(path));
    if (!text.contains(before))
        return false;
    text.replace(before, after);
    return writeFile(path, text.toUtf8());
}

// A path of the generated site that stays inside it: at most a language
// folder and one file name, nothing climbing out, no separator of another
// system.
bool isOneSafeComponent(const QString &path)
{
    // The first alternative takes names such as en/$master.html or members.php.html: an optional
    // folder without dots, a name, then lower-case extensions. The shop content file starts with a
    // dot and has an underscore after it, so it needs the second one. Both are anchored at each
    // end, so ../x.html does not match: the folder part admits no dot.
    static const QRegularExpression safe(QStringLiteral(
        "^([A-Za-z0-9_-]+/)?[$A-Za-z0-9_-]+(\\.[a-z]+)*$|^([A-Za-z0-9_-]+/)?\\.shop_content$"));
    // The pattern already admits no two dots in a row; the second test states that rule by itself
    // and keeps it if the pattern is widened.
    return safe.match(path).hasMatch() && !path.contains(QLatin1String(".."));
}

} // namespace

// Where each page of a site goes in each language, and how pages reach
// each other, for the fixture project loaded from its files.
class TestPageNaming : public QObject
{
    Q_OBJECT

private slots:
    void languageContext_data();
    void languageContext();
    void unknownLanguageIsLeftOutOfTheRun();
    void fileNames_data();
    void fileNames();
    void collidingNames_data();
    void collidingNames();
    void relativeUrls_data();
    void relativeUrls();
    void hostileValuesStayOneComponent();
    void hostileLanguageIsSetAside();
};

// In the rows inFolder 1 goes with ../ and 0 with ./, since a page one folder down has to climb
// one level to reach the site root.
void TestPageNaming::languageContext_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<int>("typeFolders");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("inFolder");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("single language site: no folder, flag 0") << false << 0 << "fr"
                                                             << "" << 0 << "./";
    QTest::newRow("every language in its folder") << true << 0 << "en"
                                                  << "en/" << 1 << "../";
    QTest::newRow("reference language at the root") << true << 1 << "fr"
                                                    << "" << 0 << "./";
    QTest::newRow("other language in its folder beside the reference") << true << 1 << "en"
                                                                       << "en/" << 1 << "../";
    // en is not the reference here, yet folder type 2 gives it no folder, so a prefix of ../ would
    // point above the site.
    QTest::newRow("every language at the root: nothing climbs out of a folder") << true << 2 << "en"
                                                                                << "" << 0 << "./";
}

void TestPageNaming::languageContext()
{
    QFETCH(bool, multilingual);
    QFETCH(int, typeFolders);
    QFETCH(QString, code);
    QFETCH(QString, folder);
    QFETCH(int, inFolder);
    QFETCH(QString, prefix);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    setLanguages(project.get(), multilingual, typeFolders);
    SynchronizationProjectContext sync;
    sync.setProject(project.get());
    sync.setLanguages(project->langSettings(), {code});
    // The size is checked before first(), which needs a list that is not empty.
    QCOMPARE(sync.languages().size(), 1);
    const GenerationPageLangContext language = sync.languages().first();
    QCOMPARE(language.lang(), code);
    QCOMPARE(language.isoCode(), code);
    QCOMPARE(language.langFolder(), folder);
    QCOMPARE(language.inLangFolder(), inFolder);
    // The page is null because the prefix depends on the language's folder and not on a page.
    const ComponentGenerationContext components(&sync, nullptr, language);
    QCOMPARE(components.relativeRootPrefix(), prefix);
}

// Tries the unknown code twice: directly on a context, where setLang reports the failure, and in a
// run of three codes, where it is passed over and the order of the other two is kept.
void TestPageNaming::unknownLanguageIsLeftOutOfTheRun()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    setLanguages(project.get(), true, 0);
    GenerationPageLangContext language;
    QString error;
    QVERIFY(!language.setLang(project->langSettings(), QStringLiteral("xx"), &error));
    QVERIFY(error.contains(QLatin1String("xx")));
    QVERIFY(!language.hasLang());
    QVERIFY(language.langFolder().isEmpty());
    // -1 marks a context without language, apart from 0 for a language at the root and 1 for one
    // in its folder.
    QCOMPARE(language.inLangFolder(), -1);
    // The run writes nothing for it: its other languages stay.
    const QList<GenerationPageLangContext> run =
        runLanguages(project.get(), {QStringLiteral("fr"), QStringLiteral("xx"), QStringLiteral("en")});
    QCOMPARE(run.size(), 2);
    QCOMPARE(run.at(0).lang(), QStringLiteral("fr"));
    QCOMPARE(run.at(1).lang(), QStringLiteral("en"));
}

using PageSetup = std::function<void(Project *)>;
// QTest looks up the type of a column in Qt's meta-type system, so the std::function has to be
// declared there before it can be one.
Q_DECLARE_METATYPE(PageSetup)

void TestPageNaming::fileNames_data()
{
    // In the type column 1 is a preview, 2 a publication and 3 a local publication.
    QTest::addColumn<QString>("uid");
    QTest::addColumn<PageSetup>("setup");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("shop");
    const PageSetup nothing = [](Project *) {
    };
    // The name is captured by value: the setup runs later, from fileNames, when the variables of
    // this function are gone.
    auto customName = [](const QString &name) {
        return PageSetup([name](Project *p) { pageOf(p, CONTACT)->properties().setCustomPageName(name); });
    };
    QTest::newRow("home page at the root is index") << HOME << nothing << "fr" << 2 << "index.html"
                                                    << "index.css"
                                                    << ".shop_content";
    QTest::newRow("home page in its language folder is index")
        << HOME << nothing << "en" << 2 << "en/index.html"
        << "en/index.css"
        << "en/.shop_content";
    QTest::newRow("custom name, lower-cased")
        << CONTACT << customName("Contact") << "fr" << 3 << "contact.html"
        << "contact.css"
        << ".shop_content";
    QTest::newRow("custom name in a language folder")
        << CONTACT << customName("Contact") << "en" << 3 << "en/contact.html"
        << "en/contact.css"
        << "en/.shop_content";
    // A name of one character is not used, so C gives way to the uid. That uid starts with a
    // digit, which a CSS identifier may not, hence the underscore in front: 618f... becomes
    // _618f...
    QTest::newRow("one-character custom name: the CSS-compliant uid")
        << CONTACT << customName("C") << "fr" << 2 << "_618f8a40e84c4a8b8001de271152b17f.html"
        << "_618f8a40e84c4a8b8001de271152b17f.css"
        << ".shop_content";
    QTest::newRow("no custom name: the CSS-compliant uid")
        << ABOUT << nothing << "en" << 1 << "en/_46bf9734d3c9481e9a08c40057c0c02b.html"
        << "en/_46bf9734d3c9481e9a08c40057c0c02b.css"
        << "en/.shop_content";
    // Restricting the access is enough to make the page PHP: no PHP code is set here.
    const PageSetup restricted = [](Project *p) {
        pageOf(p, CONTACT)->properties().setCustomPageName(QStringLiteral("members"));
        pageOf(p, CONTACT)->properties().restrictedAccess().setEnabled(true);
    };
    QTest::newRow("restricted page published") << CONTACT << restricted << "fr" << 2 << "members.php"
                                               << "members.css"
                                               << ".shop_content";
    QTest::newRow("restricted page published locally") << CONTACT << restricted << "fr" << 3 << "members.php"
                                                       << "members.css"
                                                       << ".shop_content";
    // A preview puts .html after .php, so members.php becomes members.php.html, a name that a
    // browser can show without a PHP server. The style sheet keeps the base name, members.css, in
    // the three cases.
    QTest::newRow("restricted page in preview") << CONTACT << restricted << "fr" << 1 << "members.php.html"
                                                << "members.css"
                                                << ".shop_content";
    const PageSetup pagePhp = [](Project *p) {
        HtmlCode &code = pageOf(p, HOME)->properties().phpPageBeginning();
        code.setEnabled(true);
        code.setCode(QString(), QStringLiteral("<?php $a = 1; ?>"));
    };
    QTest::newRow("page with its own PHP code published") << HOME << pagePhp << "fr" << 2 << "index.php"
                                                          << "index.css"
                                                          << ".shop_content";
    QTest::newRow("page with its own PHP code in preview") << HOME << pagePhp << "fr" << 1 << "index.php.html"
                                                           << "index.css"
                                                           << ".shop_content";
    // The code is kept per language and given for en alone, so this one setup must yield .php for
    // en and .html for fr in the next two rows.
    const PageSetup projectPhp = [](Project *p) {
        HtmlCode &code = p->projectData().phpPageBeginning();
        code.setEnabled(true);
        code.setLangDependant(true);
        code.setCode(QStringLiteral("en"), QStringLiteral("<?php $a = 1; ?>"));
    };
    QTest::newRow("project PHP code of the language makes every page PHP")
        << ABOUT << projectPhp << "en" << 2 << "en/_46bf9734d3c9481e9a08c40057c0c02b.php"
        << "en/_46bf9734d3c9481e9a08c40057c0c02b.css"
        << "en/.shop_content";
    QTest::newRow("project PHP code of another language leaves the page HTML")
        << ABOUT << projectPhp << "fr" << 2 << "_46bf9734d3c9481e9a08c40057c0c02b.html"
        << "_46bf9734d3c9481e9a08c40057c0c02b.css"
        << ".shop_content";
    // No PHP code and no restricted access here: the extension setting alone yields .php, and the
    // uid remains the name.
    QTest::newRow("forced PHP extension")
        << ABOUT << PageSetup([](Project *p) { pageOf(p, ABOUT)->properties().setPageExtension(1); }) << "fr"
        << 3 << "_46bf9734d3c9481e9a08c40057c0c02b.php"
        << "_46bf9734d3c9481e9a08c40057c0c02b.css"
        << ".shop_content";
    QTest::newRow("master template") << MASTER << nothing << "fr" << 1 << "$master.html"
                                     << "$master.css"
                                     << ".shop_content";
    QTest::newRow("master bottom template")
        << MASTER_BOTTOM << nothing << "en" << 1 << "en/$master_bottom.html"
        << "en/$master_bottom.css"
        << "en/.shop_content";
    // The project code that makes About a .php page in English leaves the layer at .html. Unlike
    // the two masters, this layer has no fixed name starting with $.
    QTest::newRow("other layer by its uid, HTML even with PHP code")
        << LAYER << projectPhp << "en" << 1 << "en/_7291979713a64f00bc385bd4be146dae.html"
        << "en/_7291979713a64f00bc385bd4be146dae.css"
        << "en/.shop_content";
}

// With the reference language "fr" at the site root and "en" in its folder.
void TestPageNaming::fileNames()
{
    QFETCH(QString, uid);
    QFETCH(PageSetup, setup);
    QFETCH(QString, code);
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QString, css);
    QFETCH(QString, shop);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // The folder settings and the setup come before runLanguage, because the language context
    // takes its folder from the settings when the run is built.
    setLanguages(project.get(), true, 1);
    setup(project.get());
    const GenerationPageLangContext language = runLanguage(project.get(), code);
    QVERIFY(language.hasLang());
    // The location receives the address of the language, so the context is a named variable that
    // lives until the last path is read.
    const PageFileLocation location(project.get(), documentOf(project.get(), uid), &language, type);
    QCOMPARE(location.pagePath(), page);
    QCOMPARE(location.cssPath(), css);
    QCOMPARE(location.shopContentPath(), shop);
}

void TestPageNaming::collidingNames_data()
{
    QTest::addColumn<QString>("aboutName");
    QTest::addColumn<QString>("contactName");
    // files holds the expected paths in the order home, About, Contact, which is that of the loop
    // in collidingNames. renamed holds the base names given in place of the ones asked for,
    // without folder or extension.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("renamed");
    QTest::newRow("two pages with one custom name: the later one by page order gets _2")
        << "Contact"
        << "Contact" << QStringList{"en/index.html", "en/contact.html", "en/contact_2.html"}
        << QStringList{"contact_2"};
    QTest::newRow("a page named Index beside the home page: the home page keeps index")
        << ""
        << "Index"
        << QStringList{"en/index.html", "en/_46bf9734d3c9481e9a08c40057c0c02b.html", "en/index_2.html"}
        << QStringList{"index_2"};
    // Contact asks for Index, lower-cased to index, which the home page holds. The next candidate,
    // index_2, is the name About asks for, so Contact goes on to index_3. About gets what it asked
    // for and is not among the renamings.
    QTest::newRow("a suffix another page asks for is skipped")
        << "index_2"
        << "Index" << QStringList{"en/index.html", "en/index_2.html", "en/index_3.html"}
        << QStringList{"index_3"};
    QTest::newRow("different names: nobody is renamed")
        << "About"
        << "Contact" << QStringList{"en/index.html", "en/about.html", "en/contact.html"} << QStringList();
}

// The home page, About and Contact in English, in their folder, named the
// same way by a location of its own and by one of a publication run.
void TestPageNaming::collidingNames()
{
    QFETCH(QString, aboutName);
    QFETCH(QString, contactName);
    QFETCH(QStringList, files);
    QFETCH(QStringList, renamed);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    setLanguages(project.get(), true, 0);
    pageOf(project.get(), ABOUT)->properties().setCustomPageName(aboutName);
    pageOf(project.get(), CONTACT)->properties().setCustomPageName(contactName);
    SynchronizationProjectContext run;
    run.setProject(project.get());
    run.setGenerationType(Project::GENERATION_LOCAL);
    run.setLanguages(project->langSettings(), {QStringLiteral("en")});
    const GenerationPageLangContext language = run.languages().value(0);
    QStringList alone;
    QStringList inRun;
    for (const QString &uid : {HOME, ABOUT, CONTACT}) {
        // The type 3 passed here is the local publication that the run was given above, so both
        // lists describe the same generation. The second form takes project and type from the run.
        alone << PageFileLocation(project.get(), documentOf(project.get(), uid), &language, 3).pagePath();
        inRun << PageFileLocation(&run, documentOf(project.get(), uid), &language).pagePath();
    }
    QCOMPARE(alone, files);
    QCOMPARE(inRun, files);
    QStringList given;
    for (const PublishedPageNames::Renaming &renaming : run.publishedPageNames(language).renamings())
        given << renaming.given;
    // The lists are compared as wholes, so a page renamed without need fails the test as much as a
    // missing renaming.
    QCOMPARE(given, renamed);
}

void TestPageNaming::relativeUrls_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("targetCode");
    QTest::addColumn<QString>("url");
    // The targets have two letters because a one-letter custom name would be replaced by the uid.
    QTest::newRow("from a page of fr/ to the root page b") << true << "fr"
                                                           << "bb"
                                                           << "en"
                                                           << "../bb.html";
    // The address climbs to the site root and comes down again even when both pages are in fr/:
    // ../ followed by the target's path from the root, fr/cc.html. From a page at the root nothing
    // is put in front of that path.
    QTest::newRow("from a page of fr/ to fr/c") << true << "fr"
                                                << "cc"
                                                << "fr"
                                                << "../fr/cc.html";
    QTest::newRow("from a root page to fr/c") << true << "en"
                                              << "cc"
                                              << "fr"
                                              << "fr/cc.html";
    QTest::newRow("from a root page to the root page b") << true << "en"
                                                         << "bb"
                                                         << "en"
                                                         << "bb.html";
    // The test passes folder type 1 here too, but multilingual is off, so fr gets no folder and
    // the address is the bare file name.
    QTest::newRow("single language site: never climbs") << false << "fr"
                                                        << "cc"
                                                        << "fr"
                                                        << "cc.html";
}

// With the reference language "en" at the site root and "fr" in its folder.
void TestPageNaming::relativeUrls()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, from);
    QFETCH(QString, target);
    QFETCH(QString, targetCode);
    QFETCH(QString, url);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    setLanguages(project.get(), multilingual, 1, true);
    pageOf(project.get(), CONTACT)->properties().setCustomPageName(target);
    const GenerationPageLangContext linking = runLanguage(project.get(), from);
    const GenerationPageLangContext language = runLanguage(project.get(), targetCode);
    const PageFileLocation location(project.get(), documentOf(project.get(), CONTACT), &language, 2);
    // relativeUrlFrom takes the language of the page that holds the link; the location describes
    // the page it leads to.
    QCOMPARE(location.relativeUrlFrom(linking), url);
}

// A custom name and a page uid with separators and parent folders, read
// from the project's files, still name one file inside the language folder.
void TestPageNaming::hostileValuesStayOneComponent()
{
    GenerationTestBench bench;
    // The project is not open yet: the edits have to be in the XML before open() reads it.
    const QString pages = bench.projectFolder() + QStringLiteral("pages/");
    QVERIFY(replaceInFile(pages + CONTACT + QStringLiteral(".xml"), QStringLiteral("<custom_page_name/>"),
                          QStringLiteral("<custom_page_name>../../Evil\\x/y</custom_page_name>")));
    // The text to find stops before the closing quote of the attribute and so does its
    // replacement, which leaves the quote in place and the XML well formed.
    QVERIFY(replaceInFile(pages + ABOUT + QStringLiteral(".xml"), QStringLiteral("uid=\"") + ABOUT,
                          QStringLiteral("uid=\"..\\..\\a/b")));
    auto project = bench.open();
    QVERIFY(project);
    const QList<GenerationPageLangContext> run =
        runLanguages(project.get(), project->langSettings().activeLanguageCodes());
    QCOMPARE(run.size(), 2);
    // ../../ is six characters and gives six underscores, Evil is lower-cased, and the backslash
    // and the slash around x give one underscore each.
    QCOMPARE(pageOf(project.get(), CONTACT)->properties().customFileName(QStringLiteral("en")),
             QStringLiteral("______evil_x_y"));
    // The uid is kept as it was read and still finds the page; it is the file name made from it
    // that differs.
    QVERIFY(project->findBasePage(QStringLiteral("..\\..\\a/b")));
    // Goes through the unaltered documents as well, in both languages and in the three types,
    // since the extension can change with the type.
    for (BasePage *page : project->basePages()) {
        for (const GenerationPageLangContext &language : run) {
            for (int type : {1, 2, 3}) {
                const PageFileLocation location(project.get(), page->pageData(), &language, type);
                for (const QString &path :
                     {location.pagePath(), location.cssPath(), location.shopContentPath()})
                    QVERIFY2(isOneSafeComponent(path), qPrintable(path));
            }
        }
    }
}

// A language whose iso code would name a folder outside the site is set
// aside when the project is read: nothing is generated for it.
void TestPageNaming::hostileLanguageIsSetAside()
{
    GenerationTestBench bench;
    // The text to find spans two lines, with the line break and the four spaces of the fixture's
    // XML, so that the iso code replaced is that of en and not that of another language.
    QVERIFY(replaceInFile(bench.projectFolder() + QStringLiteral("trvoproject.xml"),
                          QStringLiteral("<code>en</code>\n    <iso_code/>"),
                          QStringLiteral("<code>en</code>\n    <iso_code>../../x</iso_code>")));
    auto project = bench.open();
    QVERIFY(project);
    QCOMPARE(project->langSettings().activeLanguageCodes(), QStringList{QStringLiteral("fr")});
    // Asking for en by its code does not bring it back: the run holds fr alone.
    const QList<GenerationPageLangContext> run =
        runLanguages(project.get(), {QStringLiteral("fr"), QStringLiteral("en")});
    QCOMPARE(run.size(), 1);
    // fr keeps its folder although it is the one language left, so setting en aside does not move
    // the other pages to the root.
    QCOMPARE(run.first().langFolder(), QStringLiteral("fr/"));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc makes for it has to be
// included after the class.
APP_TEST_MAIN(TestPageNaming)
#include "tst_pagenaming.moc"
