/*
 * Runs the project settings dialog on a copied sample site and checks what its languages sheet
 * shows, refuses and stores. A test first writes its starting languages and translation settings
 * straight into the open project, then hands runSheet() a lambda that works the sheet's widgets,
 * with a flag that ends the dialog by OK (true) or Cancel (false). Inside the lambda, checks read
 * the dialog's working copy; after it, they read the project again, so the two together show what
 * OK carries over and what Cancel drops. Handlers for nested modal dialogs and message boxes must
 * be set up before the click that opens them, because that click does not return until the dialog
 * is closed.
 */
#include "AutoTranslator/AutoTranslationWidget.h"
#include "EditorTestMain.h"
#include "LangChooserDialog.h"
#include "LanguagesSheetDriver.h"
#include "NextModalDialog.h"
#include "OpenedSiteCopy.h"
#include "Project/AppSettings.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "ScopedNoTranslationPlugin.h"
#include "ScriptedMessageBoxes.h"
#include "SettingsProject/LangItemDialog.h"
#include "SettingsProject/MultiLangProjectSheet.h"
#include "SettingsProject/MultiLangTableWidget.h"
#include "SettingsProject/SettingsProjectDialog.h"
#include "SettingsProject/WidgetMultilangEdition.h"
#include "SettingsProject/WidgetUniqueLang.h"
#include "TrApiAppSettingsEntry.h"
#include "ViewButtonBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

namespace {

using namespace LanguagesSheetDriver;

// Keeps the order of the entries, so a comparison with the result checks the order of the
// languages as well as their presence.
QStringList codesOf(const ProjectLangSettings &languages)
{
    QStringList codes;
    for (const ProjectLangSettingsEntry &entry : languages.entries())
        codes << entry.code();
    return codes;
}

QStringList column(const QTableWidget *table, int col)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, col) ? table->item(row, col)->text() : QStringLiteral("<none>"));
    return texts;
}

// Needs a header item in each column: horizontalHeaderItem() returns null for a column that has
// none.
QStringList headers(const QTableWidget *table)
{
    QStringList texts;
    for (int col = 0; col < table->columnCount(); ++col)
        texts << table->horizontalHeaderItem(col)->text();
    return texts;
}

// An empty ISO code leaves the entry on the one that goes with its code: the tests below read "en"
// back for language("en"), and see "pt" shown as "Portuguese (pt_br)".
ProjectLangSettingsEntry language(const QString &code, const QString &iso = QString(), bool autoTr = false)
{
    ProjectLangSettingsEntry entry(code);
    entry.setIsoCode(iso);
    entry.setAutoTrEnabled(autoTr);
    return entry;
}

} // namespace

// The languages sheet of the project settings dialog, its table and
// language dialog, and its automatic translation section, over a real
// project in the real dialog.
class TestLanguagesSheet : public QObject
{
    Q_OBJECT

    ScopedHome mHome;
    // Held by pointer so that cleanup() can delete the folder at a chosen moment, after the
    // project is closed, and init() can make a new one for the next test.
    std::unique_ptr<QTemporaryDir> mProjectDir;

    // Looked up at each call rather than kept, since init() opens another project for each test
    // and data row.
    static Project *project() { return ProjectProxyGlobal::currentProject(); }
    // A reference into the open project, not into the dialog's working copy: what is set through
    // it before runSheet() is the dialog's starting point, and what is read after it is what the
    // dialog left behind.
    static ProjectLangSettings &languages() { return project()->projectData().langSettings(); }
    static ZqAutoTrProjectSettings &autoTranslation() { return project()->projectData().autoTranslation(); }
    static void setLanguages(const QList<ProjectLangSettingsEntry> &entries, bool multilang = true);

private slots:
    void init();
    void cleanup();
    void tableColumns_data();
    void tableColumns();
    void movesKeepTheSelection_data();
    void movesKeepTheSelection();
    void autoTranslationChoiceInTheLanguageDialog_data();
    void autoTranslationChoiceInTheLanguageDialog();
    void languageDialogCancelLeavesTheEntry();
    void languageDialogShowsTheRefusalAndStaysOpen();
    void okRefusedForBadLanguageLists_data();
    void okRefusedForBadLanguageLists();
    void addedLanguagesComeFromTheChooser();
    void firstLanguageAtRootDisablesTheRedirection();
    void singleLanguageChangeKeepsTheKey();
    void multilingualSwitchKeepsTheList();
    void removingEveryLanguageIsRefused();
    void withoutPluginNoSectionAndNoTable();
    void strategyChoices_data();
    void strategyChoices();
    void theWheelScrollsTheSheetWithoutChangingItsChoices();
    void referenceFollowsTheLanguages();
    void unknownReferenceTakesTheFirstLanguage();
    void serviceKeyStoredOnlyOnOk_data();
    void serviceKeyStoredOnlyOnOk();
    void servicePriceKeptOnOk_data();
    void servicePriceKeptOnOk();
};

