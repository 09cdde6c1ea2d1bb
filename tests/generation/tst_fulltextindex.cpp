/*
 * Checks which pages, templates and languages a search-index pass touches, by comparing three
 * observable results: the words stored per document, the update id of each language, and the
 * modified flags. The tests follow one path: open a project from a bench, change texts, run
 * syncFullTextIndex, then compare against a snapshot taken before. Order matters, because a
 * document that is already indexed in a language is read again only once that language is marked,
 * so an edit after the first pass needs an explicit mark. Tests that look at modified flags of a
 * later pass save first, so that the flags left by the first pass do not hide the result.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "GenerationTestBench.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"

namespace {

// Returns the first page or template with the label, or null when there is none. Most callers
// dereference the result directly, so the labels they use must exist in the project the bench
// opens.
BasePage *byLabel(Project *project, const QString &label)
{
    for (BasePage *page : project->basePages()) {
        if (page->pageData()->label() == label)
            return page;
    }
    return nullptr;
}

// The cast is unchecked: the page's data must really be a PageData, because a wrong type would not
// be detected here.
PageData *pageDocument(BasePage *page)
{
    return static_cast<PageData *>(page->pageData());
}

// The words of the document in the language as "word=count", in the index's
// order; "=n" is the empty word.
QStringList wordsOf(FullTextSearchMultiLangAtomicDB &index, const QString &lang)
{
    // A language without a record gives an empty list, the same as a record without words. A
    // record holding only the empty word gives "=1" instead, which is how the tests tell an
    // indexed blank page from one without words.
    QStringList words;
    if (const FullTextSearchAtomicDB *record = index.languageDb(lang, false)) {
        for (auto it = record->words().cbegin(); it != record->words().cend(); ++it)
            words << it.key() + QLatin1Char('=') + QString::number(it.value());
    }
    return words;
}

QStringList wordsOf(BasePage *page, const QString &lang)
{
    return wordsOf(page->pageData()->fullTextDatas(), lang);
}

// Block 0 must already exist, which is why addText forces one block before it calls this. Changing
// the text marks nothing for indexing; the caller has to do that when the page is already indexed.
void setText(DataItemSmartText *component, const QString &lang, const QString &text)
{
    component->textContainer().block(0).datas().setPlainText(lang, text);
}

// A text component holding the text in the language, added to the page.
DataItemSmartText *addText(BasePage *page, const QString &lang, const QString &text)
{
    // The returned pointer is the same object that the page's item list holds, so a test can later
    // change its text or remove it from the page through that pointer.
    auto *component = new DataItemSmartText();
    component->textContainer().forceOneBlock();
    setText(component, lang, text);
    page->pageData()->items().append(component);
    return component;
}

// The update ids of the search index sync instances, by language.
QMap<QString, QString> instanceIds(Project *project)
{
    QMap<QString, QString> ids;
    const QMap<QString, FullTextIndexSyncInstance> &instances =
        project->projectData().fullTextSyncInstances();
    // An instance counts only if its own language equals the key it is stored under. A misfiled
    // instance therefore shows up as a missing language in the tests that compare the keys.
    for (auto it = instances.cbegin(); it != instances.cend(); ++it) {
        if (it.value().lang() == it.key())
            ids.insert(it.key(), it.value().uuidUpdate());
    }
    return ids;
}

// The pages and templates the project marks as holding unsaved changes.
QStringList modifiedLabels(Project *project)
{
    QStringList labels;
    for (BasePage *page : project->basePages()) {
        if (page->isModified())
            labels << page->pageData()->label();
    }
    return labels;
}

// The project as a publication finds it after an earlier one: every
// document indexed, everything saved.
std::unique_ptr<Project> indexedProject(GenerationTestBench &bench)
{
    // A null project is handed back for the caller's QVERIFY to report.
    auto project = bench.open();
    if (!project)
        return project;
    // The pass has to come before the save, since it marks the documents it indexes as modified.
    // With false the site messages are left out, so only pages and templates are indexed here.
    syncFullTextIndex(project.get(), false);
    QString error;
    // A failed save only prints a warning and the project is still returned. Its documents may
    // then keep their modified flags, and the tests that expect a clean start fail on those.
    if (!project->save(&error))
        qWarning("cannot save: %s", qUtf8Printable(error));
    return project;
}

} // namespace

// The refresh of the site-search words: which documents and languages are
// indexed again, what words a page gets, and the sync instance of each
// language whose update id makes the run write its search index file.
class TestFullTextIndex : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // ending in _data, so the two names of a pair must change together.
    void wordsOfAPage_data();
    void wordsOfAPage();
    void theFirstPassIndexesEveryDocumentInEveryActiveLanguage();
    void anAddedLanguageIsIndexedInEveryDocument();
    void aRemovedLanguageLosesItsInstanceAndKeepsItsWords();
    void aPassWithNothingMarkedRenewsNoId();
    void aPageSavedInOneLanguageIsIndexedAgainInThatLanguageOnly();
    void theLanguagesMarkedAreThoseWhoseWordsChanged_data();
    void theLanguagesMarkedAreThoseWhoseWordsChanged();
    void aPageIndexHoldsNoWordOfItsTemplates();
    void theSiteMessagesAreIndexedOnlyWhenAsked();
    void wordsOfAnOlderRuleAreMadeAgainOnce();
};

void TestFullTextIndex::wordsOfAPage_data()
{
    // The column names and types must match the QFETCH calls in wordsOfAPage. The expected words
    // are listed in key order with the empty word first, because the lists are compared element by
    // element.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("keywordsAll");
    QTest::addColumn<QString>("keywordsFr");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QStringList>("words");
    // Without a custom file name every page holds the empty word once.
    QTest::newRow("a title split at punctuation and hyphens, accents dropped")
        << "Déjà-vu, l'été!"
        << ""
        << ""
        << ""
        << "" << QStringList{"=1", "deja=1", "ete=1", "l=1", "vu=1"};
    QTest::newRow("Cyrillic words kept") << "Привет, мир"
                                         << ""
                                         << ""
                                         << ""
                                         << "" << QStringList{"=1", "мир=1", "привет=1"};
    QTest::newRow("a letter that does not decompose kept") << "Straße"
                                                           << ""
                                                           << ""
                                                           << ""
                                                           << "" << QStringList{"=1", "straße=1"};
    QTest::newRow("a word met twice counted twice") << "Home, sweet home"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "" << QStringList{"=1", "home=2", "sweet=1"};
    QTest::newRow("keywords of every language trimmed") << ""
                                                        << "Red, Blue"
                                                        << ""
                                                        << ""
                                                        << "" << QStringList{"=1", "blue=1", "red=1"};
    // The keywords of the language are also a text of the page, split into
    // words as texts are.
    QTest::newRow("keywords of the language keep their accents, as words of a text they lose them")
        << ""
        << ""
        << "Été\n Noël"
        << ""
        << "" << QStringList{"=1", "ete=1", "noel=1", "noël=1", "été=1"};
    // The pieces between commas and line breaks are trimmed and the blank ones dropped. The "=1"
    // still comes from the missing custom file name; if blank keywords counted too, the number
    // would be higher than 1.
    QTest::newRow("blank keywords left out") << ""
                                             << " , \n,red"
                                             << ""
                                             << ""
                                             << "" << QStringList{"=1", "red=1"};
    // The name is lowercased but not split at its hyphen, unlike a title, where "Déjà-vu" gives
    // two words. It also takes the place of the empty word, so no "=1" is expected.
    QTest::newRow("the custom file name is a word") << ""
                                                    << ""
                                                    << ""
                                                    << "Contact-Us"
                                                    << "" << QStringList{"contact-us=1"};
    // The single letter is dropped for a file name only: in a title it stays a word, as the "l=1"
    // of "l'été" shows.
    QTest::newRow("a one-letter custom name gives the empty word") << ""
                                                                   << ""
                                                                   << ""
                                                                   << "a"
                                                                   << "" << QStringList{"=1"};
    QTest::newRow("the words of a text component")
        << ""
        << ""
        << ""
        << ""
        << "Bonjour le monde" << QStringList{"=1", "bonjour=1", "le=1", "monde=1"};
}

void TestFullTextIndex::wordsOfAPage()
{
    QFETCH(QString, title);
    QFETCH(QString, keywordsAll);
    QFETCH(QString, keywordsFr);
    QFETCH(QString, customName);
    QFETCH(QString, component);
    QFETCH(QStringList, words);
    // The bench is declared before the project, so the project is destroyed first when the test
    // ends.
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    BasePage *about = byLabel(project.get(), "About");
    // All texts are set before the first pass, which indexes every document, so no language has to
    // be marked here.
    PagePropertiesDatas &properties = pageDocument(about)->properties();
    properties.metaTitle().setPlainText("fr", title);
    properties.metaTitle().setPlainText("en", "Other language");
    properties.setKeywordsNoLang(keywordsAll);
    properties.keywordsByLang().setPlainText("fr", keywordsFr);
    properties.keywordsByLang().setPlainText("en", "other");
    properties.setCustomPageName(customName);
    if (!component.isEmpty())
        addText(about, "fr", component);

    // One pass fills both languages, which lets the English checks below show that the French row
    // data did not spill over.
    syncFullTextIndex(project.get(), false);
    QCOMPARE(wordsOf(about, "fr"), words);
    // The other language's texts stay in its own words.
    QVERIFY(wordsOf(about, "en").contains("language=1"));
    // The three come from one occurrence in the title "Other language" and two from the keyword
    // "other", which counts once as a keyword and once as a word of the page's text.
    QVERIFY(wordsOf(about, "en").contains("other=3"));
}

void TestFullTextIndex::theFirstPassIndexesEveryDocumentInEveryActiveLanguage()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    // The project starts with no instances and no unsaved changes, so everything found after the
    // pass was made by it.
    QVERIFY(instanceIds(project.get()).isEmpty());
    QVERIFY(modifiedLabels(project.get()).isEmpty());
    syncFullTextIndex(project.get(), false);
    QCOMPARE(instanceIds(project.get()).keys(), (QStringList{"en", "fr"}));
    QCOMPARE(modifiedLabels(project.get()).size(), project->basePages().size());
    for (BasePage *page : project->basePages()) {
        // Comparing the whole map shows that the active languages are the only ones recorded.
        // False means that the language is indexed and no longer waits for a pass.
        const QMap<QString, bool> marks = page->pageData()->fullTextDatas().textModifications();
        QCOMPARE(marks, (QMap<QString, bool>{{"en", false}, {"fr", false}}));
    }
    // The project itself must also count as changed, because the new sync instances belong to its
    // data and would be lost without a save.
    QVERIFY(project->isModified());
}

void TestFullTextIndex::anAddedLanguageIsIndexedInEveryDocument()
{
    GenerationTestBench bench;
    auto project = indexedProject(bench);
    QVERIFY(project);
    const QMap<QString, QString> before = instanceIds(project.get());
    // The German title is set without marking the page. It is still picked up because the page has
    // never been indexed in that language.
    pageDocument(byLabel(project.get(), "About"))->properties().metaTitle().setPlainText("de", "Über uns");
    QVERIFY(project->langSettings().addEntry(ProjectLangSettingsEntry("de")));

    syncFullTextIndex(project.get(), false);
    const QMap<QString, QString> after = instanceIds(project.get());
    QCOMPARE(after.keys(), (QStringList{"de", "en", "fr"}));
    QVERIFY(!after.value("de").isEmpty());
    // The existing languages keep their ids, so adding a language does not make their index files
    // be written again.
    QCOMPARE(after.value("en"), before.value("en"));
    QCOMPARE(after.value("fr"), before.value("fr"));
    QCOMPARE(modifiedLabels(project.get()).size(), project->basePages().size());
    // The default of true makes a page without any German entry fail the comparison, just like one
    // that still waits.
    for (BasePage *page : project->basePages())
        QCOMPARE(page->pageData()->fullTextDatas().textModifications().value("de", true), false);
    // "Ü" decomposes into "U" and an accent, so it is indexed as "uber", whereas the "ß" in the
    // "Straße" row has no such form and stays.
    QCOMPARE(wordsOf(byLabel(project.get(), "About"), "de"), (QStringList{"=1", "uber=1", "uns=1"}));
}

void TestFullTextIndex::aRemovedLanguageLosesItsInstanceAndKeepsItsWords()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    BasePage *about = byLabel(project.get(), "About");
    pageDocument(about)->properties().metaTitle().setPlainText("en", "About us");
    syncFullTextIndex(project.get(), false);
    // The French id is taken before the removal, so the comparison below proves both that the
    // English instance is gone and that the French one was not renewed.
    const QString frId = instanceIds(project.get()).value("fr");
    project->langSettings().removeEntry("en");

    syncFullTextIndex(project.get(), false);
    QCOMPARE(instanceIds(project.get()), (QMap<QString, QString>{{"fr", frId}}));
    // Only the sync instance follows the list of active languages; the words stored in the page
    // stay as the first pass left them.
    QCOMPARE(wordsOf(about, "en"), (QStringList{"=1", "about=1", "us=1"}));
}

void TestFullTextIndex::aPassWithNothingMarkedRenewsNoId()
{
    GenerationTestBench bench;
    auto project = indexedProject(bench);
    QVERIFY(project);
    // Confirms that the save in indexedProject cleared the flags; otherwise the last check could
    // not tell what this pass did.
    QVERIFY(!project->isModified());
    const QMap<QString, QString> before = instanceIds(project.get());
    syncFullTextIndex(project.get(), false);
    QCOMPARE(instanceIds(project.get()), before);
    QVERIFY(modifiedLabels(project.get()).isEmpty());
    QVERIFY(!project->isModified());
}

void TestFullTextIndex::aPageSavedInOneLanguageIsIndexedAgainInThatLanguageOnly()
{
    GenerationTestBench bench;
    auto project = indexedProject(bench);
    QVERIFY(project);
    const QMap<QString, QString> before = instanceIds(project.get());
    BasePage *about = byLabel(project.get(), "About");
    PagePropertiesDatas &properties = pageDocument(about)->properties();
    // Both titles change but only French is marked below. English must therefore keep the index of
    // its formerly empty title, which is the single "=1", and its id must stay the same.
    properties.metaTitle().setPlainText("fr", "Qui sommes-nous");
    properties.metaTitle().setPlainText("en", "Who we are");
    // What saving the page shown in the editor in French does.
    about->markFullTextLanguage("fr");

    syncFullTextIndex(project.get(), false);
    QCOMPARE(wordsOf(about, "fr"), (QStringList{"=1", "nous=1", "qui=1", "sommes=1"}));
    QCOMPARE(wordsOf(about, "en"), QStringList{"=1"});
    const QMap<QString, QString> after = instanceIds(project.get());
    QVERIFY(after.value("fr") != before.value("fr"));
    QCOMPARE(after.value("en"), before.value("en"));
    // The other documents stay unmodified, which shows that the pass rewrote this page alone.
    QCOMPARE(modifiedLabels(project.get()), QStringList{"About"});
}

void TestFullTextIndex::theLanguagesMarkedAreThoseWhoseWordsChanged_data()
{
    // The marked languages are listed with "en" before "fr", the order in which the test collects
    // them, since the list comparison depends on order.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("a text changed in one language marks that language alone")
        << "edit fr" << QStringList{"fr"};
    QTest::newRow("a text removed marks every language it held words in")
        << "remove" << QStringList{"en", "fr"};
    QTest::newRow("a text added in two languages marks both") << "add" << QStringList{"en", "fr"};
    // The text goes from "Bonjour" to "bonjour !". Case and punctuation do not reach the index, so
    // both give bonjour=1 and there is nothing to index again.
    QTest::newRow("a text whose words stay marks none") << "same words" << QStringList();
}

// A document whose texts changed, in whatever language, compared with its
// index: each language whose words differ waits for the next pass, without
// its former words; the pass then gives each language exactly its words.
void TestFullTextIndex::theLanguagesMarkedAreThoseWhoseWordsChanged()
{
    QFETCH(QString, change);
    QFETCH(QStringList, marked);
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    BasePage *about = byLabel(project.get(), "About");
    DataItemSmartText *text = addText(about, "fr", "Bonjour");
    setText(text, "en", "Hello");
    syncFullTextIndex(project.get(), false);
    // Saving clears the modified flag of the page, so the later check of isModified sees only what
    // markChangedFullTextLanguages did.
    QVERIFY(project->save());
    const QMap<QString, QString> before = instanceIds(project.get());

    // The strings must match the rows of the data function exactly. Any other value ends in the
    // last branch, which changes the text but not its words.
    if (change == QLatin1String("edit fr"))
        setText(text, "fr", "Salut");
    else if (change == QLatin1String("remove"))
        about->pageData()->items().removeOne(text);
    else if (change == QLatin1String("add"))
        setText(addText(about, "fr", "Bienvenue"), "en", "Welcome");
    else
        setText(text, "fr", "bonjour !");
    // No language is passed: the function finds the changed ones by comparing the texts with the
    // stored index. It therefore has to run after the change and before the next pass.
    markChangedFullTextLanguages(about);

    QStringList waiting;
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("fr")}) {
        if (about->pageData()->fullTextDatas().isLanguageModified(lang)) {
            waiting << lang;
            // A waiting language must already have lost its old words. After "remove", for
            // example, neither "bonjour" nor "hello" may remain while the page waits.
            QVERIFY2(wordsOf(about, lang).isEmpty(), qPrintable(lang));
        }
    }
    QCOMPARE(waiting, marked);
    QCOMPARE(about->isModified(), !marked.isEmpty());
    syncFullTextIndex(project.get(), false);
    const QMap<QString, QString> after = instanceIds(project.get());
    // An id changes exactly when its language was marked. For "edit fr" the French id is new and
    // the English one is the same as before.
    for (const QString &lang : {QStringLiteral("en"), QStringLiteral("fr")})
        QCOMPARE(after.value(lang) != before.value(lang), marked.contains(lang));
    const QStringList french = wordsOf(about, "fr");
    const QStringList english = wordsOf(about, "en");
    // The exact count of 1 also shows that the new words replace the old ones: adding them on top
    // would turn an unchanged "bonjour" into bonjour=2.
    QCOMPARE(french.contains("salut=1"), change == QLatin1String("edit fr"));
    QCOMPARE(french.contains("bonjour=1"),
             change != QLatin1String("edit fr") && change != QLatin1String("remove"));
    QCOMPARE(english.contains("hello=1"), change != QLatin1String("remove"));
    QCOMPARE(english.contains("welcome=1"), change == QLatin1String("add"));
    QCOMPARE(french.contains("bienvenue=1"), change == QLatin1String("add"));
}

void TestFullTextIndex::aPageIndexHoldsNoWordOfItsTemplates()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    auto *banner = qobject_cast<PageTemplate *>(byLabel(project.get(), "Banner"));
    // The cast gives null when the label is missing or belongs to something other than a template,
    // so the check covers both cases.
    QVERIFY(banner);
    addText(banner, "fr", "Promotion");
    Page *home = project->homePage();
    // Without this link between the page and the template, the check on the home page's words
    // would pass without proving anything.
    QVERIFY(home->allTemplates().contains(banner));

    syncFullTextIndex(project.get(), false);
    // A template gets no empty word, as the list holds nothing but "promotion=1". The home page
    // has its own "=1" and must not gain "promotion" from the template it uses.
    QCOMPARE(wordsOf(banner, "fr"), QStringList{"promotion=1"});
    QCOMPARE(wordsOf(home, "fr"), QStringList{"=1"});
}

void TestFullTextIndex::theSiteMessagesAreIndexedOnlyWhenAsked()
{
    GenerationTestBench bench;
    auto project = bench.open();
    QVERIFY(project);
    ProjectData &data = project->projectData();
    // These texts belong to the project data and not to a page, and they have an index of their
    // own there.
    data.localizedMessages().labelButton().setPlainText("fr", "J'ai compris");
    data.localizedMessages().labelLogin().setPlainText("fr", "Identifiant");
    syncFullTextIndex(project.get(), false);
    QVERIFY(wordsOf(data.fullTextDatas(), "fr").isEmpty());
    // The messages are not even noted as waiting when they are left out, so the map of marks stays
    // empty.
    QVERIFY(data.fullTextDatas().textModifications().isEmpty());
    const QMap<QString, QString> before = instanceIds(project.get());

    // The pages were indexed by the first pass and nothing was marked since, so the new French id
    // below can only come from the messages.
    syncFullTextIndex(project.get(), true);
    QCOMPARE(wordsOf(data.fullTextDatas(), "fr"), (QStringList{"ai=1", "compris=1", "identifiant=1", "j=1"}));
    // English is recorded as indexed too, although the test sets no English message.
    QCOMPARE(data.fullTextDatas().textModifications(), (QMap<QString, bool>{{"en", false}, {"fr", false}}));
    QVERIFY(instanceIds(project.get()).value("fr") != before.value("fr"));
}

void TestFullTextIndex::wordsOfAnOlderRuleAreMadeAgainOnce()
{
    GenerationTestBench bench;
    {
        // An index made by the former rule: the Cyrillic title gave the
        // empty word, and nothing waits for indexing.
        auto project = bench.open();
        QVERIFY(project);
        for (BasePage *page : project->basePages()) {
            FullTextSearchMultiLangAtomicDB &index = page->pageData()->fullTextDatas();
            // False for both languages says that nothing waits, so an ordinary pass would leave
            // these documents alone. Only the missing rule version can cause them to be indexed
            // again.
            index.textModifications() = {{"en", false}, {"fr", false}};
            index.addWords("fr", {QString()});
            // The index is changed directly, so the page is flagged by hand to have the save
            // include it.
            page->setModified();
        }
        pageDocument(byLabel(project.get(), "About"))->properties().metaTitle().setPlainText("fr", "Привет");
        QVERIFY(project->save());
        // The project is closed and leaves its scope before its file is edited on disk, so the
        // edited document is what the next open reads.
        QVERIFY(project->close());
    }
    // Written before the rule was versioned: without the version.
    const QString path = bench.projectFolder() + Project::projectFileName();
    QByteArray document = fileContent(path);
    // No pass has run yet, so the file still holds version 0. The check is needed because replace
    // would silently do nothing if the element were written differently, and the test would then
    // not cover a document without a version.
    QVERIFY(document.contains("<FtRuleVersion>0</FtRuleVersion>"));
    QVERIFY(writeFile(path, document.replace("<FtRuleVersion>0</FtRuleVersion>", "")));

    auto project = bench.open();
    QVERIFY(project);
    syncFullTextIndex(project.get(), false);
    // The words are made from scratch: the stored empty word is replaced and not added to, or its
    // count would be 2. The Cyrillic title now gives a real word.
    QCOMPARE(wordsOf(byLabel(project.get(), "About"), "fr"), (QStringList{"=1", "привет=1"}));
    QCOMPARE(modifiedLabels(project.get()).size(), project->basePages().size());
    QCOMPARE(instanceIds(project.get()).keys(), (QStringList{"en", "fr"}));
    // Saving clears the flags that the remaking set on every document, so the next pass starts
    // clean and any flag found after it would mean the words were made again.
    QVERIFY(project->save());

    const QMap<QString, QString> ids = instanceIds(project.get());
    syncFullTextIndex(project.get(), false);
    QVERIFY(modifiedLabels(project.get()).isEmpty());
    QCOMPARE(instanceIds(project.get()), ids);
}

// The test class is defined in this source file and uses Q_OBJECT, so the moc output has to be
// included here, after the class definition, for its meta-object code to be compiled and linked.
APP_TEST_MAIN(TestFullTextIndex)
#include "tst_fulltextindex.moc"
