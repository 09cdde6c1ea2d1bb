/*
 * Publishes a fixture project to a local folder and checks the JSON search index written for each
 * language: the pages listed, their addresses, and which pages hold a word. Each test changes the
 * project, calls publish() and reads the result under site(), either as raw bytes, when the exact
 * text matters, or through parsedByNode(), which needs a node executable on the path. The index is
 * three linked arrays, where positions in one refer to entries in another. init() opens a fresh
 * project each time, so changes do not leak between tests.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "GenerationTestBench.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>

namespace {

// Relative to the generation folder, and appended to site() with no separator in between.
const QString FR_FILE = QStringLiteral("trvo_res/generated/trvoSearchFullText_fr.js");

// Gives the first match among the project's base pages, which include templates such as "Banner"
// as well as ordinary pages. The helpers and tests use the result without a null check, so a label
// must exist in the fixture.
BasePage *byLabel(Project *project, const QString &label)
{
    for (BasePage *page : project->basePages()) {
        if (page->pageData()->label() == label)
            return page;
    }
    return nullptr;
}

// Returns a reference into the project, so a setter called on it changes what the next publication
// reads. The cast is unchecked: the label must belong to a page whose data really is a PageData.
PagePropertiesDatas &propertiesOf(Project *project, const QString &label)
{
    return static_cast<PageData *>(byLabel(project, label)->pageData())->properties();
}

void addText(BasePage *page, const QString &lang, const QString &text)
{
    auto *component = new DataItemSmartText();
    // The container is brought to one block first, so that block(0) holds the whole text.
    component->textContainer().forceOneBlock();
    component->textContainer().block(0).datas().setPlainText(lang, text);
    page->pageData()->items().append(component);
}

// The file as node's JSON.parse reads it, given back as JSON text; an
// empty object (and a warning) when node refuses it.
QJsonObject parsedByNode(const QString &path)
{
    QProcess node;
    // With -e there is no script name, so the path is argv[1]. JSON.parse throws on malformed
    // text, which ends node with a non-zero exit code.
    node.start("node", {"-e",
                        "const text = require('fs').readFileSync(process.argv[1], 'utf8');"
                        "process.stdout.write(JSON.stringify(JSON.parse(text)));",
                        path});
    // waitForFinished() is also false when node could not start or ran past 60 seconds. The exit
    // code is looked at last, since it means something only after a normal exit.
    if (!node.waitForFinished(60000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        qWarning("node cannot parse %s: %s", qUtf8Printable(path), node.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

// The titles of the pages holding the word, in the file's order.
QStringList titlesHolding(const QJsonObject &index, const QString &word)
{
    // A word's position in map_words is also the position of its page list in index_words, and the
    // numbers in that list are positions in map_targets. With words ["about","home"] and lists
    // [[0],[0,1]], "home" is at 1 and leads to targets 0 and 1. An unknown word gives -1, for
    // which QJsonArray::at() returns an undefined value, so the result is an empty list.
    const int position = index.value("map_words").toArray().toVariantList().indexOf(word);
    QStringList titles;
    const QJsonArray targets = index.value("map_targets").toArray();
    for (const QJsonValue &target : index.value("index_words").toArray().at(position).toArray())
        titles << targets.at(target.toInt()).toObject().value("title").toString();
    return titles;
}

// The titles of the pages the file lists, in its order.
QStringList listedTitles(const QString &path)
{
    // A file that node refuses gives an empty list, after the warning from parsedByNode().
    QStringList titles;
    for (const QJsonValue &target : parsedByNode(path).value("map_targets").toArray())
        titles << target.toObject().value("title").toString();
    return titles;
}

using PageChange = std::function<void(Project *, Page *)>;

} // namespace

// Lets Qt Test store the function in a data column and fetch it again. The macro specializes a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(PageChange)

// The search index file of each language of a generated site, written by
// the publication job's run over the fixture project and read by node.
class TestSearchIndexFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<GenerationTestBench> mBench;
    // Opened by the bench, and released before it both in cleanup() and by the order of the
    // members.
    std::unique_ptr<Project> mProject;

    // A local publication of the project; false (with a warning) when it failed.
    bool publish()
    {
        // A fresh context for each run, so the message printed belongs to that run.
        SynchronizationProjectContext context;
        const bool done = GenerationTestBench::run(mProject.get(), 3, context);
        if (!done)
            qWarning("the run failed: %s", qUtf8Printable(context.errorMessage()));
        return done;
    }
    // The number has to match the one given to run(), or the tests would read a folder that
    // publish() did not write.
    QString site() const { return mProject->generationFolderPath(3); }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so a
    // row never sees the project another row changed.
    void init();
    void cleanup();
    void twoPagesOfASiteInOneLanguage();
    void addressesOfAMultilingualSite_data();
    void addressesOfAMultilingualSite();
    void aSiteWithoutSearchablePageListsNothing();
    void aPageLeavesTheIndexAtTheNextRun_data();
    void aPageLeavesTheIndexAtTheNextRun();
    void templateWordsGoToEveryPageUsingTheTemplate();
    void aPageWithoutTitleIsUntitled();
    void hostileKeywordsComeBackIntact();
    void anUnwritableFileFailsTheRunAndIsWrittenByTheNext();
};

void TestSearchIndexFile::init()
{
    mBench = std::make_unique<GenerationTestBench>();
    mProject = mBench->open();
    // Stops here when the project did not open, before it is dereferenced below; Qt Test then
    // skips the test function.
    QVERIFY(mProject);
    GenerationTestBench::publishLocally(mProject.get(), mBench->localFolder());
}

void TestSearchIndexFile::cleanup()
{
    mProject.reset();
    mBench.reset();
}

void TestSearchIndexFile::twoPagesOfASiteInOneLanguage()
{
    mProject->langSettings().setMultilangEnabled(false);
    PagePropertiesDatas &about = propertiesOf(mProject.get(), "About");
    about.metaTitle().setPlainText("fr", "About");
    about.setCustomPageName("about");
    // Gives About the word that Home has as its name, so one word leads to two pages.
    about.setKeywordsNoLang("home");
    PagePropertiesDatas &home = propertiesOf(mProject.get(), "Home");
    home.metaTitle().setPlainText("fr", "Home");
    home.setCustomPageName("home");
    propertiesOf(mProject.get(), "Contact").setSeoIgnored(true);
    QVERIFY(publish());

    // The pages in the project's order: About, then Home.
    QCOMPARE(QString::fromUtf8(fileContent(site() + FR_FILE)),
             QStringLiteral(
                 " { \n"
                 "\"map_targets\":[\n"
                 " {  \"title\":\"About\" , \"display_url\":\"about.html\" , \"url\":\"about.html\" } \n"
                 " , {  \"title\":\"Home\" , \"display_url\":\"index.html\" , \"url\":\"index.html\" } \n"
                 "],\n"
                 "\"map_words\":[\"about\",\"home\"]\n"
                 ",\n"
                 "\"index_words\":[ [0 ] \n"
                 ", [0,1 ] \n"
                 "]\n"
                 " } \n"));
    QVERIFY(!QFileInfo::exists(site() + "trvo_res/generated/trvoSearchFullText_en.js"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(parsedByNode(site() + FR_FILE).value("map_words").toArray(), (QJsonArray{"about", "home"}));
}

// With folders at 0 each language has its own folder; with 1 French sits at the root and English
// keeps "en/". "climbs" tells whether url has "../" in front of the displayed address, as
// "../en/x.html" for "en/x.html".
void TestSearchIndexFile::addressesOfAMultilingualSite_data()
{
    QTest::addColumn<int>("folders");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("climbs");
    QTest::newRow("every language in its folder: French") << 0 << "fr"
                                                          << "fr/" << true;
    QTest::newRow("every language in its folder: English") << 0 << "en"
                                                           << "en/" << true;
    QTest::newRow("the reference language at the root") << 1 << "fr"
                                                        << "" << false;
    QTest::newRow("another language beside the reference one") << 1 << "en"
                                                               << "en/" << true;
}

void TestSearchIndexFile::addressesOfAMultilingualSite()
{
    QFETCH(int, folders);
    QFETCH(QString, lang);
    QFETCH(QString, folder);
    QFETCH(bool, climbs);
    mProject->langSettings().setTypeMultilangFolders(folders);
    QVERIFY(publish());
    const QJsonObject index =
        parsedByNode(site() + QStringLiteral("trvo_res/generated/trvoSearchFullText_%1.js").arg(lang));
    const QJsonArray targets = index.value("map_targets").toArray();
    QCOMPARE(targets.size(), 3);
    for (const QJsonValue &value : targets) {
        const QJsonObject target = value.toObject();
        const QString display = target.value("display_url").toString();
        // The address must be the folder followed by a plain file name. For the empty folder
        // startsWith() is true of anything, and it is the search for a slash that would catch a
        // stray "fr/".
        QVERIFY2(display.startsWith(folder) && display.endsWith(".html") &&
                     !display.mid(folder.size()).contains('/'),
                 qPrintable(display));
        QCOMPARE(target.value("url").toString(), climbs ? "../" + display : display);
    }
}

void TestSearchIndexFile::aSiteWithoutSearchablePageListsNothing()
{
    for (Page *page : mProject->pages())
        page->pageData()->properties().setSeoIgnored(true);
    // Gives an ignored page a word of its own, so the empty map_words below shows that its text is
    // left out along with its address.
    addText(mProject->homePage(), "fr", "Bienvenue");
    QVERIFY(publish());
    // The file is still written when there is nothing to list, with its three arrays empty.
    QCOMPARE(QString::fromUtf8(fileContent(site() + FR_FILE)),
             QStringLiteral(" { \n\"map_targets\":[\n],\n\"map_words\":[]\n,\n\"index_words\":[]\n } \n"));
    QCOMPARE(parsedByNode(site() + FR_FILE).value("map_targets").toArray(), QJsonArray());
}

void TestSearchIndexFile::aPageLeavesTheIndexAtTheNextRun_data()
{
    QTest::addColumn<PageChange>("change");
    QTest::newRow("a page removed") << PageChange(
        [](Project *project, Page *page) { QVERIFY(project->removePage(page->uid())); });
    // These changes come after a run that already published the page, so the page is also marked
    // as modified; tests that change properties before their first run do without the mark.
    QTest::newRow("a page kept from search engines") << PageChange([](Project *, Page *page) {
        page->pageData()->properties().setSeoIgnored(true);
        page->setModified();
    });
    QTest::newRow("a page behind a login") << PageChange([](Project *, Page *page) {
        page->pageData()->properties().restrictedAccess().setEnabled(true);
        page->setModified();
    });
    QTest::newRow("a page under construction") << PageChange([](Project *, Page *page) {
        page->pageData()->properties().setUnderConstruction(true);
        page->setModified();
    });
}

// Its title and words would be given to anyone who reads the file.
void TestSearchIndexFile::aPageLeavesTheIndexAtTheNextRun()
{
    QFETCH(PageChange, change);
    // Without titles the pages would all be listed as untitled and could not be told apart.
    for (Page *page : mProject->pages()) {
        for (const char *lang : {"fr", "en"})
            page->pageData()->properties().metaTitle().setPlainText(lang, page->pageData()->label());
    }
    QVERIFY(publish());
    // Shows that Contact was in the index first, so its absence after the second run is due to the
    // change.
    QCOMPARE(listedTitles(site() + FR_FILE), (QStringList{"About", "Contact", "Home"}));
    change(mProject.get(), static_cast<Page *>(byLabel(mProject.get(), "Contact")));
    QVERIFY(publish());
    // Both files must have been rewritten, not just that of the reference language.
    for (const QString &lang : {QStringLiteral("fr"), QStringLiteral("en")}) {
        const QString file = site() + QStringLiteral("trvo_res/generated/trvoSearchFullText_%1.js").arg(lang);
        QCOMPARE(listedTitles(file), (QStringList{"About", "Home"}));
    }
}

void TestSearchIndexFile::templateWordsGoToEveryPageUsingTheTemplate()
{
    for (const char *label : {"About", "Contact", "Home"})
        propertiesOf(mProject.get(), label).metaTitle().setPlainText("fr", label);
    // The master template's text is expected on all three pages, while Banner's reaches Home
    // alone.
    addText(mProject->masterTemplate(), "fr", "Bienvenue");
    addText(byLabel(mProject.get(), "Banner"), "fr", "Promotion");
    QVERIFY(publish());
    const QJsonObject index = parsedByNode(site() + FR_FILE);
    // Words are looked up in lower case because that is how they are indexed: "Bienvenue" becomes
    // "bienvenue".
    QCOMPARE(titlesHolding(index, "bienvenue"), (QStringList{"About", "Contact", "Home"}));
    QCOMPARE(titlesHolding(index, "promotion"), QStringList{"Home"});
    // The empty word of the pages without custom name is a word like any other.
    QCOMPARE(index.value("map_words").toArray().first(), QJsonValue(""));
}

void TestSearchIndexFile::aPageWithoutTitleIsUntitled()
{
    propertiesOf(mProject.get(), "Home").metaTitle().setPlainText("fr", "Accueil");
    QVERIFY(publish());
    QStringList titles;
    for (const QJsonValue &target : parsedByNode(site() + FR_FILE).value("map_targets").toArray())
        titles << target.toObject().value("title").toString();
    // Targets follow the project's order, About, Contact, Home, so the one page with a French
    // title comes last.
    QCOMPARE(titles, (QStringList{"Untitled page", "Untitled page", "Accueil"}));
}

void TestSearchIndexFile::hostileKeywordsComeBackIntact()
{
    PagePropertiesDatas &about = propertiesOf(mProject.get(), "About");
    // The comma separates two keywords, one with a quote and a closing tag, the other with a
    // backslash.
    about.setKeywordsNoLang("a\"</script>,back\\slash");
    // The three escaped bytes are U+2028 in UTF-8. The last escape ends because "s" is not a
    // hexadecimal digit; a letter from a to f there would be taken into it.
    const QString title = QString::fromUtf8("L'été\xe2\x80\xa8separated </b>\t\"quoted\"");
    about.metaTitle().setPlainText("fr", title);
    QVERIFY(publish());
    const QByteArray text = fileContent(site() + FR_FILE);
    // The raw text is checked before parsing: "</" could end a script element, and U+2028 counts
    // as a line end in older JavaScript. Both have to be written in escaped form, yet come back
    // unchanged from node below.
    QVERIFY(!text.contains("</"));
    QVERIFY(!text.contains("\xe2\x80\xa8"));
    const QJsonObject index = parsedByNode(site() + FR_FILE);
    const QJsonArray words = index.value("map_words").toArray();
    QVERIFY(words.contains("a\"</script>"));
    QVERIFY(words.contains("back\\slash"));
    QCOMPARE(index.value("map_targets").toArray().first().toObject().value("title").toString(), title);
}

void TestSearchIndexFile::anUnwritableFileFailsTheRunAndIsWrittenByTheNext()
{
    // A file where the folder of the search index files should be.
    QVERIFY(FileUtils::writeFileContent(site() + "trvo_res/generated", "in the way"));
    // run() is called directly because publish() keeps its context, and so the error message, to
    // itself.
    SynchronizationProjectContext failed;
    QVERIFY(!GenerationTestBench::run(mProject.get(), 3, failed));
    QVERIFY2(failed.errorMessage().contains(FR_FILE), qPrintable(failed.errorMessage()));
    const QString frKey = mProject->projectData().fullTextSyncInstances().value("fr").uuidUpdate();
    LoggerSynchronization *log = mProject->syncLogger(3);
    // The log holds a key for what has been published. A failed write must not leave the French
    // one there, or the next run would have reason to take the file as done.
    QVERIFY(!log->hasKey(frKey));

    // Only the obstacle is removed and no page is marked as modified, so the second run has to
    // write the file on account of the missing key. The same key and the same log pointer are used
    // again after it.
    QVERIFY(QFile::remove(site() + "trvo_res/generated"));
    QVERIFY(publish());
    QVERIFY(log->hasKey(frKey));
    QCOMPARE(parsedByNode(site() + FR_FILE).value("map_targets").toArray().size(), 3);
}

APP_TEST_MAIN(TestSearchIndexFile)
#include "tst_searchindexfile.moc"