// Replaces the whole list without passing through the sheet's checks. That is how
// okRefusedForBadLanguageLists() can start from lists the sheet would refuse, such as a single
// language with the multilingual mode on.
void TestLanguagesSheet::setLanguages(const QList<ProjectLangSettingsEntry> &entries, bool multilang)
{
    languages().entries() = entries;
    languages().setMultilangEnabled(multilang);
}

// Qt Test runs this before each test function and each data row, and does not run the test when a
// check here fails. The tests can therefore use project() without testing it for null.
void TestLanguagesSheet::init()
{
    mProjectDir = std::make_unique<QTemporaryDir>();
    QString error;
    QVERIFY2(openSiteCopy(QFINDTESTDATA("../data/projects/e2e_site"), *mProjectDir, &error),
             qPrintable(error));
    QVERIFY(project());
}

// Also runs after a failed test. The project is closed before its folder is deleted, so that
// closing still finds the files in place.
void TestLanguagesSheet::cleanup()
{
    ProjectProxyGlobal::instance()->closeProject();
    mProjectDir.reset();
    // The default locale belongs to the whole process. servicePriceKeptOnOk() changes it, and
    // without this reset the tests after it would run in French.
    QLocale::setDefault(QLocale::c());
}

// folderType 0 gives each language its own folder, and 1 puts the first language at the root of
// the site.
void TestLanguagesSheet::tableColumns_data()
{
    QTest::addColumn<int>("folderType");
    QTest::addColumn<bool>("autoTr");
    QTest::addColumn<QStringList>("expectedHeaders");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("autoTrTexts");
    const QStringList two{"Site language", "Publication folder"};
    const QStringList three = two + QStringList{"Auto translation"};
    // The last column is left empty in the rows without automatic translation, where the test does
    // not read it.
    QTest::newRow("own folders, no auto translation: two columns")
        << 0 << false << two << QStringList{"/fr/", "/en/", "/pt/", "/eu/"} << QStringList();
    QTest::newRow("first at root: a lone slash")
        << 1 << false << two << QStringList{"/", "/en/", "/pt/", "/eu/"} << QStringList();
    // The four languages stand for four cases. "fr" is the reference, and its text takes the place
    // of the activated mark although its flag is set; "en" has the flag set; "pt" has it off; "eu"
    // has it set, but the service lacks that language, so its cell stays empty like that of "pt".
    QTest::newRow("auto translation: reference, activated, unknown to the service")
        << 0 << true << three << QStringList{"/fr/", "/en/", "/pt/", "/eu/"}
        << QStringList{"Translation reference language", "[ Tr Activated ]", "", ""};
}

void TestLanguagesSheet::tableColumns()
{
    QFETCH(int, folderType);
    QFETCH(bool, autoTr);
    QFETCH(QStringList, expectedHeaders);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, autoTrTexts);
    // The flags differ on purpose: "pt" is the one language left off, and "eu" is on although the
    // service does not offer it.
    setLanguages({language("fr", QString(), true), language("en", QString(), true), language("pt"),
                  language("eu", QString(), true)});
    languages().setTypeMultilangFolders(folderType);
    autoTranslation().setEnabled(autoTr);
    autoTranslation().setLangReference("fr");
    // Nothing is edited here, so the dialog is cancelled once the table has been read.
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            auto *table = sheet->findChild<MultiLangTableWidget *>();
            QCOMPARE(headers(table), expectedHeaders);
            QCOMPARE(column(table, 1), folders);
            // Row 2 is "pt", set without an ISO code; the name shown carries the code found for
            // it, "pt_br".
            QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Portuguese (pt_br)"));
            // The key of the language travels in the user role of the first column, apart from the
            // name shown.
            QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("fr"));
            if (autoTr)
                QCOMPARE(column(table, 2), autoTrTexts);
        },
        false);
}

