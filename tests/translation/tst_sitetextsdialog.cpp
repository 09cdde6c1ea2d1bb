/*
 * Drives the site-texts translation dialog through its widgets over a fixture project and checks
 * what it shows and what it leaves behind. A test builds a DialogRun, which shows the dialog and
 * so starts the opening search on a thread; it then sets a query and polls with the QTRY macros
 * until the rows arrive. Edits are read from the dialog's context until accept() carries them into
 * the project, while reject() drops them. init() gives each test run a new fixture and the stored
 * pair fr/en, and cleanup() detaches the search hook and the current project before the fixture is
 * destroyed.
 */
#include "AdvPlainTextEdit.h"
#include "CheckBoxSwitch.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "GeneralGui/MainWindow.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "NextModalDialog.h"
#include "Project/AppSettings.h"
#include "Project/ProjectProxyGlobal.h"
#include "QueuedCalls.h"
#include "SearchLineEdit.h"
#include "SiteTextsFixture.h"
#include "SiteTextsRows.h"
#include "SmtStyleSelectionToolbar.h"
#include "TranslationMessageTool/Gui/ItemResultMessageTranslation.h"
#include "TranslationMessageTool/Gui/MessageManagerDialog.h"
#include "TranslationMessageTool/Gui/PanelConfigTranslationMessage.h"
#include "TranslationMessageTool/Gui/PanelResultsTranslationMessage.h"
#include "TranslationMessageTool/Gui/SearchCriteriaDisplayWidgetItem.h"
#include "TranslationMessageTool/Gui/SmtTranslationMessageWidget.h"
#include "TranslationMessageTool/ThreadResultsTranslationMessage.h"
#include "TranslationMessageTool/TranslationMessageExplorer.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>

#include <atomic>

namespace {

// The site-texts dialog over the fixture project, built as the Tools menu
// builds it once the site-search words are up to date, and shown.
struct DialogRun
{
    // Nothing waits here, so the opening search may still be running when the constructor returns.
    // A test that counts searches or installs a page hook calls waitForTheOpeningList() first.
    explicit DialogRun(SiteTextsFixture &fixture) : dialog(fixture.project()) { dialog.show(); }
    // Closes the dialog even when a failed check returns early from the test. After an accept()
    // this is a second close, and it must leave the written texts alone:
    // okWritesTheTextsAndMarksTheirPages compares the project after its run has been destroyed.
    ~DialogRun() { dialog.reject(); }

    // The lookup goes by object name and widget type through the whole dialog and gives null when
    // nothing matches, so renaming a widget in the dialog means changing the string here as well.
    template<class T> T *child(const QString &name) const { return dialog.findChild<T *>(name); }
    QComboBox *source() const { return child<QComboBox>("cb_source"); }
    QComboBox *target() const { return child<QComboBox>("cb_target"); }
    SearchLineEdit *search() const { return child<SearchLineEdit>("edit_search"); }
    CheckBoxSwitch *pending() const { return child<CheckBoxSwitch>("cb_switch_filter_tr_to_do"); }
    CheckBoxSwitch *onlyMatching() const { return child<CheckBoxSwitch>("cb_switch_type_search"); }
    QList<ItemResultMessageTranslation *> rows() const { return dialog.resultsPanel()->rows(); }
    // The row whose source text is the text, null when none.
    ItemResultMessageTranslation *row(const QString &sourceText) const
    {
        return SiteTextsRows::withSource(dialog.resultsPanel(), sourceText);
    }
    // Picks the language of the box by its code, as the user does.
    static void choose(QComboBox *box, const QString &code)
    {
        // findData() gives -1 for a code the box does not hold, and setting that index would leave
        // the box without a choice, so the code has to be a language of the project, such as fr,
        // en or de.
        box->setCurrentIndex(box->findData(code));
        // Qt emits activated for a choice made by the user and not for setCurrentIndex(), so the
        // signal is sent by hand for the dialog to react as it would to a click.
        emit box->activated(box->currentIndex());
    }
    // Types the query and waits for the rows of the search.
    void searchFor(const QString &query) { search()->setText(query); }
    // Waits for the search the dialog runs on opening to end.
    void waitForTheOpeningList() const
    {
        // On a timeout the macro records the failure and returns from this helper alone; the
        // calling test runs on.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.resultsPanel()->isSearching(), TEST_WAIT_MS);
    }
    // The source texts listed, in order.
    QStringList sourceTexts() const
    {
        // The texts keep the order of the rows. A caller that does not mean to check that order
        // sorts them first.
        QStringList texts;
        for (ItemResultMessageTranslation *row : rows())
            texts << row->sourceView()->toPlainText();
        return texts;
    }
    // A disabled chip is marked in its text, so one string comparison covers both label and state:
    // the closing chip of a long list reads "... (disabled)".
    QStringList chips() const
    {
        QStringList texts;
        for (auto *chip : dialog.findChildren<SearchCriteriaDisplayWidgetItem *>())
            texts << chip->text().trimmed() + (chip->isEnabled() ? "" : " (disabled)");
        return texts;
    }

