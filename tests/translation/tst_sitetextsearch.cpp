/*
 * Checks the search behind the site-texts tool without its dialog, over one indexed project shared
 * by the whole class. The page matcher is tested directly; the other searches go through
 * SearchRun, which takes a context made by frenchToEnglish() and collects the pages and texts
 * reported by the search thread. Further tests take a snapshot of the documents, let searches or
 * the publication's walks run on another thread, and require the same snapshot afterwards. Because
 * the project is shared, a test that changed it would affect the ones after it.
 */
#include "AppTestMain.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SearchRun.h"
#include "SiteTextsFixture.h"
#include "TranslationMessageTool/TranslationMessageExplorer.h"
#include "WebSynchronization/GenerationImages/PicturePlace.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

namespace {

// The context the criteria panel makes: the project, French as the source,
// English as the target and the criteria given.
TranslationMessageToolContext frenchToEnglish(Project *project, const QString &query, bool pending,
                                              bool onlyMatching, const QStringList &picked)
{
    // The picked pages are labels as the chips show them, such as "[project]". An empty list does
    // not narrow the search.
    TranslationMessageToolContext context;
    context.project = project;
    context.lang1 = QStringLiteral("fr");
    context.lang2 = QStringLiteral("en");
    context.criterias.setQuery(query);
    context.criterias.setFilterTranslationToDo(pending);
    context.criterias.setRetrieveOnlyItemsMatchingQuery(onlyMatching);
    context.criterias.setFilteredPages(picked);
    return context;
}

QStringList labelsOf(const QList<BasePage *> &pages)
{
    // Sorted, so the expected lists do not depend on the order in which the matcher returns its
    // pages. The project document arrives as a null page and gets the label "[project]".
    QStringList labels;
    for (BasePage *page : pages)
        labels << SearchRun::labelOf(page);
    labels.sort();
    return labels;
}

// The page-search data of every document and the modified flags.
QStringList indexState(Project *project)
{
    // The flags are stored as words beside the index data, so one list comparison catches a
    // changed index as well as a document newly marked as modified.
    QStringList state{project->projectData().fullTextDatas().toString()};
    state << (project->isModified() ? "project modified" : "project saved");
    for (BasePage *page : project->basePages()) {
        state << page->pageData()->fullTextDatas().toString();
        state << (page->isModified() ? "modified" : "saved");
    }
    return state;
}

// Every document of the project as it would be saved, but for the time of
// the write that the project document carries.
QStringList documentTexts(Project *project)
{
    // The time is cut out because it changes from one reading to the next, which would make two
    // snapshots of an unchanged project differ.
    static const QRegularExpression writeTime(QStringLiteral("<modification>[^<]*</modification>"));
    QStringList texts{project->projectData().toString().remove(writeTime)};
    for (BasePage *page : project->basePages())
        texts << page->pageData()->toString();
    return texts;
}

// The texts of the page, in page order.
QList<DataItemSmartText *> textsOf(BasePage *page)
{
    QList<DataItemSmartText *> texts;
    for (DataSerializableItem *item : page->pageData()->items()) {
        if (auto *text = dynamic_cast<DataItemSmartText *>(item))
            texts << text;
    }
    return texts;
}

// A walk of the publication over the page, on the publication's thread,
// given a usage the page's last text holds.
using PublicationWalk = std::function<QString(Project *, BasePage *, const Serializable *)>;

} // namespace

// Lets QVariant carry the function type, which the test table needs for its column. The macro has
// to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(PublicationWalk)

// The search of the site-texts tool over a real project indexed for the site
// search: the pages a query matches, the texts delivered for each set of
// criteria, searches that are stopped, and the project left as it was for
// the main window, which stays on screen behind the tool while a search
// runs on its thread.
class TestSiteTextSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesMatchingAQuery_data();
    void pagesMatchingAQuery();
    void textsDelivered_data();
    void textsDelivered();
    void aCyrillicQueryFindsItsText();
    void aSearchWritesNothing();
    void publicationWalksLeaveSharedListsShared_data();
    void publicationWalksLeaveSharedListsShared();
    void theWindowReadsTheProjectUnchangedWhileSearchesRun();
    void aStoppedSearchEndsWithoutReporting();

private:
    // Created once in initTestCase() and kept for all the tests, which therefore have to leave the
    // project as they found it.
    std::unique_ptr<SiteTextsFixture> mFixture;
};

void TestSiteTextSearch::initTestCase()
{
    mFixture = std::make_unique<SiteTextsFixture>();
    QVERIFY(mFixture->project());
}