// "selected" holds neighbouring rows in rising order, since the test turns its first and last
// values into one range.
void TestLanguagesSheet::movesKeepTheSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("selectedAfter");
    QTest::newRow("first up: order kept, row selected again")
        << QList<int>{0} << false << QStringList{"fr", "en", "de"} << "fr";
    QTest::newRow("last down: order kept, row selected again")
        << QList<int>{2} << true << QStringList{"fr", "en", "de"} << "de";
    QTest::newRow("middle up") << QList<int>{1} << false << QStringList{"en", "fr", "de"} << "en";
    // Traced: "fr" goes down and gives en, fr, de; then "en", now at row 0, goes down and gives
    // fr, en, de. The moves follow the languages and not the row numbers, the order ends as it
    // began, and "en", moved last, is the one left selected.
    QTest::newRow("two rows down, each in turn in selection order")
        << QList<int>{0, 1} << true << QStringList{"fr", "en", "de"} << "en";
}

// Checks three things after a click on an arrow: the order in the working copy, the number of
// change signals, and which row is selected once the table has been filled again.
void TestLanguagesSheet::movesKeepTheSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, down);
    QFETCH(QStringList, order);
    QFETCH(QString, selectedAfter);
    setLanguages({language("fr"), language("en"), language("de")});
    runSheet(
        [&](SettingsProjectDialog *dialog, MultiLangProjectSheet *sheet) {
            auto *table = sheet->findChild<MultiLangTableWidget *>();
            // Set up before the click, so that it counts the signals of the moves alone.
            QSignalSpy modified(sheet->findChild<WidgetMultilangEdition *>(),
                                &WidgetMultilangEdition::modified);
            // Selects the rows over columns 0 and 1, from the first to the last row of the list.
            table->setRangeSelected(QTableWidgetSelectionRange(selected.first(), 0, selected.last(), 1),
                                    true);
            listButton(sheet, down ? ViewButtonBox::Down : ViewButtonBox::Up)->click();
            QCOMPARE(codesOf(dialog->workingCopy().langSettings()), order);
            // One signal for each selected row, also at an edge: moving the first row up changes
            // nothing in the order but still counts as one.
            QCOMPARE(modified.count(), selected.size());
            // selectedRows() lists a row when all its columns are selected, so a row that got back
            // one selected cell would be missing here.
            const QModelIndexList rows = table->selectionModel()->selectedRows(0);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(table->codeAt(rows.first().row()), selectedAfter);
        },
        false);
    // The moves went to the working copy and the dialog was cancelled, so the project keeps its
    // first order.
    QCOMPARE(codesOf(languages()), (QStringList{"fr", "en", "de"}));
}

// The choice is offered when three conditions hold together: the translation is on, the language
// is not the reference, and the service knows it. Each hidden row breaks one of them.
void TestLanguagesSheet::autoTranslationChoiceInTheLanguageDialog_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("auto translation off: hidden") << false << "en" << false;
    QTest::newRow("a target language: shown") << true << "en" << true;
    QTest::newRow("the reference: hidden") << true << "fr" << false;
    QTest::newRow("a language the service lacks: hidden") << true << "eu" << false;
}

// "shown" serves twice, as the expected visibility and as the expected stored flag. The entries
// start with the flag off and the box is ticked when it is shown, so the flag ends up set in just
// those rows.
void TestLanguagesSheet::autoTranslationChoiceInTheLanguageDialog()
{
    QFETCH(bool, enabled);
    QFETCH(QString, code);
    QFETCH(bool, shown);
    setLanguages({language("fr"), language("en"), language("eu")});
    autoTranslation().setEnabled(enabled);
    autoTranslation().setLangReference("fr");
    // Starts at the wrong answer, so the comparison at the end fails if the language dialog never
    // opens.
    bool visible = !shown;
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            auto *table = sheet->findChild<MultiLangTableWidget *>();
            // Edit works on the selected language, so the row is chosen first.
            table->selectCode(code);
            onNextModalDialog<LangItemDialog>([&](LangItemDialog *dialog) {
                // isVisibleTo() tells whether the box itself is hidden within the dialog, whether
                // or not the dialog is already on screen.
                visible = checkBox(dialog, "Auto translation enabled")->isVisibleTo(dialog);
                if (shown)
                    checkBox(dialog, "Auto translation enabled")->setChecked(true);
                dialog->accept();
            });
            listButton(sheet, ViewButtonBox::Edit)->click();
        },
        true);
    // Checked after the dialogs are closed: the value was recorded in the handler, and this also
    // proves that the handler ran.
    QCOMPARE(visible, shown);
    QCOMPARE(languages().entry(code).isAutoTrEnabled(), shown);
}