    // The body of the destructor runs before its members are destroyed, so the reject() there
    // still acts on a complete dialog.
    MessageManagerDialog dialog;
};

using SiteTextsRows::clickSide;
using SiteTextsRows::isPlaced;
using SiteTextsRows::typeInEditor;

// Searches the query, which finds one text, and replaces its target text
// in the row's editor; the row in edited (null when the search failed).
void editOnlyTarget(DialogRun &run, const QString &query, const QString &text,
                    ItemResultMessageTranslation **edited)
{
    *edited = nullptr;
    // searchFor() returns as soon as the text is set, hence the wait that follows. The query has
    // to narrow the list to a single row, as "mirage" does with the seven texts of the fr/en list.
    run.searchFor(query);
    QTRY_COMPARE_WITH_TIMEOUT(run.rows().size(), 1, TEST_WAIT_MS);
    ItemResultMessageTranslation *row = run.rows().first();
    // The click opens the editor on the English side of the row, and typeInEditor() needs that
    // editor to be open.
    clickSide(row, row->targetView());
    typeInEditor(row, text);
    // A QTRY timeout above, or a row without an editor here, leaves edited null. A failed check in
    // a helper does not end the test, so each caller verifies the pointer before it goes on.
    if (row->editor())
        *edited = row;
}

} // namespace

// The site-texts dialog over a real project: reaching it from the Tools menu,
// its criteria, chips and rows, the editors of the rows, and what OK and
// Cancel leave in the project.
class TestSiteTextsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theToolsMenuOpensTheDialog();
    // Qt Test calls a slot ending in _data to build the table for the test of the same name, then
    // runs that test once per row, each time between init() and cleanup().
    void returnAndEnterNeitherCloseNorSearch_data();
    void returnAndEnterNeitherCloseNorSearch();
    void eachTextChangeSearches();
    void equalLanguagesDisablePendingAndHideTheTarget();
    void twelveMatchingPagesGiveElevenChipsAndMore();
    void clicksMoveOrKeepTheEditor();
    void theDialogOpensOnATranslationWithItsTextsListed_data();
    void theDialogOpensOnATranslationWithItsTextsListed();
    void rowsStayUnderThePointerWhileEditing();
    void aProjectTextHasAnEmptyHeader();
    void anEditSurvivesANewSearch();
    void theHiddenModifiedFilterKeepsOnlyEditedTexts();
    void cancelLeavesEveryFileAsItWas();
    void okWritesTheTextsAndMarksTheirPages();
    void anOptionChangeAloneIsAnEdit();
    void aRichTextKeepsItsLinkAndTypedMarkupStaysText();
    void theOptionsSayHowATextIsEdited_data();
    void theOptionsSayHowATextIsEdited();
    void theLanguagesAreRememberedOnClosing();
    void closingDuringASearchWaitsForItsEnd();
    void aSupersededSearchShowsNoRow();

private:
    // Holds the settings the dialogs write on closing, so that they stay out of the user's own.
    // The folder is removed together with the test object.
    QTemporaryDir mSettingsDir;
    // Replaced by init() for each test run. Pages and texts belong to its project, so a pointer
    // taken from a row stays valid after the dialog is gone, until cleanup().
    std::unique_ptr<SiteTextsFixture> mFixture;
};

// The folder is set before this class first asks for AppSettings::instance(), so that the settings
// object works in the temporary folder.
void TestSiteTextsDialog::initTestCase()
{
    UserApplicationSettings::setSettingsFolder(mSettingsDir.path());
    QVERIFY(AppSettings::instance());
}

// The settings are a singleton that outlives a test, and a closing dialog stores its languages
// there. Without this reset, the test that follows theLanguagesAreRememberedOnClosing would open
// on de/fr in place of fr/en.
void TestSiteTextsDialog::init()
{
    AppSettings::instance()->translationMessageToolSettings().setSourceLanguage("fr");
    AppSettings::instance()->translationMessageToolSettings().setTargetLanguage("en");
    mFixture = std::make_unique<SiteTextsFixture>();
    QVERIFY(mFixture->project());
    // Comes after the check above, so a fixture that failed to load does not become the current
    // project.
    ProjectProxyGlobal::instance()->setCurrentProject(mFixture->project());
}

// Qt Test runs this after a failed test too, so a hook or a project pointer does not leak into the
// next one.
void TestSiteTextsDialog::cleanup()
{
    // The hooks capture local variables of their test by reference. One left in place would touch
    // dead variables as soon as the next test's search entered a page.
    TranslationMessageExplorer::setPageEntryHook({});
    // The global proxy holds a pointer to the fixture's project, so it is cleared before the
    // fixture is destroyed.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    mFixture.reset();
}

