/*
 * Tests the settings sheet that edits a page's extra search keywords, first built directly over a
 * PagePropertiesDatas, then inside the dialog that the page's settings open. The data-driven tests
 * fill the properties, build the sheet over them and compare what its two editors show, what
 * validAndSave() writes back and what checkInformationSettings() reports. French is the current
 * language at the start of each test, so the language editor works on "fr" while "en" plays the
 * language that must stay untouched. The last test takes a whole project through the cycle: index
 * the site, change the keywords in the modal dialog, index again, and read the words kept for both
 * languages.
 */
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "PlainTextEdit.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "SettingsProject/InternalSearchKeywordsPageSheet.h"
#include "SettingsProject/SettingsPageDialog.h"
#include "SettingsSheetCheckInfos.h"
#include "SettingsSheetValidationStatus.h"
#include "WebSynchronization/FullTextSearch/FullTextIndexRefresh.h"

#include <QLabel>

namespace {

// Searches the whole widget tree below the sheet by object name. The result is null when no
// PlainTextEdit has that name, which is why theFormHasItsNamedControls checks the pointer before
// it reads from it.
PlainTextEdit *edit(QWidget *sheet, const char *name)
{
    return sheet->findChild<PlainTextEdit *>(QString::fromLatin1(name));
}

// Collects labels at every depth, hidden ones too: a text found here proves that some label holds
// it, not that the user sees it.
QStringList labelTexts(QWidget *widget)
{
    QStringList texts;
    for (const QLabel *label : widget->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

// The page settings sheet of the extra search keywords, alone and in the
// page settings dialog that the page's settings open.
class TestSearchKeywordsSheet : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test and each data row, so a row starts in French whatever
    // the one before did. The "fr" columns below depend on it, since the sheet's second editor
    // works on the current language.
    void init() { LanguageManager::instance()->changeLanguage("fr"); }
    void theFormHasItsNamedControls();
    void keywordsAreShownOnePerLine_data();
    void keywordsAreShownOnePerLine();
    void savingTrimsAndLeavesOtherLanguages_data();
    void savingTrimsAndLeavesOtherLanguages();
    void theSummaryTellsOfKeywords_data();
    void theSummaryTellsOfKeywords();
    void thePageSettingsReachTheSheet_data();
    void thePageSettingsReachTheSheet();
};

// The other tests reach the editors by these object names, so a control renamed in the form has to
// be renamed in them as well.
void TestSearchKeywordsSheet::theFormHasItsNamedControls()
{
    // The sheet receives a pointer to the properties. Declared first, they are destroyed last and
    // so outlive the sheet.
    PagePropertiesDatas properties;
    InternalSearchKeywordsPageSheet sheet("Internal search keywords", &properties);
    QCOMPARE(sheet.objectName(), QStringLiteral("InternalSearchKeywordsPageSheet"));
    QCOMPARE(sheet.title(), QStringLiteral("Internal search keywords"));
    QCOMPARE(sheet.size(), QSize(624, 445));
    QCOMPARE(sheet.findChild<QLabel *>("label_title")->text(), QStringLiteral("Keywords no lang dependant"));
    QCOMPARE(sheet.findChild<QLabel *>("label_description")->text(),
             QStringLiteral("Description Keywords name no lang dependant"));
    QVERIFY(sheet.findChild<QLabel *>("label_description")->wordWrap());
    QCOMPARE(sheet.findChild<QLabel *>("label_title_2")->text(), QStringLiteral("Keywords lang dependant"));
    for (const char *name : {"edit_keywords_no_lang", "edit_keywords_lang"}) {
        QVERIFY(edit(&sheet, name));
        QCOMPARE(edit(&sheet, name)->maximumHeight(), 80);
        QCOMPARE(edit(&sheet, name)->placeholderText(), QStringLiteral("List of search keywords"));
    }
}

void TestSearchKeywordsSheet::keywordsAreShownOnePerLine_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("fr");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("shownAll");
    QTest::addColumn<QString>("shownFr");
    // The text is cut at the comma alone, into "red" and " blue"; the space belongs to the second
    // part and shows at the start of its line.
    QTest::newRow("the part after a comma keeps its space") << "red, blue"
                                                            << ""
                                                            << ""
                                                            << "red\n blue"
                                                            << "";
    // Commas and line feeds both separate: ",a,,b\n\nc," gives seven parts, four of them empty,
    // and a, b and c remain. In "vert,\nbleu" the empty part between the comma and the line feed
    // goes the same way.
    QTest::newRow("commas and line feeds, empty parts dropped") << ",a,,b\n\nc,"
                                                                << "vert,\nbleu"
                                                                << ""
                                                                << "a\nb\nc"
                                                                << "vert\nbleu";
    // With French current, the English keywords may show in neither editor.
    QTest::newRow("keywords of another language only") << ""
                                                       << ""
                                                       << "green"
                                                       << ""
                                                       << "";
}

// The properties are filled before the sheet is built, because the editors are read right after
// the constructor, with no call in between that would load them.
void TestSearchKeywordsSheet::keywordsAreShownOnePerLine()
{
    QFETCH(QString, all);
    QFETCH(QString, fr);
    QFETCH(QString, en);
    QFETCH(QString, shownAll);
    QFETCH(QString, shownFr);
    PagePropertiesDatas properties;
    properties.setKeywordsNoLang(all);
    properties.keywordsByLang().setPlainText("fr", fr);
    properties.keywordsByLang().setPlainText("en", en);
    InternalSearchKeywordsPageSheet sheet("title", &properties);
    QCOMPARE(edit(&sheet, "edit_keywords_no_lang")->toPlainText(), shownAll);
    QCOMPARE(edit(&sheet, "edit_keywords_lang")->toPlainText(), shownFr);
}

void TestSearchKeywordsSheet::savingTrimsAndLeavesOtherLanguages_data()
{
    QTest::addColumn<QString>("typedAll");
    QTest::addColumn<QString>("typedFr");
    QTest::addColumn<QString>("storedAll");
    QTest::addColumn<QString>("storedFr");
    // Trimming applies to the text as a whole, not to each line: "\n red\n blue \n" loses its
    // outer blanks and line feeds and becomes "red\n blue", in which the space before "blue" is an
    // inner one and stays.
    QTest::newRow("both ends trimmed, inner lines kept") << "\n red\n blue \n"
                                                         << "  vert\n"
                                                         << "red\n blue"
                                                         << "vert";
    QTest::newRow("both editors empty") << ""
                                        << ""
                                        << ""
                                        << "";
}

// The three keyword texts start out non-empty, so an empty stored value shows that saving
// overwrote "old" or "ancien" instead of skipping an empty editor.
void TestSearchKeywordsSheet::savingTrimsAndLeavesOtherLanguages()
{
    QFETCH(QString, typedAll);
    QFETCH(QString, typedFr);
    QFETCH(QString, storedAll);
    QFETCH(QString, storedFr);
    PagePropertiesDatas properties;
    properties.setKeywordsNoLang("old");
    properties.keywordsByLang().setPlainText("fr", "ancien");
    properties.keywordsByLang().setPlainText("en", "green, old");
    InternalSearchKeywordsPageSheet sheet("title", &properties);
    edit(&sheet, "edit_keywords_no_lang")->setPlainText(typedAll);
    edit(&sheet, "edit_keywords_lang")->setPlainText(typedFr);
    SettingsSheetValidationStatus status;
    QVERIFY(sheet.validAndSave(&status));
    // The keywords for every language come back as a list, one entry per line typed; joining them
    // with line feeds allows a comparison with a single string.
    QCOMPARE(properties.keywordsNoLang().join('\n'), storedAll);
    QCOMPARE(properties.keywordsByLang().toPlainText("fr"), storedFr);
    // The comma makes this comparison strict: a text split and joined again with line feeds would
    // no longer equal "green, old".
    QCOMPARE(properties.keywordsByLang().toPlainText("en"), QStringLiteral("green, old"));
    QVERIFY(status.errorString.isEmpty());
}

void TestSearchKeywordsSheet::theSummaryTellsOfKeywords_data()
{
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("fr");
    QTest::addColumn<QString>("en");
    QTest::addColumn<bool>("told");
    QTest::newRow("none") << ""
                          << ""
                          << "" << false;
    QTest::newRow("keywords of every language") << "red"
                                                << ""
                                                << "" << true;
    QTest::newRow("keywords of the language edited") << ""
                                                     << "rouge"
                                                     << "" << true;
    // The summary speaks for what applies to the language edited, so English keywords alone leave
    // it silent while French is current.
    QTest::newRow("keywords of another language only") << ""
                                                       << ""
                                                       << "red" << false;
}

// The returned flag and the infos have to agree: when the sheet has nothing to tell, the text
// stays empty and customColorSubtitle() gives -1.
void TestSearchKeywordsSheet::theSummaryTellsOfKeywords()
{
    QFETCH(QString, all);
    QFETCH(QString, fr);
    QFETCH(QString, en);
    QFETCH(bool, told);
    PagePropertiesDatas properties;
    properties.setKeywordsNoLang(all);
    properties.keywordsByLang().setPlainText("fr", fr);
    properties.keywordsByLang().setPlainText("en", en);
    InternalSearchKeywordsPageSheet sheet("title", &properties);
    SettingsSheetCheckInfos infos;
    QCOMPARE(sheet.checkInformationSettings(&infos), told);
    QCOMPARE(infos.text(), told ? QStringLiteral("Presence of extra keywords") : QString());
    QCOMPARE(infos.customColorSubtitle(), told ? 2 : -1);
}

void TestSearchKeywordsSheet::thePageSettingsReachTheSheet_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted: the page has the keywords") << true;
    QTest::newRow("cancelled: the page is left as it was") << false;
}