// The language dialog edits its own copy of the entry. Its title follows the newly chosen language
// at once, while the working copy must stay as it was after reject().
void TestLanguagesSheet::languageDialogCancelLeavesTheEntry()
{
    setLanguages({language("fr"), language("en")});
    autoTranslation().setEnabled(true);
    runSheet(
        [&](SettingsProjectDialog *dialog, MultiLangProjectSheet *sheet) {
            sheet->findChild<MultiLangTableWidget *>()->selectCode("en");
            onNextModalDialog<LangItemDialog>([&](LangItemDialog *item) {
                // Sets the answer of the language chooser in advance, since onChangelanguage()
                // needs it while it runs.
                chooseLanguages({"de"});
                item->onChangelanguage();
                QCOMPARE(item->windowTitle(), QStringLiteral("German (de)"));
                checkBox(item, "Auto translation enabled")->setChecked(true);
                item->reject();
            });
            listButton(sheet, ViewButtonBox::Edit)->click();
            // Still found under "en", with its own ISO code and its flag off: neither of the two
            // edits got through.
            const ProjectLangSettingsEntry entry = dialog->workingCopy().langSettings().entry("en");
            QCOMPARE(entry.isoCode(), QStringLiteral("en"));
            QVERIFY(!entry.isAutoTrEnabled());
        },
        false);
}

// Builds the two dialogs by hand instead of using runSheet(), so that accept() can be called
// directly on an entry that already holds a bad ISO code.
void TestLanguagesSheet::languageDialogShowsTheRefusalAndStaysOpen()
{
    setLanguages({language("fr"), language("en")});
    SettingsProjectDialog dialog(nullptr, project());
    // "../x" has four characters and so passes the length rule of 2 to 32; it is refused for its
    // dots and its slash.
    ProjectLangSettingsEntry entry = language("en", "../x");
    LangItemDialog item(&dialog, &dialog.workingCopy(), &entry);
    // Must exist before accept(): it takes the place of the message box, which would otherwise
    // wait for a user.
    ScriptedMessageBoxes boxes;
    // Shown without a modal loop, so the test goes on by itself. The dialog has to be visible
    // first, or isVisible() below would say nothing about it staying open.
    item.show();
    item.accept();
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text,
             QStringLiteral("Invalid language code \"../x\": use 2 to 32 letters, digits, \"_\" or \"-\"."));
    QVERIFY(item.isVisible());
    // The entry edited is a local of this test, and the refusal keeps it from reaching the working
    // copy.
    QCOMPARE(dialog.workingCopy().langSettings().entry("en").isoCode(), QStringLiteral("en"));
}

// The two string lists run side by side: the ISO code at a position belongs to the language code
// at the same position.
void TestLanguagesSheet::okRefusedForBadLanguageLists_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("isoCodes");
    QTest::addColumn<QString>("message");
    QTest::newRow("one language, multilingual")
        << QStringList{"fr"} << QStringList{""} << "required at least 2 langs with multilang mode !";
    // The keys "br1" and "br2" differ, but their ISO codes "pt_BR" and "pt_br" are equal once case
    // is ignored, so the list counts as holding a duplicate.
    QTest::newRow("iso codes differing in case only")
        << QStringList{"fr", "br1", "br2"} << QStringList{"", "pt_BR", "pt_br"}
        << "Iso code already exists in list  : Portuguese (pt_br)";
}

// The bad list is put in the project beforehand and the sheet is left untouched, so the refusal
// comes from the check made on OK and not from an edit.
void TestLanguagesSheet::okRefusedForBadLanguageLists()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, isoCodes);
    QFETCH(QString, message);
    QList<ProjectLangSettingsEntry> entries;
    // isoCodes must be at least as long as codes, because at() does not accept an index past the
    // end.
    for (int i = 0; i < codes.size(); ++i)
        entries << language(codes.at(i), isoCodes.at(i));
    setLanguages(entries);
    ScriptedMessageBoxes boxes;
    // OK is asked for, yet the dialog ends as rejected: the refused OK did not close it as
    // accepted.
    QCOMPARE(runSheet([](SettingsProjectDialog *, MultiLangProjectSheet *) {}, true), int(QDialog::Rejected));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, message);
}