void TestSiteTextsDialog::theToolsMenuOpensTheDialog()
{
    // Held by pointer so that the window can be destroyed at a chosen point, ahead of the final
    // comparison.
    auto owner = std::make_unique<MainWindow>();
    MainWindow &window = *owner;
    window.show();
    // The project was set up in init(), before this window existed. Emitting the signal now lets
    // the window react as it does to a project that has just been loaded.
    emit mFixture->project()->loaded();
    QAction *entry = nullptr;
    // Looks one level deep, in the menus of the bar, and compares the translated title, so the
    // test does not depend on the language of the interface. A bar action without a menu counts as
    // an empty list.
    for (QAction *menu : window.menuBar()->actions()) {
        for (QAction *action : menu->menu() ? menu->menu()->actions() : QList<QAction *>()) {
            if (action->text() ==
                QCoreApplication::translate("MessageManagerDialog", "WebSite messages translation title"))
                entry = action;
        }
    }
    QVERIFY(entry);
    // The indexing progress dialog comes first, then the tool.
    QString opened;
    // Has to be installed before trigger(): the modal dialog runs its own event loop inside that
    // call, and the handler is what closes it again.
    onNextModalDialog<MessageManagerDialog>(
        [&opened](MessageManagerDialog *dialog) {
            // The title and languages are copied into a string while the dialog is open, because
            // the comparison comes after it has closed. For the pair of init() the string ends in
            // " over fr/en".
            opened =
                dialog->windowTitle() + " over " + dialog->context().lang1 + "/" + dialog->context().lang2;
            dialog->reject();
        },
        OtherModalDialogs::WaitPast);
    entry->trigger();
    // The window goes, and the current page pointer is cleared, before the comparison, since a
    // failing QCOMPARE returns at once and would skip both steps.
    owner.reset();
    ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
    QCOMPARE(opened,
             QCoreApplication::translate("MessageManagerDialog", "WebSite messages translation title") +
                 " over fr/en");
}

// Qt gives the main key and the keypad key separate codes, so each gets its own row.
void TestSiteTextsDialog::returnAndEnterNeitherCloseNorSearch_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestSiteTextsDialog::returnAndEnterNeitherCloseNorSearch()
{
    QFETCH(int, key);
    DialogRun run(*mFixture);
    // The opening search would otherwise finish under the spy and be counted as one started by the
    // key.
    run.waitForTheOpeningList();
    QSignalSpy searches(run.dialog.resultsPanel(), &PanelResultsTranslationMessage::searchFinished);
    // The key goes to the search field and then to the dialog itself, because a QDialog by default
    // answers both keys by pressing its default button, which could close it.
    QTest::keyClick(run.search()->lineEdit(), Qt::Key(key));
    QTest::keyClick(&run.dialog, Qt::Key(key));
    QVERIFY(run.dialog.isVisible());
    // Both checks are needed: this one rules out a search still under way, and the count of zero
    // rules out one that has already ended.
    QVERIFY(!run.dialog.resultsPanel()->isSearching());
    QCOMPARE(searches.count(), 0);
}

void TestSiteTextsDialog::eachTextChangeSearches()
{
    DialogRun run(*mFixture);
    // Types seven characters, each of them a change of the text, so searches for "c", "co" and so
    // on are replaced by the next. The rows awaited are those of the complete word.
    QTest::keyClicks(run.search()->lineEdit(), "contact");
    QTRY_COMPARE_WITH_TIMEOUT(run.rows().size(), 2, TEST_WAIT_MS);
    // "Rappel" does not contain the query. It is listed because its page, Contact, matches, and
    // without the switch for matching texts a query lists the texts of the pages it finds.
    QVERIFY(run.row("Contact rapide"));
    QVERIFY(run.row("Rappel"));
    QCOMPARE(run.chips(), QStringList{"Contact"});
    run.searchFor("mirage");
    QTRY_VERIFY_WITH_TIMEOUT(run.rows().size() == 1 && run.row("Mirage lointain"), TEST_WAIT_MS);
}

void TestSiteTextsDialog::equalLanguagesDisablePendingAndHideTheTarget()
{
    DialogRun run(*mFixture);
    QVERIFY(run.pending()->isEnabled());
    // The source is fr from init(), so this makes both sides equal, and a filter on missing
    // translations has nothing to compare.
    DialogRun::choose(run.target(), "fr");
    QVERIFY(!run.pending()->isEnabled());
    run.searchFor("mirage");
    // A row added to the shown list is shown a moment after it is listed.
    QTRY_VERIFY_WITH_TIMEOUT(run.rows().size() == 1 && run.rows().first()->sourceView()->isVisible(),
                             TEST_WAIT_MS);
    // The source view of the same row is already visible, so a target view that is not visible has
    // been hidden on purpose and is not merely waiting to be shown.
    QVERIFY(!run.rows().first()->targetView()->isVisible());
}

void TestSiteTextsDialog::twelveMatchingPagesGiveElevenChipsAndMore()
{
    Project *project = mFixture->project();
    // The saved file of the Home page serves as the XML of the copies, so each copy holds the word
    // "hello".
    const QByteArray home = fileContent(project->pageFolderPath(1) + mFixture->page("Home")->uid() + ".xml");
    // Eleven copies and the original make twelve matching pages. The chips stop at eleven pages
    // and add one disabled "..." chip, so the count of 12 below is 11 + 1.
    for (int i = 0; i < 11; ++i)
        QVERIFY(project->insertPageFromXml(QString::fromUtf8(home)));
    // A query finds its pages through the full-text index, so the index has to take in the new
    // pages before the dialog searches.
    syncFullTextIndex(project, true);
    DialogRun run(*mFixture);
    run.searchFor("hello");
    QTRY_COMPARE_WITH_TIMEOUT(run.chips().size(), 12, TEST_WAIT_MS);
    QCOMPARE(run.chips().count("Home"), 11);
    QCOMPARE(run.chips().last(), QStringLiteral("... (disabled)"));
}