void TestSiteTextSearch::pagesMatchingAQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("a word's start finds the pages of the words it starts") << "mi" << QStringList{"About"};
    QTest::newRow("two words find the pages holding both") << "hello world" << QStringList{"Home"};
    QTest::newRow("two words sharing no page find none") << "quick hello" << QStringList{};
    // "quick" is on Contact and "hello" on Home, so their intersection is empty. The search then
    // starts afresh from "far", which gives About.
    QTest::newRow("an empty intersection gives way to the next word's pages")
        << "quick hello far" << QStringList{"About"};
    QTest::newRow("a first word indexed nowhere gives way to the second's")
        << "zzzz far" << QStringList{"About"};
    QTest::newRow("the project document is the null page") << "accept" << QStringList{"[project]"};
    QTest::newRow("the words of a template find the template")
        << "footer" << QStringList{"My first template"};
    QTest::newRow("no query finds nothing") << "" << QStringList{};
}

void TestSiteTextSearch::pagesMatchingAQuery()
{
    QFETCH(QString, query);
    QFETCH(QStringList, pages);
    // The matcher answers from what build() has gathered, so the order is reset() with the project
    // and languages, then build(), then the queries.
    MessageQueryMatcher matcher;
    matcher.reset(mFixture->project(), {"fr", "en"});
    matcher.build();
    QVERIFY(matcher.isBuilt());
    QStringList words;
    QCOMPARE(labelsOf(matcher.computePages(query, &words)), pages);
}

void TestSiteTextSearch::textsDelivered_data()
{
    // The column "reported" holds the pages announced for the chips and "texts" holds what is
    // listed. They are separate because picking a chip narrows the texts and leaves the announced
    // pages as they were.
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("onlyMatching");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("no query and no switch: every text of the two languages and its pages")
        << "" << false << false << QStringList{}
        << QStringList{"About", "Contact", "Home", "My first template", "[project]"}
        << QStringList{"Accepter", "Bonjour hello world", "Contact rapide", "Mirage lointain", "Pied de page",
                       "Rappel",   "Привет, мир"};
    QTest::newRow("no query, a page chip: every text of that page")
        << "" << false << false << QStringList{"[project]"}
        << QStringList{"About", "Contact", "Home", "My first template", "[project]"}
        << QStringList{"Accepter"};
    QTest::newRow("a query indexed nowhere: nothing")
        << "zzzz" << false << false << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("pending without query: the pages and texts waiting for a translation")
        << "" << true << false << QStringList{} << QStringList{"Contact", "Home"}
        << QStringList{"Rappel", "Привет, мир"};
    QTest::newRow("a query: every non-empty text of its pages")
        << "contact" << false << false << QStringList{} << QStringList{"Contact"}
        << QStringList{"Contact rapide", "Rappel"};
    QTest::newRow("a query and only matching texts: the texts holding the words")
        << "contact" << false << true << QStringList{} << QStringList{"Contact"}
        << QStringList{"Contact rapide"};
    // "far" is an English word, found through the target language. The delivered text is still
    // named here by its French side, as in the other rows.
    QTest::newRow("a word of the target finds its text")
        << "far" << false << true << QStringList{} << QStringList{"About"} << QStringList{"Mirage lointain"};
    // Contact and Home are announced because they have texts waiting for a translation. The
    // project's own text is not waiting, so restricting the list to it leaves nothing.
    QTest::newRow("the project chip alone: only the project's texts")
        << "" << true << false << QStringList{"[project]"} << QStringList{"Contact", "Home"} << QStringList{};
    QTest::newRow("the project chip and a query over it")
        << "accept" << false << false << QStringList{"[project]"} << QStringList{"[project]"}
        << QStringList{"Accepter"};
}

void TestSiteTextSearch::textsDelivered()
{
    QFETCH(QString, query);
    QFETCH(bool, pending);
    QFETCH(bool, onlyMatching);
    QFETCH(QStringList, picked);
    QFETCH(QStringList, reported);
    QFETCH(QStringList, texts);
    SearchRun run(frenchToEnglish(mFixture->project(), query, pending, onlyMatching, picked));
    QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), TEST_WAIT_MS);
    // The pages are reported exactly once per search, even when nothing was found, as in the row
    // for "zzzz".
    QCOMPARE(run.infoCount(), 1);
    QCOMPARE(run.infoLabels(), reported);
    QStringList delivered = run.texts("fr");
    delivered.sort();
    QCOMPARE(delivered, texts);
}

void TestSiteTextSearch::aCyrillicQueryFindsItsText()
{
    // The query is the second word of the text, and with the switch for matching texts on, the
    // other text of the Home page is left out.
    SearchRun run(frenchToEnglish(mFixture->project(), "мир", false, true, {}));
    QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), TEST_WAIT_MS);
    QCOMPARE(run.infoLabels(), QStringList{"Home"});
    QCOMPARE(run.texts("fr"), QStringList{"Привет, мир"});
    QCOMPARE(run.items().first().elementKind, int(SExplorerProject::ELEM_PAGE_BODY));
    QCOMPARE(run.items().first().page, mFixture->page("Home"));
}