// Starts from the languages of the sample site, "fr" and "en", and adds two more in one pass
// through the chooser.
void TestLanguagesSheet::addedLanguagesComeFromTheChooser()
{
    // These three values start opposite to what is expected, so a language missing from the
    // chooser's list makes the test fail instead of passing unnoticed.
    bool frenchDisabled = false;
    bool deepLMarked = false;
    bool basqueMarked = true;
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            onNextModalDialog<LangChooserDialog>([&](LangChooserDialog *chooser) {
                auto *list = chooser->findChild<QListWidget *>(QStringLiteral("list_languages"));
                // Extended selection is what lets two languages be picked in the same visit.
                QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
                for (int row = 0; row < list->count(); ++row) {
                    QListWidgetItem *item = list->item(row);
                    const QString code = item->data(Qt::UserRole).toString();
                    // "fr" is already in the project, so its line must be disabled and cannot be
                    // added a second time.
                    if (code == "fr")
                        frenchDisabled = !(item->flags() & Qt::ItemIsEnabled);
                    // Bold type marks the languages the translation service offers: "pt_BR" has
                    // it, "eu" does not.
                    if (code == "pt_BR")
                        deepLMarked = item->font().bold();
                    if (code == "eu")
                        basqueMarked = item->font().bold();
                    if (code == "de" || code == "pt_BR")
                        item->setSelected(true);
                }
                chooser->accept();
            });
            listButton(sheet, ViewButtonBox::Add)->click();
            auto *table = sheet->findChild<MultiLangTableWidget *>();
            // Both languages were added; the current row is that of the last one, ready for the
            // next action on it.
            QCOMPARE(table->codeAt(table->currentRow()), QStringLiteral("pt_BR"));
        },
        true);
    QVERIFY(frenchDisabled);
    QVERIFY(deepLMarked);
    QVERIFY(!basqueMarked);
    // New languages go after the existing ones.
    QCOMPARE(codesOf(languages()), (QStringList{"fr", "en", "de", "pt_BR"}));
    // A language added from the chooser gets the chosen code both as its key and as its ISO code.
    QCOMPARE(languages().entry("pt_BR").isoCode(), QStringLiteral("pt_BR"));
}

// With the first language at the root of the site, the automatic redirection no longer applies, so
// its box is greyed as soon as the other one is ticked.
void TestLanguagesSheet::firstLanguageAtRootDisablesTheRedirection()
{
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            QCheckBox *redirect = checkBox(sheet, "Auto lang redirect");
            // Checked beforehand, or the later check would also pass on a box that was disabled
            // from the start.
            QVERIFY(redirect->isEnabled());
            checkBox(sheet, "First lang at root")->setChecked(true);
            QVERIFY(!redirect->isEnabled());
            // The folder column is renewed at once, without waiting for OK: "/fr/" becomes "/" and
            // "/en/" stays.
            QCOMPARE(column(sheet->findChild<MultiLangTableWidget *>(), 1), (QStringList{"/", "/en/"}));
        },
        true);
    // Folder type 1 is the value tableColumns_data() uses for the first language at the root.
    QCOMPARE(languages().typeMultilangFolders(), 1);
}

// In single language mode the page shows the first entry of the list, even when the list holds
// more.
void TestLanguagesSheet::singleLanguageChangeKeepsTheKey()
{
    setLanguages({language("fr"), language("en")}, false);
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            auto *page = sheet->findChild<WidgetUniqueLang *>();
            QVERIFY(page->isVisibleTo(sheet));
            QCOMPARE(page->windowTitle(), QStringLiteral("French (fr)"));
            // The chooser's answer is set first, as in languageDialogCancelLeavesTheEntry().
            chooseLanguages({"en"});
            page->onChangelanguage();
            QCOMPARE(page->windowTitle(), QStringLiteral("English (en)"));
        },
        true);
    // The entry is still the one keyed "fr"; the change replaced its ISO code. From here on,
    // code() and isoCode() differ, so the two cannot stand in for each other.
    QCOMPARE(languages().entries().first().code(), QStringLiteral("fr"));
    QCOMPARE(languages().entries().first().isoCode(), QStringLiteral("en"));
}

// Turning the multilingual mode off hides the other languages without removing them, so turning it
// on again brings them back.
void TestLanguagesSheet::multilingualSwitchKeepsTheList()
{
    setLanguages({language("fr"), language("en"), language("de")});
    runSheet(
        [&](SettingsProjectDialog *dialog, MultiLangProjectSheet *sheet) {
            QCheckBox *multilang = checkBox(sheet, "Enabled multilang");
            multilang->setChecked(false);
            QVERIFY(sheet->findChild<WidgetUniqueLang *>()->isVisibleTo(sheet));
            // The active codes shrink to the first language while the entries stay in the list, as
            // the three rows further on show.
            QCOMPARE(dialog->workingCopy().langSettings().activeLanguageCodes(), QStringList{"fr"});
            multilang->setChecked(true);
            QCOMPARE(sheet->findChild<MultiLangTableWidget *>()->rowCount(), 3);
        },
        true);
    QCOMPARE(languages().activeLanguageCodes(), (QStringList{"fr", "en", "de"}));
}