void TestSiteTextsDialog::clicksMoveOrKeepTheEditor()
{
    DialogRun run(*mFixture);
    run.searchFor("contact");
    QTRY_COMPARE_WITH_TIMEOUT(run.rows().size(), 2, TEST_WAIT_MS);
    ItemResultMessageTranslation *quick = run.row("Contact rapide");
    ItemResultMessageTranslation *callback = run.row("Rappel");
    QVERIFY(quick && callback);
    // The clicks are aimed at positions inside the rows, so both rows need their final layout
    // first.
    QTRY_VERIFY_WITH_TIMEOUT(
        isPlaced(quick, quick->sourceView()) && isPlaced(callback, callback->sourceView()), TEST_WAIT_MS);
    // Taken before an editor opens. Each later height is compared with it, for the other row as
    // well, so opening and closing editors must not resize a row.
    const int height = quick->height();

    clickSide(quick, quick->sourceView());
    // A QPointer turns null if the editor is deleted when the click moves on, so the comparisons
    // below do not read a dangling pointer.
    QPointer<SmtTranslationMessageWidget> sourceEditor = quick->editor();
    QVERIFY(sourceEditor);
    QCOMPARE(sourceEditor->textEdit()->toPlainText(), QStringLiteral("Contact rapide"));
    QCOMPARE(quick->height(), height);

    clickSide(quick, quick->sourceView());
    // A second click on the side being edited keeps the same editor object, which is what
    // preserves the cursor and the text typed so far.
    QCOMPARE(quick->editor(), sourceEditor.data());

    clickSide(quick, quick->targetView());
    // Changing side replaces the editor. The null check comes first because, with the old editor
    // deleted, both pointers could be null and compare equal.
    QVERIFY(quick->editor() && quick->editor() != sourceEditor);
    QCOMPARE(quick->editor()->textEdit()->toPlainText(), QStringLiteral("Quick contact world"));
    QCOMPARE(quick->side(), int(ItemResultMessageTranslation::TARGET_SIDE));

    clickSide(callback, callback->targetView());
    QVERIFY(callback->editor());
    // A click in another row closes the editor of this one, so the two rows are not edited at the
    // same time.
    QVERIFY(!quick->editor());
    // The rows are laid out again a moment after an editor opens or closes.
    QVERIFY(waitPastQueuedCalls());
    QCOMPARE(quick->height(), height);
    QCOMPARE(callback->height(), height);
}

void TestSiteTextsDialog::theDialogOpensOnATranslationWithItsTextsListed_data()
{
    QTest::addColumn<QString>("storedSource");
    QTest::addColumn<QString>("storedTarget");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("listed");
    // In the order QString sorting gives, by character code, which puts the Cyrillic text after
    // the Latin ones. The test sorts the rows the same way before comparing.
    const QStringList frenchOrEnglish{"Accepter",        "Bonjour hello world", "Contact rapide",
                                      "Mirage lointain", "Pied de page",        "Rappel",
                                      "Привет, мир"};
    QTest::newRow("nothing stored: the first language into the next") << ""
                                                                      << ""
                                                                      << "fr"
                                                                      << "en" << frenchOrEnglish;
    QTest::newRow("the same language stored on both sides") << "fr"
                                                            << "fr"
                                                            << "fr"
                                                            << "en" << frenchOrEnglish;
    QTest::newRow("a stored target the project no longer has") << "fr"
                                                               << "xx"
                                                               << "fr"
                                                               << "en" << frenchOrEnglish;
    // With en as the source the list still has seven rows. One of the seven texts has French but
    // no English and is listed with an empty source, which sorts first.
    QTest::newRow("a stored source only: the first other language")
        << "en"
        << ""
        << "en"
        << "fr" << QStringList{"",       "Accept",      "Callback",           "Far mirage",
                               "Footer", "Hello world", "Quick contact world"};
    // Eight rows: the seven texts that hold French and one that holds German but no French. Two of
    // the eight have a German text, so the other six show an empty source.
    QTest::newRow("a remembered pair")
        << "de"
        << "fr"
        << "de"
        << "fr" << QStringList{"", "", "", "", "", "", "Hallo Welt", "Nur Deutsch"};
}