// The user opens the settings of the page shown (a double click on an empty
// place of the page does), types keywords and closes the dialog; the next
// refresh of the site search indexes what was accepted, the keywords of
// every language in every language, though the page was indexed before.
void TestSearchKeywordsSheet::thePageSettingsReachTheSheet()
{
    QFETCH(bool, accept);
    // Declared before the project, so that the folder is removed only after the project that lives
    // in it has been destroyed.
    QTemporaryDir dir;
    auto project = loadProject(projectFolder(dir));
    QVERIFY(project);
    project->langSettings().setMultilangEnabled(true);
    QCOMPARE(project->langSettings().activeLanguageCodes(), (QStringList{"fr", "en"}));
    ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    // Chosen again now that the project is current and multilingual, so the sheet is sure to edit
    // French.
    LanguageManager::instance()->changeLanguage("fr");
    Page *page = project->homePage();
    PagePropertiesDatas &properties = page->pageData()->properties();
    properties.setKeywordsNoLang("shoes");
    ManagerCurrentPage::instance()->setCurrentPagePointer(page);
    // This first pass indexes the page with "shoes" alone. The second pass after the dialog must
    // then notice the changed keywords of a page it already knows.
    syncFullTextIndex(project.get(), false);
    bool shown = false;
    // Registered before the dialog opens, because openPageSettings() returns only once the dialog
    // is closed, and this handler is what closes it. The flag "shown" proves afterwards that it
    // ran.
    onNextModalDialog<SettingsPageDialog>([&](SettingsPageDialog *dialog) {
        const QStringList texts = labelTexts(dialog);
        shown = texts.contains("Internal search keywords") &&
                texts.contains("Apply additional keywords to the page") &&
                texts.contains("Presence of extra keywords");
        auto *sheet = dialog->findChild<InternalSearchKeywordsPageSheet *>();
        QVERIFY(sheet);
        QCOMPARE(edit(sheet, "edit_keywords_no_lang")->toPlainText(), QStringLiteral("shoes"));
        // The trailing space is there to be trimmed: the accepted text becomes the two entries
        // "shoes" and "boots".
        edit(sheet, "edit_keywords_no_lang")->setPlainText("shoes\nboots ");
        edit(sheet, "edit_keywords_lang")->setPlainText("bottes");
        accept ? dialog->accept() : dialog->reject();
    });
    ManagerCurrentPage::instance()->openPageSettings(nullptr);
    QVERIFY(shown);
    QCOMPARE(properties.keywordsNoLang(), accept ? QStringList({"shoes", "boots"}) : QStringList({"shoes"}));
    QCOMPARE(properties.keywordsByLang().toPlainText("fr"), accept ? QStringLiteral("bottes") : QString());

    syncFullTextIndex(project.get(), false);
    FullTextSearchMultiLangAtomicDB &index = page->pageData()->fullTextDatas();
    // "boots" was typed for every language and must reach both indexes, "bottes" only the French
    // one. After Cancel neither is found, while "shoes" from the first pass stays.
    const QMap<QString, int> words = index.languageDb("fr", false)->words();
    QCOMPARE(words.contains("bottes"), accept);
    QCOMPARE(words.contains("boots"), accept);
    QVERIFY(words.contains("shoes"));
    QVERIFY(index.languageDb("en", false));
    const QMap<QString, int> otherWords = index.languageDb("en", false)->words();
    QCOMPARE(otherWords.contains("boots"), accept);
    QVERIFY(!otherWords.contains("bottes"));

    // Both singletons were given plain pointers into the local project, which is destroyed when
    // the test returns; they are cleared first so that nothing reaches it later.
    ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
EDITOR_TEST_MAIN(TestSearchKeywordsSheet)
#include "tst_searchkeywordssheet.moc"