// Refuses a removal that would empty the list, then checks that a removal leaving one language
// goes through.
void TestLanguagesSheet::removingEveryLanguageIsRefused()
{
    // Message boxes are answered Yes, so a question asked on removal would not hold it back.
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    runSheet(
        [&](SettingsProjectDialog *dialog, MultiLangProjectSheet *sheet) {
            auto *table = sheet->findChild<MultiLangTableWidget *>();
            table->selectAll();
            listButton(sheet, ViewButtonBox::Remove)->click();
            // The removal is refused as a whole: the list is not cut down to one language, both
            // stay.
            QCOMPARE(codesOf(dialog->workingCopy().langSettings()), (QStringList{"fr", "en"}));
            // One box means that the refusal is all the user sees, without a question before it.
            QCOMPARE(boxes.requests.size(), 1);
            QCOMPARE(boxes.requests.first().text, QStringLiteral("The site keeps at least one language."));
            table->selectCode("en");
            listButton(sheet, ViewButtonBox::Remove)->click();
            QCOMPARE(codesOf(dialog->workingCopy().langSettings()), QStringList{"fr"});
        },
        false);
    // The removal of "en" was made in the working copy and goes away with Cancel.
    QCOMPARE(codesOf(languages()), (QStringList{"fr", "en"}));
}

void TestLanguagesSheet::withoutPluginNoSectionAndNoTable()
{
    // Has to live until runSheet() returns, because the sheet is built while it is in force.
    ScopedNoTranslationPlugin noPlugin;
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            QVERIFY(!sheet->findChild<AutoTranslationWidget *>());
            // The site does have languages; without the plugin the table is left without rows.
            QCOMPARE(sheet->findChild<MultiLangTableWidget *>()->rowCount(), 0);
        },
        false);
}

// The position in the list and the stored value run opposite ways: item 0 holds the value 1 and
// item 1 holds 0. Stored 1 is therefore shown at index 0 and saved as 1 again.
void TestLanguagesSheet::strategyChoices_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("saved");
    QTest::newRow("translated by default") << 1 << 0 << 1;
    QTest::newRow("not translated by default") << 0 << 1 << 0;
    // The value 5 matches no item, so the list shows nothing (index -1), and OK then writes 0 over
    // the unknown value.
    QTest::newRow("unknown: no item, stored as 0") << 5 << -1 << 0;
}

// OK is pressed without touching the list, which shows that loading and saving alone bring a known
// value back unchanged.
void TestLanguagesSheet::strategyChoices()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, saved);
    autoTranslation().setDefaultStrategy(stored);
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            auto *strategy = sheet->findChild<QComboBox *>(QStringLiteral("cb_auto_tr_strategy"));
            QCOMPARE(strategy->count(), 2);
            QCOMPARE(strategy->itemData(0).toInt(), 1);
            QCOMPARE(strategy->itemText(0), QStringLiteral("AUTO_TRANSLATE_ENABLED_BY_DEFAULT"));
            QCOMPARE(strategy->itemData(1).toInt(), 0);
            QCOMPARE(strategy->currentIndex(), shown);
        },
        true);
    QCOMPARE(autoTranslation().defaultStrategy(), saved);
}