// The tool opens on a translation, never on one language shown twice, and
// lists at once every text that either language holds.
void TestSiteTextsDialog::theDialogOpensOnATranslationWithItsTextsListed()
{
    QFETCH(QString, storedSource);
    QFETCH(QString, storedTarget);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, listed);
    // Replaces the pair set by init(). This has to come before the dialog is built, as the dialog
    // chooses its opening languages from these values.
    AppSettings::instance()->translationMessageToolSettings().setSourceLanguage(storedSource);
    AppSettings::instance()->translationMessageToolSettings().setTargetLanguage(storedTarget);
    DialogRun run(*mFixture);
    QCOMPARE(run.source()->currentData().toString(), source);
    QCOMPARE(run.target()->currentData().toString(), target);
    // The boxes are what the user sees, while the context is what searches and edits use, so the
    // corrected target must have reached both.
    QCOMPARE(run.dialog.context().lang2, target);
    QVERIFY(run.pending()->isEnabled());
    run.waitForTheOpeningList();
    QStringList shown = run.sourceTexts();
    shown.sort();
    QCOMPARE(shown, listed);
    for (ItemResultMessageTranslation *row : run.rows())
        QTRY_VERIFY_WITH_TIMEOUT(row->targetView()->isVisible(), TEST_WAIT_MS);
    QVERIFY(run.chips().contains("[project]"));
}

// Clicks the dialog's window where a user's pointer is, so that the click
// lands on whatever lies there, and types on the keyboard.
void TestSiteTextsDialog::rowsStayUnderThePointerWhileEditing()
{
    DialogRun run(*mFixture);
    // A fixed size with room for the rows, so that the points clicked below are in sight without
    // scrolling.
    run.dialog.resize(900, 1000);
    run.dialog.activateWindow();
    // The keyboard focus checked near the end depends on the window being active, so the test
    // waits for that before it clicks.
    QVERIFY(QTest::qWaitForWindowActive(&run.dialog, TEST_WAIT_MS));
    run.waitForTheOpeningList();
    QTRY_VERIFY_WITH_TIMEOUT(run.rows().size() >= 3, TEST_WAIT_MS);
    // Once the list is laid out: every row inside the list, its texts below
    // its header.
    QWidget *list = run.rows().first()->parentWidget();
    QTRY_VERIFY_WITH_TIMEOUT(run.rows().last()->geometry().bottom() < list->height() &&
                                 run.rows().last()->sourceView()->geometry().top() >
                                     run.rows().last()->headerLabel()->geometry().top(),
                             TEST_WAIT_MS);
    // Gives a widget's rectangle in the coordinates of the dialog. The dialog is the window, so
    // these are also the coordinates that the mouse clicks on its window handle take.
    const auto placeOf = [&run](QWidget *widget) {
        return QRect(widget->mapTo(&run.dialog, QPoint()), widget->size());
    };
    const auto places = [&] {
        QList<QRect> rects;
        for (ItemResultMessageTranslation *row : run.rows())
            rects << placeOf(row);
        return rects;
    };
    // Two rows of smart texts, one under the other, both in sight.
    ItemResultMessageTranslation *first = run.rows().at(1);
    ItemResultMessageTranslation *second = run.rows().at(2);
    // The reference for the whole test: opening an editor, moving it to another row and typing
    // must each leave every row's rectangle exactly as recorded here.
    const QList<QRect> before = places();
    const QPoint firstTarget = placeOf(first->targetView()).center();
    const QPoint secondSource = placeOf(second->sourceView()).center();
    const QRect inSight = placeOf(list->parentWidget());
    // A point outside the visible part of the list would hit some other widget, and the checks
    // after the click would then fail for a misleading reason.
    QVERIFY(inSight.contains(firstTarget) && inSight.contains(secondSource));

    QTest::mouseClick(run.dialog.windowHandle(), Qt::LeftButton, {}, firstTarget);
    QVERIFY(first->editor());
    QCOMPARE(first->side(), int(ItemResultMessageTranslation::TARGET_SIDE));
    QCOMPARE(places(), before);
    // The editor, with its style tool bar, fits in the row it opened in.
    SmtStyleSelectionToolbar *styles = first->editor()->styleToolbar();
    QVERIFY(styles);
    // Each button's rectangle is mapped into the row's own coordinates, so a button cut off at an
    // edge of the row fails the check.
    for (QToolButton *button : styles->findChildren<QToolButton *>())
        QVERIFY(first->rect().contains(QRect(button->mapTo(first, QPoint()), button->size())));

    // The point was worked out before the first editor opened. It still lands on the second row
    // only if that editor did not push the rows apart.
    QTest::mouseClick(run.dialog.windowHandle(), Qt::LeftButton, {}, secondSource);
    QVERIFY(second->editor());
    QVERIFY(!first->editor());
    QCOMPARE(second->side(), int(ItemResultMessageTranslation::SOURCE_SIDE));
    QCOMPARE(places(), before);
    // Checked before typing, because the keys go to whichever widget has the focus.
    QCOMPARE(QApplication::focusWidget(), second->editor()->textEdit());
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    // Typing reaches the context's copy of the text and not yet the project. The first row's
    // editor was opened and left untouched, which must not count as an edit.
    QVERIFY(run.dialog.context().textOrCopy(second->item().text).toPlainText("fr").contains("typed"));
    QVERIFY(!run.dialog.context().isEdited(first->item().text));
    QCOMPARE(places(), before);
}