void TestSiteTextSearch::aSearchWritesNothing()
{
    Project *project = mFixture->project();
    const QStringList before = indexState(project);
    const QMap<QString, QByteArray> files = mFixture->files();
    // One search at a time, as the tool runs them.
    for (const QString &query : {QStringLiteral("world"), QString()}) {
        SearchRun run(frenchToEnglish(project, query, true, false, {}));
        QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), TEST_WAIT_MS);
    }
    QCOMPARE(indexState(project), before);
    QCOMPARE(mFixture->files(), files);
}

void TestSiteTextSearch::publicationWalksLeaveSharedListsShared_data()
{
    QTest::addColumn<PublicationWalk>("walk");
    QTest::addColumn<QString>("answer");
    QTest::newRow("naming the component that shows a picture")
        << PublicationWalk([](Project *, BasePage *page, const Serializable *usage) {
               return PicturePlace::described(page, usage);
           })
        << "the component \"Text\" of the page \"Home\"";
    QTest::newRow("listing the resources the pages use")
        << PublicationWalk([](Project *project, BasePage *, const Serializable *) {
               ResourceUsageCollector collector(project);
               project->visitResourceUsages(&collector);
               return QString();
           })
        << QString();
}

// The publication walks the documents on its own thread while the window
// reads them: a list the documents share with another copy stays shared,
// and the documents are left as they were.
void TestSiteTextSearch::publicationWalksLeaveSharedListsShared()
{
    QFETCH(PublicationWalk, walk);
    QFETCH(QString, answer);
    Project *project = mFixture->project();
    BasePage *home = mFixture->page(QStringLiteral("Home"));
    QVERIFY(home);
    const QList<DataItemSmartText *> texts = textsOf(home);
    QCOMPARE(texts.size(), 2);
    // Taken through a pointer to const and from the last text, so the walk has to pass the first
    // text before it reaches the usage.
    const Serializable *usage = &texts.last()->textContainer().block(0);
    QList<QList<SmtTextBlockData>> held;
    // Each copy shares its storage with the document's list, as Qt containers do until one side is
    // accessed for writing. A walk that touched the list through a non-const call would detach it,
    // and isSharedWith() below would then be false.
    for (DataItemSmartText *text : texts)
        held << text->textContainer().blocks();
    const QStringList before = documentTexts(project);
    QString given;
    std::unique_ptr<QThread> thread(QThread::create([&] { given = walk(project, home, usage); }));
    thread->start();
    // given is written on the other thread, so it may be read only once wait() has confirmed that
    // the thread ended.
    QVERIFY(thread->wait(TEST_WAIT_MS));
    QCOMPARE(given, answer);
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(texts.at(i)->textContainer().blocks().isSharedWith(held.at(i)),
                 qPrintable(QString::number(i)));
    QCOMPARE(documentTexts(project), before);
}

void TestSiteTextSearch::theWindowReadsTheProjectUnchangedWhileSearchesRun()
{
    Project *project = mFixture->project();
    const QStringList before = documentTexts(project);
    // Repeated 20 times so that the readings have many chances to overlap with a walk on the
    // search thread.
    for (int search = 0; search < 20; ++search) {
        SearchRun run(frenchToEnglish(project, "", false, false, {}));
        // The window reads every document while the search walks them.
        const QDeadlineTimer deadline(60000);
        while (!run.isFinished() && !deadline.hasExpired()) {
            QCOMPARE(documentTexts(project), before);
            // This loop occupies the main thread, so signals queued by the search thread would not
            // be delivered without it.
            QCoreApplication::processEvents();
        }
        QVERIFY(run.isFinished());
        QCOMPARE(run.infoCount(), 1);
    }
}

void TestSiteTextSearch::aStoppedSearchEndsWithoutReporting()
{
    QSemaphore entered;
    QSemaphore release;
    // The search stops at each page it enters until release is signalled, which fixes the moment
    // at which the interruption arrives.
    TranslationMessageExplorer::setPageEntryHook([&](BasePage *) {
        entered.release();
        release.acquire();
    });
    SearchRun run(frenchToEnglish(mFixture->project(), "", true, false, {}));
    // The result is kept and checked later: a QVERIFY failing here would return while the search
    // thread might still be waiting in the hook.
    const bool held = entered.tryAcquire(1, TEST_WAIT_MS);
    // Requested before the release, so the search finds the request when it resumes. A single
    // release is given, and a search that went on to another page would block there and run into
    // the timeout below.
    run.thread()->requestInterruption();
    release.release();
    QVERIFY(held);
    QTRY_VERIFY_WITH_TIMEOUT(run.isFinished(), TEST_WAIT_MS);
    // The hook refers to the two semaphores of this function, so it is removed before they go out
    // of scope, and after the search has ended.
    TranslationMessageExplorer::setPageEntryHook({});
    QCOMPARE(run.infoCount(), 0);
    QVERIFY(run.items().isEmpty());
}

APP_TEST_MAIN(TestSiteTextSearch)
#include "tst_sitetextsearch.moc"