// A wheel turn over a choice without the focus must leave it alone, or scrolling through the sheet
// would change settings unseen. With the focus, the same turn does change the choice, which proves
// that the simulated event works at all.
void TestLanguagesSheet::theWheelScrollsTheSheetWithoutChangingItsChoices()
{
    // The section has to be on for its list to be enabled, since a disabled widget cannot take the
    // focus.
    autoTranslation().setEnabled(true);
    // Value 1 is shown at index 0, the top of the list, so one step down has another item to move
    // to.
    autoTranslation().setDefaultStrategy(1);
    int shownBefore = -1;
    int shownAfterWheel = -1;
    int shownOnceFocused = -1;
    bool focused = false;
    runSheet(
        [&](SettingsProjectDialog *dialog, MultiLangProjectSheet *sheet) {
            auto *strategy = sheet->findChild<QComboBox *>(QStringLiteral("cb_auto_tr_strategy"));
            dialog->activateWindow();
            // A widget gets the keyboard focus only in an active window, so the test waits for
            // that first.
            focused = QTest::qWaitForWindowActive(dialog, TEST_WAIT_MS);
            // The user scrolls the sheet, the pointer passing over the choice.
            const auto turnWheel = [strategy] {
                const QPoint at = strategy->rect().center();
                // An angle of -120 is one notch down, which moves a list of two items from index 0
                // to index 1. A notch up would stay at index 0 and prove nothing.
                QWheelEvent event(at, strategy->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                // Marks the event as coming from the window system, so the application handles it
                // as a turn made by the user and not as an event sent by the program.
                QSpontaneKeyEvent::setSpontaneous(&event);
                // Goes through the application as a real event does, and is offered to the parent
                // widgets when the list ignores it; that is how the sheet gets to scroll.
                qApp->notify(strategy, &event);
            };
            shownBefore = strategy->currentIndex();
            turnWheel();
            shownAfterWheel = strategy->currentIndex();
            // Chosen with the focus, the wheel changes it.
            strategy->setFocus(Qt::MouseFocusReason);
            // Joins both waits in one flag, checked after the dialog is closed. It tells a focus
            // that never came from a wheel that had no effect.
            focused = focused && QTest::qWaitFor([strategy] { return strategy->hasFocus(); }, TEST_WAIT_MS);
            turnWheel();
            shownOnceFocused = strategy->currentIndex();
            // Puts the first choice back before OK, so the stored value at the end must again be
            // 1.
            strategy->setCurrentIndex(shownBefore);
        },
        true);
    QCOMPARE(shownAfterWheel, shownBefore);
    QVERIFY(focused);
    QVERIFY(shownOnceFocused != shownBefore);
    QCOMPARE(autoTranslation().defaultStrategy(), 1);
}

// Follows the reference list through a change in the order of the languages, then through the
// switching on of the section, and checks the result after OK.
void TestLanguagesSheet::referenceFollowsTheLanguages()
{
    setLanguages({language("fr"), language("en"), language("de")});
    autoTranslation().setLangReference("en");
    runSheet(
        [&](SettingsProjectDialog *dialog, MultiLangProjectSheet *sheet) {
            auto *section = sheet->findChild<AutoTranslationWidget *>();
            QSignalSpy modified(section, &AutoTranslationWidget::modified);
            auto *reference = sheet->findChild<QComboBox *>(QStringLiteral("cb_ref_lang"));
            QCOMPARE(reference->count(), 3);
            QCOMPARE(reference->currentData().toString(), QStringLiteral("en"));
            // Loading is no change.
            QCOMPARE(modified.count(), 0);
            // Moving a language renews the list, the choice stays.
            sheet->findChild<MultiLangTableWidget *>()->selectCode("en");
            listButton(sheet, ViewButtonBox::Up)->click();
            // The order fr, en, de has become en, fr, de. The choice is kept by its code: had it
            // been kept by its index, 1, it would now be "fr".
            QCOMPARE(reference->itemData(0).toString(), QStringLiteral("en"));
            QCOMPARE(reference->currentData().toString(), QStringLiteral("en"));
            sheet->findChild<QGroupBox *>(QStringLiteral("gb_enable_auto_tr"))->setChecked(true);
            // Still one signal in all, the one of the group box: filling the list again after the
            // move was not reported as a change by the user.
            QCOMPARE(modified.count(), 1);
            // Already in the working copy before OK, since the table reads it to decide on its
            // third column.
            QVERIFY(dialog->workingCopy().autoTranslation().isEnabled());
            // The table follows the section.
            QCOMPARE(sheet->findChild<MultiLangTableWidget *>()->columnCount(), 3);
        },
        true);
    QVERIFY(autoTranslation().isEnabled());
    QCOMPARE(autoTranslation().langReference(), QStringLiteral("en"));
}

// "de" is not among the site's languages, "fr" and "en". The list falls back on its first item,
// and OK writes that language in place of the unknown one.
void TestLanguagesSheet::unknownReferenceTakesTheFirstLanguage()
{
    autoTranslation().setLangReference("de");
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            auto *reference = sheet->findChild<QComboBox *>(QStringLiteral("cb_ref_lang"));
            QCOMPARE(reference->currentIndex(), 0);
        },
        true);
    QCOMPARE(autoTranslation().langReference(), QStringLiteral("fr"));
}

void TestLanguagesSheet::serviceKeyStoredOnlyOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK: the key in the store, never in the file") << true;
    QTest::newRow("Cancel: store and file untouched") << false;
}