void TestSiteTextsDialog::aProjectTextHasAnEmptyHeader()
{
    DialogRun run(*mFixture);
    run.searchFor("accept");
    QTRY_COMPARE_WITH_TIMEOUT(run.rows().size(), 1, TEST_WAIT_MS);
    QCOMPARE(run.rows().first()->headerLabel()->text(), QString());
    QCOMPARE(run.chips(), QStringList{"[project]"});
    run.searchFor("footer");
    QTRY_VERIFY_WITH_TIMEOUT(run.row("Pied de page"), TEST_WAIT_MS);
    // A text that lives in a template is headed by the template's name, whereas the project's own
    // text above has neither page nor template to name.
    QCOMPARE(run.row("Pied de page")->headerLabel()->text(), QStringLiteral("My first template"));
}

void TestSiteTextsDialog::anEditSurvivesANewSearch()
{
    DialogRun run(*mFixture);
    ItemResultMessageTranslation *row = nullptr;
    editOnlyTarget(run, "mirage", "Distant mirage", &row);
    QVERIFY(row);
    // "lointain" belongs to the French side of the text just edited, so a different query leads
    // back to the same text.
    run.searchFor("lointain");
    QTRY_COMPARE_WITH_TIMEOUT(run.rows().size(), 1, TEST_WAIT_MS);
    // A new row object proves that the typed English came back from the dialog's context and was
    // not simply left in the old widget.
    QVERIFY(run.rows().first() != row);
    QCOMPARE(run.rows().first()->targetView()->toPlainText(), QStringLiteral("Distant mirage"));
    QVERIFY(run.dialog.context().isEdited(run.rows().first()->item().text));
}

void TestSiteTextsDialog::theHiddenModifiedFilterKeepsOnlyEditedTexts()
{
    DialogRun run(*mFixture);
    CheckBoxSwitch *modified = run.child<CheckBoxSwitch>("cb_switch_filter_modified");
    // The switch is hidden from the user but still in the dialog, so the test operates it from
    // code.
    QVERIFY(modified && modified->isHidden());
    ItemResultMessageTranslation *row = nullptr;
    editOnlyTarget(run, "mirage", "Distant mirage", &row);
    QVERIFY(row);
    modified->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!run.dialog.resultsPanel()->isSearching(), TEST_WAIT_MS);
    QCOMPARE(run.rows().size(), 1);
    run.searchFor("contact");
    // Waits for the end of the search and not for a row count: zero is the expected result, and an
    // empty list can also mean that the rows have not arrived yet.
    QTRY_VERIFY_WITH_TIMEOUT(!run.dialog.resultsPanel()->isSearching(), TEST_WAIT_MS);
    QCOMPARE(run.rows().size(), 0);
}

void TestSiteTextsDialog::cancelLeavesEveryFileAsItWas()
{
    const QMap<QString, QByteArray> before = mFixture->files();
    {
        DialogRun run(*mFixture);
        ItemResultMessageTranslation *row = nullptr;
        editOnlyTarget(run, "mirage", "Distant mirage", &row);
        QVERIFY(row);
        run.dialog.reject();
    }
    QCOMPARE(mFixture->files(), before);
    QCOMPARE(mFixture->page("About")->isModified(), false);
}

void TestSiteTextsDialog::okWritesTheTextsAndMarksTheirPages()
{
    // The spy is attached before the dialog exists and counts one signal at the end: two edited
    // texts, one in a page and one in the project document, still cause a single reload.
    QSignalSpy reloads(GuiEditorSignalConnector::instance(),
                       &GuiEditorSignalConnector::requestReloadAllComponents);
    BasePage *about = mFixture->page("About");
    {
        DialogRun run(*mFixture);
        ItemResultMessageTranslation *row = nullptr;
        editOnlyTarget(run, "mirage", "Distant mirage", &row);
        QVERIFY(row);
        editOnlyTarget(run, "accept", "Accept all", &row);
        QVERIFY(row);
        run.dialog.accept();
    }
    QCOMPARE(reloads.count(), 1);
    QCOMPARE(mFixture->project()->projectData().localizedMessages().labelButton().toPlainText("en"),
             QStringLiteral("Accept all"));
    // The project's English word index was built from the replaced text, so after the edit it has
    // to be missing or empty.
    QVERIFY(!mFixture->project()->projectData().fullTextDatas().languageDb("en", false) ||
            mFixture->project()->projectData().fullTextDatas().languageDb("en", false)->words().isEmpty());
    // Only English was typed, yet both languages the dialog was working on are marked. German was
    // not on show and stays unmarked.
    QMap<QString, bool> marks = about->pageData()->fullTextDatas().textModifications();
    QCOMPARE(marks.value("fr"), true);
    QCOMPARE(marks.value("en"), true);
    QCOMPARE(marks.value("de"), false);
    // OK has already saved the page, so it is not left as modified. The file is read back below to
    // show that the new text reached the disk.
    QVERIFY(!about->isModified());
    const QByteArray saved = fileContent(mFixture->project()->pageFolderPath(1) + about->uid() + ".xml");
    QVERIFY(saved.contains("Distant mirage"));
}

void TestSiteTextsDialog::anOptionChangeAloneIsAnEdit()
{
    DialogRun run(*mFixture);
    run.searchFor("footer");
    QTRY_COMPARE_WITH_TIMEOUT(run.rows().size(), 1, TEST_WAIT_MS);
    ItemResultMessageTranslation *row = run.rows().first();
    SmtMultiLangTextItem *text = row->item().text;
    QCOMPARE(text->autoTranslateOption(), 0);
    // The argument 2 is the value stored with the entry, not its position in the box. As with the
    // language boxes, activated has to be emitted by hand.
    row->optionBox()->setCurrentIndex(row->optionBox()->findData(2));
    emit row->optionBox()->activated(row->optionBox()->currentIndex());
    QVERIFY(run.dialog.context().isEdited(text));
    // The new option waits in the context: the project's text still answers 0 here and changes to
    // 2 with accept().
    QCOMPARE(text->autoTranslateOption(), 0);
    run.dialog.accept();
    QCOMPARE(text->autoTranslateOption(), 2);
}

void TestSiteTextsDialog::aRichTextKeepsItsLinkAndTypedMarkupStaysText()
{
    BasePage *contact = mFixture->page("Contact");
    SmtMultiLangTextItem *rich = nullptr;
    {
        // This first dialog serves to find the text object. The object belongs to the project, so
        // the pointer outlives the dialog and can be prepared before the second one opens.
        DialogRun run(*mFixture);
        run.searchFor("rapide");
        QTRY_VERIFY_WITH_TIMEOUT(run.row("Contact rapide"), TEST_WAIT_MS);
        rich = run.row("Contact rapide")->item().text;
    }
    // The text as the smart-text editor stores a link.
    const QByteArray link = "<EntityLinkUrl><url>https://example.org/</url></EntityLinkUrl>";
    (*rich)["fr"].setHtml("<p><a data-link=\"0\">Contact</a> rapide</p>", {link});
    DialogRun run(*mFixture);
    run.searchFor("rapide");
    QTRY_VERIFY_WITH_TIMEOUT(run.row("Contact rapide"), TEST_WAIT_MS);
    ItemResultMessageTranslation *row = run.row("Contact rapide");
    clickSide(row, row->sourceView());
    QVERIFY(row->editor());
    QTextEdit *edit = row->editor()->textEdit();
    QTextCursor cursor(edit->document());
    // With the cursor at the end, the typed characters land after "rapide" and outside the link at
    // the start of the paragraph.
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    edit->insertPlainText(" <script>x</script>");
    run.dialog.accept();
    const SmtTextTranslatableItem *value = rich->find("fr");
    // The link must come back with the same number, 0, which refers to the first entry of the link
    // list, and the list compared below must still hold that one entry.
    QVERIFY2(value->html().startsWith("<p><a data-link=\"0\">Contact</a> rapide"), qPrintable(value->html()));
    QVERIFY2(value->html().contains("&lt;script&gt;x&lt;/script&gt;"), qPrintable(value->html()));
    QVERIFY(!value->html().contains("<script"));
    QCOMPARE(value->linkDatas(), QList<QByteArray>{link});
    QCOMPARE(value->toPlainText().simplified(), QStringLiteral("Contact rapide <script>x</script>"));
    QVERIFY(contact->pageData()->fullTextDatas().isLanguageModified("fr"));
}

void TestSiteTextsDialog::theOptionsSayHowATextIsEdited_data()
{
    // The default depends on where the text lives: a smart-text block is rich unless marked plain,
    // and a project text is plain unless marked HTML. When both marks are set, plain wins.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("rich");
    QTest::newRow("a smart-text block without options is rich") << "rapide"
                                                                << "Contact rapide" << 0 << true;
    QTest::newRow("a smart-text block marked plain is plain")
        << "rapide"
        << "Contact rapide" << int(SmtMultiLangTextItem::OPTION_PLAIN) << false;
    QTest::newRow("a block marked both is plain")
        << "rapide"
        << "Contact rapide" << int(SmtMultiLangTextItem::OPTION_HTML | SmtMultiLangTextItem::OPTION_PLAIN)
        << false;
    QTest::newRow("a project text without options is plain") << "accept"
                                                             << "Accepter" << 0 << false;
    QTest::newRow("a project text marked HTML is rich")
        << "accept"
        << "Accepter" << int(SmtMultiLangTextItem::OPTION_HTML) << true;
}