// The key goes to a store of its own, apart from the settings file. The test reads that store
// before, during and after the dialog, and searches the file for the key at the end.
void TestLanguagesSheet::serviceKeyStoredOnlyOnOk()
{
    QFETCH(bool, ok);
    AppSettings *settings = AppSettings::instance();
    QVERIFY(settings);
    // Written first, so that the file on disk matches the settings in memory before anything is
    // typed.
    QVERIFY(settings->saveSettings());
    const QString path = UserApplicationSettings::settingsFilePath();
    QString before;
    QVERIFY(TrApiAppSettingsEntry::readApiKey("deepl", &before));
    // Built from the stored key plus a suffix, so it differs from the stored one whatever that is.
    const QString typed = before + QStringLiteral("-typed-key");
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            auto *key = sheet->findChild<QLineEdit *>(QStringLiteral("edit_api_key"));
            QCOMPARE(key->echoMode(), QLineEdit::Password);
            key->setText(typed);
            auto *reference = sheet->findChild<QComboBox *>(QStringLiteral("cb_ref_lang"));
            reference->setCurrentIndex(1);
            // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
            // user, so the test emits it to stand for that choice.
            emit reference->activated(1);
            // Taken by the section, not yet kept.
            QString stored;
            QVERIFY(TrApiAppSettingsEntry::readApiKey("deepl", &stored));
            QCOMPARE(stored, before);
        },
        ok);
    QString after;
    QVERIFY(TrApiAppSettingsEntry::readApiKey("deepl", &after));
    QCOMPARE(after, ok ? typed : before);
    // Index 1 of the reference list is "en". The reference and the key share the same fate: kept
    // on OK, dropped on Cancel.
    QCOMPARE(autoTranslation().langReference(), QString(ok ? "en" : "fr"));
    // Holds for both rows: the typed key is in the file neither after OK nor after Cancel.
    QVERIFY(!fileContent(path).contains(typed.toUtf8()));
}

// Covers both decimal signs in both locales; what is kept is "20.5" in all the rows that end with
// OK.
void TestLanguagesSheet::servicePriceKeptOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("OK: price and currency in the settings file") << true << QLocale::c() << "20.5";
    QTest::newRow("Cancel: the former price stays") << false << QLocale::c() << "20.5";
    QTest::newRow("OK in French: the price typed with a comma is kept with a dot")
        << true << french << "20,5";
    QTest::newRow("OK in French: the price typed with a dot is kept with a dot") << true << french << "20.5";
    QTest::newRow("OK: the price typed with a comma is kept with a dot") << true << QLocale::c() << "20,5";
}

void TestLanguagesSheet::servicePriceKeptOnOk()
{
    QFETCH(bool, ok);
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    // Set before the dialog is built, so that its fields are created under the locale of the row.
    QLocale::setDefault(locale);
    AppSettings *settings = AppSettings::instance();
    QVERIFY(settings);
    TrApiAppSettingsEntry *entry = settings->autoTranslationSettings().getDatasPlugin("deepl", true);
    // Price and currency are emptied and saved first, so the former values that Cancel must leave
    // in place are empty strings.
    entry->setRatePerMillion(QString());
    entry->setCurrency(QString());
    QVERIFY(settings->saveSettings());
    runSheet(
        [&](SettingsProjectDialog *, MultiLangProjectSheet *sheet) {
            // The price is typed as a user types it, in the service's
            // settings, which are editable once the translation is on.
            sheet->findChild<QGroupBox *>(QStringLiteral("gb_enable_auto_tr"))->setChecked(true);
            QLineEdit *rate = sheet->findChild<QLineEdit *>(QStringLiteral("edit_rate_per_million"));
            // Typed key by key because setText() goes past the field's validator. Each character,
            // the comma included, must be accepted as it comes.
            rate->clear();
            QTest::keyClicks(rate, typed);
            QVERIFY(rate->hasAcceptableInput());
            // Typed in small letters, and expected in capitals after OK.
            sheet->findChild<QLineEdit *>(QStringLiteral("edit_currency"))->setText("eur");
        },
        ok);
    // Asked for again instead of using the pointer obtained before the dialog, so the values are
    // those the settings hold now.
    entry = AppSettings::instance()->autoTranslationSettings().getDatasPlugin("deepl", false);
    QCOMPARE(entry->ratePerMillion(), QString(ok ? "20.5" : ""));
    QCOMPARE(entry->currency(), QString(ok ? "EUR" : ""));
    // With "20,5" typed, finding "20.5" in the file shows that the comma was turned into a dot
    // before writing. After Cancel the text must be absent.
    QCOMPARE(fileContent(UserApplicationSettings::settingsFilePath()).contains("20.5"), ok);
}

// The .moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
EDITOR_TEST_MAIN(TestLanguagesSheet)
#include "tst_languagessheet.moc"