// Types markup after the source text, bolds the whole text through the
// style tool bar when there is one, and reads what OK wrote.
void TestSiteTextsDialog::theOptionsSayHowATextIsEdited()
{
    QFETCH(QString, query);
    QFETCH(QString, source);
    QFETCH(int, options);
    QFETCH(bool, rich);
    SmtMultiLangTextItem *text = nullptr;
    {
        DialogRun run(*mFixture);
        run.searchFor(query);
        QTRY_VERIFY_WITH_TIMEOUT(run.row(source), TEST_WAIT_MS);
        text = run.row(source)->item().text;
    }
    // Set between two dialogs, so that the second one finds the options already in place when it
    // opens its editor.
    text->setOptions(options);
    DialogRun run(*mFixture);
    run.searchFor(query);
    QTRY_VERIFY_WITH_TIMEOUT(run.row(source), TEST_WAIT_MS);
    ItemResultMessageTranslation *row = run.row(source);
    clickSide(row, row->sourceView());
    QVERIFY(row->editor());
    SmtStyleSelectionToolbar *styles = row->editor()->styleToolbar();
    // The style tool bar exists for rich texts alone, so its presence tells which kind of editor
    // the row has opened.
    QCOMPARE(styles != nullptr, rich);
    AdvPlainTextEdit *edit = row->editor()->textEdit();
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    edit->insertPlainText(" <b>x</b>");
    if (styles) {
        QVERIFY(styles->isVisible());
        edit->selectAll();
        QTest::mouseClick(styles->button(AdvPlainTextEdit::CharStyle::Bold), Qt::LeftButton);
    }
    run.dialog.accept();

    const SmtTextTranslatableItem *value = text->find("fr");
    QCOMPARE(value->toPlainText().trimmed(), source + " <b>x</b>");
    // In both modes the typed tag is kept as escaped text. The rich case also has the bold style
    // around the whole paragraph, because everything was selected before the click.
    if (rich)
        QCOMPARE(value->html(), "<p><strong>" + (source + " <b>x</b>").toHtmlEscaped() + "</strong></p>");
    else
        QCOMPARE(value->html(), SmtTextTranslatableItem::htmlOfPlainText(source + " <b>x</b>"));
    QCOMPARE(text->options(), options);
}

void TestSiteTextsDialog::theLanguagesAreRememberedOnClosing()
{
    {
        DialogRun run(*mFixture);
        DialogRun::choose(run.source(), "de");
        DialogRun::choose(run.target(), "fr");
        // Closing by reject() is enough to store the languages; remembering them does not depend
        // on OK.
        run.dialog.reject();
    }
    TranslationMessageToolSettings &stored = AppSettings::instance()->translationMessageToolSettings();
    QCOMPARE(stored.sourceLanguage(), QStringLiteral("de"));
    QCOMPARE(stored.targetLanguage(), QStringLiteral("fr"));
    DialogRun run(*mFixture);
    QCOMPARE(run.source()->currentData().toString(), QStringLiteral("de"));
    QCOMPARE(run.target()->currentData().toString(), QStringLiteral("fr"));
    QCOMPARE(run.dialog.context().lang1, QStringLiteral("de"));
}

void TestSiteTextsDialog::closingDuringASearchWaitsForItsEnd()
{
    // Declared before the run so that it outlives the dialog and its search thread, which signals
    // it from inside the hook.
    QSemaphore entered;
    DialogRun run(*mFixture);
    // Without this wait the hook could catch the opening search in place of the one started below.
    run.waitForTheOpeningList();
    // Holds the search at its first page until the dialog asks it to stop.
    TranslationMessageExplorer::setPageEntryHook([&](BasePage *) {
        QThread *thread = QThread::currentThread();
        entered.release();
        // The limit of 60000 ms lets the test fail, not hang, if the dialog does not ask its
        // thread to stop.
        const QDeadlineTimer deadline(60000);
        while (!thread->isInterruptionRequested() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
    });
    run.searchFor("world");
    // Proves that the search is inside the hook, so the dialog is closed in the middle of a search
    // and not before or after it.
    QVERIFY(entered.tryAcquire(1, TEST_WAIT_MS));
    QVERIFY(run.dialog.resultsPanel()->isSearching());
    run.dialog.reject();
    QVERIFY(!run.dialog.isVisible());
    // The thread ended before the closing returned; its deletion waits for
    // the event loop.
    QVERIFY(!run.dialog.resultsPanel()->isSearching() ||
            run.dialog.resultsPanel()->searchThread()->isFinished());
}

void TestSiteTextsDialog::aSupersededSearchShowsNoRow()
{
    QSemaphore entered;
    // Atomic because the hook runs on the search thread. exchange(false) returns true for one call
    // alone, so the first page entered is held and later ones, including those of the second
    // search, pass straight through.
    std::atomic<bool> holdFirst{true};
    DialogRun run(*mFixture);
    run.waitForTheOpeningList();
    // Holds the first search after the opening list at its first page until
    // it is asked to stop.
    TranslationMessageExplorer::setPageEntryHook([&](BasePage *) {
        if (!holdFirst.exchange(false))
            return;
        QThread *thread = QThread::currentThread();
        entered.release();
        const QDeadlineTimer deadline(60000);
        while (!thread->isInterruptionRequested() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
    });
    run.searchFor("mirage");
    QVERIFY(entered.tryAcquire(1, TEST_WAIT_MS));
    // Starts while the first search is still held. The new search has to interrupt the old one,
    // which is what lets the hook return.
    run.searchFor("footer");
    QTRY_VERIFY_WITH_TIMEOUT(!run.dialog.resultsPanel()->isSearching(), TEST_WAIT_MS);
    // A row delivered late by the "mirage" search would make this two.
    QCOMPARE(run.rows().size(), 1);
    QVERIFY(run.row("Pied de page"));
}

// The class is declared in a source file and carries Q_OBJECT, so the moc output is included after
// it, where the class is already known.
EDITOR_TEST_MAIN(TestSiteTextsDialog)
#include "tst_sitetextsdialog.moc"
