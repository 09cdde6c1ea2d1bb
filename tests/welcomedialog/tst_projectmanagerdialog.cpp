/*
 * Drives the project manager dialog with real folders, archives and child processes under a
 * temporary directory that init() makes anew for each data row and cleanup() removes. A modal
 * dialog blocks the call that opens it, so the answer (onNextModalDialog, ScriptedMessageBoxes or
 * a zero timer) is installed first and the action comes after it. The checks then read the name of
 * the open project, the recorded message boxes and the folder tree. Where another instance
 * matters, PROJECT_MANAGER_CHILD runs on the same settings folder, so that locks and leftovers
 * come from a separate process.
 */
#include "ApplicationUtils.h"
#include "ArchiveTestSupport.h"
#include "AtomicFile.h"
#include "BaseSettingsSheet.h"
#include "Controls/ImageDisplayWidget.h"
#include "Controls/ImageLoader.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorTestMain.h"
#include "FolderFingerprint.h"
#include "GeneralGui/GlobalMessageWarningDialog.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImportExport/ConfirmSavePublicationSettingsDialog.h"
#include "ImportExport/ImportExtractionFolder.h"
#include "ImportExport/ProjectImportExport.h"
#include "LogCapture.h"
#include "MIGRATION_PROJETCS/Mosslat/MigrationMosslagWorkerDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4SettingsDialog.h"
#include "NextModalDialog.h"
#include "Project/ProjectFolderCheckStatus.h"
#include "ProjectFileLocker.h"
#include "ProjectTestHelpers.h"
#include "QueuedCalls.h"
#include "ReadOnlyFolder.h"
#include "ScriptedMessageBoxes.h"
#include "ScriptedWindowSwitcher.h"
#include "SettingsProject/TrVoAppPreferencesDialog.h"
#include "UserApplicationSettings.h"
#include "ViewButtonBox.h"
#include "WelcomeDialog/EditProjectNameDialog.h"
#include "WelcomeDialog/ListProjectWidget.h"
#include "WelcomeDialog/NewProjectDialog.h"
#include "WelcomeDialog/ProjectManagerDialog.h"
#include "WelcomeTestHelpers.h"
#include "WorkingProjectFolderHelper.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <optional>

// The start-up choice of a project, the opening of folders of every kind and
// the project manager dialog's own behaviour.
class TestProjectManagerDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    // Held by pointer so that init() can replace it for each row; resetting it deletes the
    // directory from the disk. Qt Test calls a _data function before init(), so the data tables
    // hold bare project names and the test bodies turn them into paths.
    std::unique_ptr<QTemporaryDir> mDir;

    // The final slash is part of the value: paths are compared as text with what the settings and
    // the dialog return. The name may hold several parts, as "elsewhere/Site". Where a file must
    // stand in place of the folder, the caller drops the slash with chopped(1).
    QString folderOf(const QString &name) const { return mDir->path() + "/" + name + "/"; }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startup_data();
    void startup();
    void thePreferencesButtonChoosesTheNextStart();
    void changingTheWorkingFolder_data();
    void changingTheWorkingFolder();
    void openProjectDir_data();
    void openProjectDir();
    void mosslatProjectReadOnDeveloperMachinesOnly_data();
    void mosslatProjectReadOnDeveloperMachinesOnly();
    void detectProjectKind_data();
    void detectProjectKind();
    void recentPanel_data();
    void recentPanel();
    void imageDisplay_data();
    void imageDisplay();
    void noOpeningWhileTheNoticeIsDue();
    void returnOnARowThatCannotOpenWarnsOnce();
    void theRecentListRenamesOnlyAFreeFolder_data();
    void theRecentListRenamesOnlyAFreeFolder();
    void filePickersLeaveAFolderAnotherInstanceHolds_data();
    void filePickersLeaveAFolderAnotherInstanceHolds();
    void createNewProject_data();
    void createNewProject();
    void splitProjectPath_data();
    void splitProjectPath();
    void migrationFolder();
    void openCompressedArchive_data();
    void openCompressedArchive();
    void archiveIsExtractedOnce();
    void cancellingAnImportStopsItAndLeavesNothing();
    void cancellingWithinALargeEntryStopsTheImport();
    void aFolderThatCannotTakeTheProjectOffersTheWorkingFolder_data();
    void aFolderThatCannotTakeTheProjectOffersTheWorkingFolder();
    void anImportKilledMidwayIsRemovedAtTheNextImportOrStart_data();
    void anImportKilledMidwayIsRemovedAtTheNextImportOrStart();
    void anExportKilledMidwayIsRemovedAtTheNextExportOrStart_data();
    void anExportKilledMidwayIsRemovedAtTheNextExportOrStart();
    void aRefusedArchiveIsNamedAsPlainText_data();
    void aRefusedArchiveIsNamedAsPlainText();
    void exportProjectZipArchive_data();
    void exportProjectZipArchive();
};

namespace {

// The bytes this process handed to the system to write so far, all its
// threads included.
qint64 bytesWrittenByThisProcess()
{
    // Linux counts here the bytes handed to write calls, whether or not they have reached the
    // disk. The value only grows over the life of the process, so a caller takes one reading
    // before and one after the work and uses the difference.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // The label is six characters long, hence mid(6): "wchar: 1234" leaves " 1234", which
        // trims to 1234.
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    // The same answer as for a file that cannot be opened. Two failed readings give a difference
    // of 0, which the lower bound in archiveIsExtractedOnce rejects, so a missing counter fails
    // that test instead of passing it.
    return -1;
}

// Starts another instance of the program that opens the project folder as
// the opening of a project does (project_manager_child hold); its first
// line: "locked" once it holds the folder, else "refused" and the reason.
QByteArray startOtherInstance(QProcess &other, const QString &folder)
{
    // The child gets this process's settings folder as its first argument, then the mode, then
    // what the mode needs. Sharing that folder lets each side meet the records the other one
    // leaves.
    other.start(PROJECT_MANAGER_CHILD, {UserApplicationSettings::settingsFolder(), "hold", folder});
    const QDeadlineTimer deadline(TEST_WAIT_MS);
    // One wake-up may bring only part of a line, so the loop goes on until a whole one can be
    // read. It also ends when waitForReadyRead fails, on a timeout or when the child is gone. The
    // wait is kept at 1 ms or more: a negative value would mean waiting without limit.
    while (!other.canReadLine() && other.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
    }
    // After a timeout this is empty or a partial line, which the callers' comparisons with
    // "locked" or "refused" report as a failure.
    return other.readLine().trimmed();
}

// Renames the project of the recent list's current row as the user does:
// its Edit button, then the new name typed in the rename dialog.
void renameAsTheUserDoes(ProjectManagerDialog &dialog, const QString &newName)
{
    // The button is found by its object name, which ends with the number of the ViewButtonBox
    // value. A failed QVERIFY here leaves this helper only: the test is marked as failed but its
    // caller goes on.
    auto *edit = dialog.findChild<QPushButton *>(QStringLiteral("recent_action_%1").arg(ViewButtonBox::Edit));
    QVERIFY(edit);
    // Installed before the click, because the click returns only after the rename dialog has
    // closed. The name is captured by value, so the handler does not depend on the caller's
    // string.
    onNextModalDialog<EditProjectNameDialog>([newName](EditProjectNameDialog *rename) {
        rename->lineEdit()->setText(newName);
        rename->accept();
    });
    QTest::mouseClick(edit, Qt::LeftButton);
}

// Opens the project manager's import menu as the user does and chooses the
// entry of that text.
void chooseImportEntry(ProjectManagerDialog &dialog, const QString &text)
{
    // Found by its visible text, so the label is part of what this helper relies on. If several
    // buttons carried it, the last one found would be used.
    QPushButton *import = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Import project"))
            import = button;
    }
    QVERIFY(import);
    // The menu comes within the click.
    const auto chosen = std::make_shared<bool>(false);
    // The zero timer fires inside the event loop of the open menu, while the click below is still
    // waiting. The flag is shared and the text copied, so the callback stays valid even if no menu
    // opens and it runs after this function has returned.
    QTimer::singleShot(0, [chosen, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *entry : menu->actions()) {
            if (entry->text() == text) {
                *chosen = true;
                // The entry is chosen by keyboard: made active, then Return. What the entry opens
                // may run within that key press, so a caller must have installed its dialog
                // handlers before calling this helper.
                menu->setActiveAction(entry);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // With no matching entry the menu is closed, which lets the blocked click return; the flag
        // is still false then, and the check after the click reports it instead of the test
        // hanging.
        menu->close();
    });
    QTest::mouseClick(import, Qt::LeftButton);
    QVERIFY(*chosen);
}

// The enabled entries of the context menu that a right click on the index
// opens in the view.
QStringList contextMenuEntries(QAbstractItemView *view, const QModelIndex &index)
{
    // The menu comes within the right click.
    const auto enabled = std::make_shared<QStringList>();
    // Same pattern as in chooseImportEntry: the callback runs while the menu blocks the event
    // below. If no menu comes up, the list stays empty, so callers must also look for an entry
    // that has to be there.
    QTimer::singleShot(0, [enabled] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *entry : menu->actions()) {
            // An entry shown but greyed out counts as not offered, since the user cannot choose
            // it.
            if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
                *enabled << entry->text();
        }
        menu->close();
    });
    const QPoint centre = view->visualRect(index).center();
    // The event is sent straight to the viewport, with the position both in the viewport and on
    // the screen, where the menu is placed. sendEvent returns after the menu has closed, so the
    // list is complete when it is returned.
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, view->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(view->viewport(), &event);
    return *enabled;
}

// Tries every way the file dialog offers a user to rename or remove the
// folder it shows: the context menu of the folder, the keys that rename in
// place (F2) and remove (Delete, which asks first), and the new folder
// button.
void tryToMoveOrRemove(QFileDialog *files, const QString &folder)
{
    // Qt's own dialog, whatever the desktop offers.
    QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
    // Key presses and focus count only in the active window; without this wait the keys below
    // might do nothing, and the checks that nothing happened would pass for the wrong reason.
    QTRY_VERIFY_WITH_TIMEOUT(files->isActiveWindow(), TEST_WAIT_MS);
    // Its list or its detailed view, whichever it shows.
    QAbstractItemView *list = nullptr;
    // These are the object names Qt's own file dialog gives its two views. Both exist at once, so
    // visibility decides which one the user would be working in.
    for (const QString &name : {QStringLiteral("listView"), QStringLiteral("treeView")}) {
        auto *view = files->findChild<QAbstractItemView *>(name);
        if (view && view->isVisible())
            list = view;
    }
    auto *model = files->findChild<QFileSystemModel *>();
    QVERIFY(list && model);
    // The cleaned path has no final slash, so it names the folder's own row in its parent's
    // listing.
    const QModelIndex index = model->index(QDir::cleanPath(folder));
    QVERIFY(index.isValid());
    // QFileSystemModel reads directories in a thread of its own, so an index can be valid before
    // its row is laid out. An empty rectangle would send the click to the wrong place.
    QTRY_VERIFY_WITH_TIMEOUT(!list->visualRect(index).isEmpty(), TEST_WAIT_MS);
    // The click makes the project folder the current item, which is what F2 and Delete act on; the
    // comparison after it makes sure that the keys are aimed at that folder.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QCOMPARE(list->currentIndex(), index);

    const QStringList offered = contextMenuEntries(list, index);
    // The positive check comes first: a menu that never opened gives an empty list, and an empty
    // list would pass the three checks that follow.
    QVERIFY2(offered.contains(QStringLiteral("Show &hidden files")), qPrintable(offered.join(", ")));
    for (const QString &entry :
         {QStringLiteral("&Rename"), QStringLiteral("&Delete"), QStringLiteral("&New Folder")})
        QVERIFY2(!offered.contains(entry), qPrintable(offered.join(", ")));
    // The dialog is the active window again once its menu closed: its keys
    // act.
    files->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(files->isActiveWindow(), TEST_WAIT_MS);
    QTest::keyClick(list, Qt::Key_F2);
    // A rename in place would have opened an editor on the row, and the view would return it as
    // the widget of that index.
    QVERIFY(!list->indexWidget(index));
    // The confirmation the key would ask for comes within the key press.
    const auto asked = std::make_shared<bool>(false);
    // If a confirmation does appear, it is refused, so the folder survives and the key press
    // returns; the flag then fails the test. With no confirmation the active modal widget is not a
    // message box, and the callback does nothing.
    QTimer::singleShot(0, [asked] {
        if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *asked = true;
            question->reject();
        }
    });
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(!*asked);
    auto *newFolder = files->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
    // The disabled button is the remaining way to change the listing from the dialog, since the
    // menu entry for a new folder was checked above.
    QVERIFY(newFolder && !newFolder->isEnabled());
}

// Types the name into the file dialog's name field as the user does, and
// accepts it with Return.
void typeNameAndAccept(QFileDialog *files, const QString &name)
{
    // The object name of the name field in Qt's own file dialog, which tryToMoveOrRemove has
    // already made sure is in use.
    auto *field = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), TEST_WAIT_MS);
    // The picker may already propose a name; selecting it makes the typed one replace it rather
    // than extend it.
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

void TestProjectManagerDialog::initTestCase()
{
    // Must come before the first AppSettings::instance(): that call creates the settings object,
    // and it has to start from the isolated settings, not from those of the user who runs the
    // tests.
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
}

// Runs before each data row. The AppSettings object lives on from one row to the next, so the two
// values that decide how the dialog starts are set back here: no notice due, since a pending one
// keeps OK from opening a project, and the welcome dialog asked for at start-up.
void TestProjectManagerDialog::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    AppSettings *settings = AppSettings::instance();
    settings->setDisplayWarningMessage(false);
    settings->setOpenProjectsDialog(true);
    // A test starts with no export or import recorded as running.
    for (const QString &records : {QStringLiteral("/exports"), QStringLiteral("/imports")})
        QDir(UserApplicationSettings::settingsFolder() + records).removeRecursively();
}

// Also runs after a row that left early on a failed check. The order matters: the project state is
// reset while the folders it refers to still exist, and the directory is deleted after that.
void TestProjectManagerDialog::cleanup()
{
    resetProjectsState();
    mDir.reset();
}

// The columns hold project names, not paths. An empty "locked" means that no project is held, and
// an empty "opened" means that the welcome dialog is expected to run instead of a project being
// opened.
void TestProjectManagerDialog::startup_data()
{
    QTest::addColumn<bool>("openDialog");
    // Opened in this order: the last one is the last opened project.
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("warnings");

    QTest::newRow("dialog asked for: shown although the last project exists")
        << true << QStringList{"Bakery"} << QStringList() << ""
        << "" << 0;
    QTest::newRow("no recent project: the dialog") << false << QStringList() << QStringList() << ""
                                                   << "" << 0;
    QTest::newRow("the last project reopens silently")
        << false << QStringList{"Older", "Bakery"} << QStringList() << ""
        << "Bakery" << 0;
    QTest::newRow("last project deleted: the first existing recent one opens")
        << false << QStringList{"Oldest", "Older", "Bakery"} << QStringList{"Bakery"} << ""
        << "Older" << 0;
    // Both folders are gone here, so deleted and recent have the same size: one box naming Bakery,
    // the last opened, and one line in the log. With no recent project at all, the row above
    // expects neither.
    QTest::newRow("no recent folder left: told, then the dialog")
        << false << QStringList{"Older", "Bakery"} << QStringList{"Older", "Bakery"} << ""
        << "" << 1;
    QTest::newRow("last project locked: told why, then the dialog")
        << false << QStringList{"Bakery"} << QStringList() << "Bakery"
        << "" << 1;
}

// Builds the recent list, deletes or locks some of its folders, then runs the start-up choice
// once. The welcome dialog is replaced by a scripted run that closes it at once, so the test can
// tell a silent opening (no run) from a fall back to the dialog (one run).
void TestProjectManagerDialog::startup()
{
    QFETCH(bool, openDialog);
    QFETCH(QStringList, recent);
    QFETCH(QStringList, deleted);
    QFETCH(QString, locked);
    QFETCH(QString, opened);
    QFETCH(int, warnings);
    AppSettings *settings = AppSettings::instance();
    settings->setOpenProjectsDialog(openDialog);
    // This call only records the folder as recent; it does not open the project. The row that asks
    // for the dialog shows it: Bakery is recorded, yet no project is open at the end.
    for (const QString &name : recent)
        settings->openProject(makeProjectFolder(folderOf(name)));
    for (const QString &name : deleted)
        QVERIFY(QDir(folderOf(name)).removeRecursively());
    // The holder exists in every row but locks its folder only when one is named. It must outlive
    // the start-up call below, because its lock is what makes the opening fail.
    Project holder(nullptr, folderOf(locked));
    if (!locked.isEmpty())
        QVERIFY(holder.lockFolder(nullptr));

    int runs = 0;
    // Starts true and is combined with each run, so a single dialog of another type makes it false
    // for good, while a row without a run leaves it true.
    bool managerRun = true;
    const ScriptedWindowSwitcher switcher([&](WindowSwitcherDialog *dialog) {
        ++runs;
        managerRun = managerRun && qobject_cast<ProjectManagerDialog *>(dialog);
        dialog->reject();
        return dialog->result();
    });
    ScriptedMessageBoxes boxes;
    LogCapture log;
    // The signal is expected as often as the dialog runs: once when it is shown, not at all when a
    // project reopens silently.
    QSignalSpy raising(GuiEditorSignalConnector::instance(),
                       &GuiEditorSignalConnector::importantDialogAboutToRaise);
    ProjectManagerDialog::openProjectmanagerIfNeeded(nullptr);

    QCOMPARE(openProjectName(), opened);
    QCOMPARE(runs, opened.isEmpty() ? 1 : 0);
    QCOMPARE(raising.count(), runs);
    QVERIFY(managerRun);
    // Closed without a project, the start-up dialog asks the application to quit.
    if (runs)
        QVERIFY(WindowSwitcherDialog::forceQuitApp());
    QCOMPARE(boxes.requests.size(), warnings);
    if (warnings) {
        const QString text = boxes.requests.first().text;
        // The box must name the last opened project, even when older ones are missing too: with
        // Older and Bakery both deleted, the text has to hold Bakery's path.
        QVERIFY2(text.contains(QDir::toNativeSeparators(folderOf(recent.last()))), qPrintable(text));
        if (!locked.isEmpty())
            QVERIFY2(text.contains("already open"), qPrintable(text));
    }
    // True only if there were recent projects and all their folders were deleted. Oldest, Older
    // and Bakery with Bakery alone deleted gives 1 against 3, so no line is expected in the log.
    const bool noneLeft = !recent.isEmpty() && deleted.size() == recent.size();
    QCOMPARE(log.count(2, " invalid project folder !"), noneLeft ? 1 : 0);
}

// The preferences button opens the preferences on their preference sheet;
// with the start-up box off, the next start reopens the last project without
// the welcome dialog.
void TestProjectManagerDialog::thePreferencesButtonChoosesTheNextStart()
{
    AppSettings::instance()->openProject(makeProjectFolder(folderOf("Bakery")));
    // Written to the file now, because the settings object is deleted further down and a new one
    // has to find Bakery in it.
    QVERIFY(AppSettings::instance()->saveSettings());
    ScriptedMessageBoxes boxes;
    QString sheet;
    {
        ProjectManagerDialog dialog(nullptr);
        QPushButton *preferences = boxButton(&dialog, QStringLiteral("Preferences"));
        QVERIFY(preferences);
        // The click on the button returns only after the preferences have closed, so the sheet
        // title is already filled in when it is compared. The handler accepts the dialog, which is
        // what stores the unticked box.
        onNextModalDialog<TrVoAppPreferencesDialog>([&](TrVoAppPreferencesDialog *preferencesDialog) {
            sheet = preferencesDialog->currentSheet()->title();
            preferencesDialog->findChild<QCheckBox *>(QStringLiteral("check_open_projects_dialog"))
                ->setChecked(false);
            preferencesDialog->accept();
        });
        preferences->click();
    }
    QCOMPARE(sheet, QStringLiteral("Preferences"));
    QCOMPARE(boxes.requests.size(), 0);

    // The next start reads the settings file again.
    delete AppSettings::instance();
    // instance() builds a new object here, so the value comes from what the preferences dialog
    // saved and not from memory.
    QVERIFY(!AppSettings::instance()->openProjectsDialog());
    int runs = 0;
    // No run is expected. If one comes all the same, it is counted and rejected, so that the test
    // fails on the count instead of waiting for a user.
    const ScriptedWindowSwitcher switcher([&](WindowSwitcherDialog *dialog) {
        ++runs;
        dialog->reject();
        return dialog->result();
    });
    ProjectManagerDialog::openProjectmanagerIfNeeded(nullptr);
    QCOMPARE(openProjectName(), QStringLiteral("Bakery"));
    QCOMPARE(runs, 0);
}

void TestProjectManagerDialog::changingTheWorkingFolder_data()
{
    QTest::addColumn<bool>("another");
    QTest::newRow("another folder: the project closes, the list is filled again") << true;
    QTest::newRow("the same folder: the project stays open") << false;
}

// The working folder chosen in the preferences reached from the project
// manager's preferences button.
void TestProjectManagerDialog::changingTheWorkingFolder()
{
    QFETCH(bool, another);
    const QString former = folderOf("Sites");
    // In the second row the folder chosen is the one already set, which tells a real change from
    // merely confirming the choice.
    const QString chosen = another ? folderOf("Elsewhere") : former;
    QVERIFY(QDir().mkpath(former) && QDir().mkpath(chosen));
    WorkingProjectFolderHelper::setCustomFolder(former);
    // Cake is only recorded as recent, while Bakery below is really opened through
    // ProjectProxyGlobal: the test needs an open project to see whether it is closed. Opening
    // records it too, hence two recent entries.
    AppSettings::instance()->openProject(makeProjectFolder(folderOf("Cake")));
    QString error;
    QVERIFY2(ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                         makeProjectFolder(folderOf("Bakery")), &error),
             qPrintable(error));
    const QStringList recent = AppSettings::instance()->listOpenedProjects();
    QCOMPARE(recent.size(), 2);
    QStringList listed;
    QString shownInPreferences;
    {
        ProjectManagerDialog dialog(nullptr);
        // The callback runs while the preferences are on screen and still sees the former folder
        // in the label, which the comparison after the block relies on.
        onNextWorkingFolderChoice(chosen, [&](TrVoAppPreferencesDialog *preferences) {
            shownInPreferences =
                preferences->findChild<QLabel *>(QStringLiteral("label_working_folder"))->text();
        });
        boxButton(&dialog, QStringLiteral("Preferences"))->click();
        // Read while the dialog is still alive, since the list widget belongs to it. The rows must
        // match the recent list in content and order in both cases, so a change of working folder
        // does not drop recent projects.
        auto *list = dialog.findChild<ListProjectWidget *>();
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->data(ListWithRemovableItemWidget::ROLE_PATH).toString();
    }
    QCOMPARE(shownInPreferences, QDir::toNativeSeparators(former));
    QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(true), chosen);
    QCOMPARE(openProjectName(), another ? QString() : QStringLiteral("Bakery"));
    QCOMPARE(listed, recent);
    WorkingProjectFolderHelper::setCustomFolder(QString());
}

// The setup words are taken apart by the test: one that starts with "trvo" gets this program's
// project, one that ends with "zq4" gets web_project.xml. "trvo+zq4" therefore gets both, and must
// open as a project of this program.
void TestProjectManagerDialog::openProjectDir_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("warning");

    QTest::newRow("project of this program") << "trvo" << true << "";
    QTest::newRow("empty folder becomes a project") << "empty" << true << "";
    QTest::newRow("both project files: this program's first") << "trvo+zq4" << true << "";
    QTest::newRow("Mosslat project is refused")
        << "quor" << false << "the project is a QUOR project, not yet compatible !";
    QTest::newRow("unreadable ZQ4 site: the migration's error")
        << "zq4" << false << "could not be migrated:\nweb_project.xml line 1";
    QTest::newRow("folder without project file")
        << "other" << false << "the project is not valid ! Can't found web_project.xml !";
    QTest::newRow("missing folder") << "missing" << false << "the project is not valid ! Folder no exists !";
    QTest::newRow("locked project: the opening's reason") << "locked" << false << "already open";
    QTest::newRow("unreadable project document: the opening's reason") << "broken" << false << "line";
}

// Builds one kind of folder, opens it through the dialog and checks one of two outcomes: the
// project is open, the dialog accepted and no box shown, or nothing is open, the dialog is still
// rejected and exactly one warning was given.
void TestProjectManagerDialog::openProjectDir()
{
    QFETCH(QString, setup);
    QFETCH(bool, opens);
    QFETCH(QString, warning);
    const QString folder = folderOf("Site");
    if (setup.startsWith("trvo") || setup == "locked")
        makeProjectFolder(folder);
    if (setup.endsWith("zq4"))
        QVERIFY(touchFile(folder + "web_project.xml"));
    if (setup == "quor")
        QVERIFY(touchFile(folder + "project.xml"));
    if (setup == "other")
        QVERIFY(touchFile(folder + "notes.txt"));
    if (setup == "empty")
        QVERIFY(QDir().mkpath(folder));
    // The elements are left unclosed, so reading fails and the reason given has to mention a line.
    if (setup == "broken")
        QVERIFY(touchFile(folder + "trvoproject.xml", "<ProjectData><homepage>"));
    Project holder(nullptr, folder);
    if (setup == "locked")
        QVERIFY(holder.lockFolder(nullptr));

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    // The migration asks for its options in a modal dialog, which would block the call if nobody
    // answered it. Accepting it lets the migration go on to the site file made above, which is
    // where the expected error comes from.
    if (setup == "zq4")
        onNextModalDialog<MigrationZq4SettingsDialog>(
            [](MigrationZq4SettingsDialog *options) { options->accept(); });
    dialog.openProjectDir(folder, InfoProcessingProjectInit());

    QCOMPARE(openProjectName(), opens ? QStringLiteral("Site") : QString());
    QCOMPARE(dialog.result(), opens ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (opens) {
        QVERIFY(boxes.requests.isEmpty());
        // For the "empty" row this is the check that the folder was turned into a project: nothing
        // was in it before the call.
        QVERIFY(QFileInfo::exists(folder + "trvoproject.xml"));
        QCOMPARE(AppSettings::instance()->lastOpenedProject(), folder);
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    const MessageBoxKalve::Request box = boxes.requests.first();
    QCOMPARE(box.kind, MessageBoxKalve::Warning);
    QVERIFY(box.title.isEmpty());
    // These three reasons carry details of the run around the expected words, so the words are
    // searched for, without regard to case. The other warnings are fixed sentences and are
    // compared whole.
    if (setup == "locked" || setup == "broken" || setup == "zq4")
        QVERIFY2(box.text.contains(warning, Qt::CaseInsensitive), qPrintable(box.text));
    else
        QCOMPARE(box.text, warning);
}

void TestProjectManagerDialog::mosslatProjectReadOnDeveloperMachinesOnly_data()
{
    QTest::addColumn<bool>("developer");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("developer machine: read, then refused") << true << false;
    QTest::newRow("developer machine, Cancel pressed: the reading stops, then refused") << true << true;
    QTest::newRow("any other machine: only refused") << false << false;
}

// The folder is refused in all three rows; the log shows whether it was read before that. The
// fingerprint and the listing of the default projects folder show that the reading changed nothing
// and created no project.
void TestProjectManagerDialog::mosslatProjectReadOnDeveloperMachinesOnly()
{
    QFETCH(bool, developer);
    QFETCH(bool, cancel);
    const QString folder = folderOf("Site");
    // Works on a copy, since pages are added to it and its fingerprint is compared at the end.
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/mosslat/Project"), folder));
    // Pages enough that Cancel, pressed after the first, leaves some unread.
    const int pages = 5;
    // The condition includes cancel, so the extra pages are written only in the row that presses
    // it; the other rows read the data set as it is.
    for (int page = 0; cancel && page < pages; ++page)
        QVERIFY(touchFile(folder + QStringLiteral("elements/pages/p%1.xml").arg(page),
                          R"(<PAGE><layout><containers><OBJECT class="DataContainer"><rows>)"
                          R"(<OBJECT class="DataRow"/></rows></OBJECT></containers></layout></PAGE>)"));
    // Set before the dialog opens the folder and set back right after the call, ahead of the first
    // check: a failed check returns at once and would leave the mode on for later tests.
    QSettings().setValue(QStringLiteral("developer_mode"), developer);
    const QMap<QString, QString> before = folderFingerprint(folder);
    const QStringList projects = QDir(AppSettings::defaultProjectsFolder()).entryList(QDir::AllEntries);
    LogCapture log;
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    // An optional, because creating the object is what arms the press on Cancel. In the other rows
    // it stays empty and the worker dialog runs to its end.
    std::optional<CancelAfterFirstStep<MigrationMosslagWorkerDialog>> pressCancel;
    if (cancel)
        pressCancel.emplace();
    dialog.openProjectDir(folder, InfoProcessingProjectInit());
    QSettings().setValue(QStringLiteral("developer_mode"), false);

    QCOMPARE(log.count(LogRecord::Trace, "projet Mosslat detected ! " + folder), developer ? 1 : 0);
    QCOMPARE(log.count(LogRecord::Trace, "processFolder " + folder), developer ? 1 : 0);
    QCOMPARE(log.count(LogRecord::Trace, "Mosslat reading stopped by the user"), cancel ? 1 : 0);
    if (cancel) {
        // One trace, although the folder holds at least the five added pages, shows that the
        // reading stopped early and not merely that a message about stopping was logged.
        QCOMPARE(log.count(LogRecord::Trace, "read page "), 1);
    } else {
        QCOMPARE(log.count(LogRecord::Trace, "read page home.xml"), developer ? 1 : 0);
        QCOMPARE(log.count(LogRecord::Trace, "read page part.xml"), developer ? 1 : 0);
    }
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text,
             QStringLiteral("the project is a QUOR project, not yet compatible !"));
    QCOMPARE(openProjectName(), QString());
    QCOMPARE(folderFingerprint(folder), before);
    QCOMPARE(QDir(AppSettings::defaultProjectsFolder()).entryList(QDir::AllEntries), projects);
}

void TestProjectManagerDialog::detectProjectKind_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("result");
    // Two separate answers: valid says that the folder was recognised, the returned value whether
    // the dialog can go on with it. The Mosslat row is the one where they differ.
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("projectFolder");

    QTest::newRow("this program") << QStringList{"trvoproject.xml"} << true << true << "trvo"
                                  << "";
    QTest::newRow("Mosslat: false though valid") << QStringList{"project.xml"} << false << true << "quor"
                                                 << "";
    QTest::newRow("ZQ4 site in site_1") << QStringList{"site_1/web_project.xml"} << true << true << "zq4"
                                        << "site_1/";
    QTest::newRow("nothing usable") << QStringList{"readme.txt"} << false << false << ""
                                    << "";
}

void TestProjectManagerDialog::detectProjectKind()
{
    QFETCH(QStringList, files);
    QFETCH(bool, result);
    QFETCH(bool, valid);
    QFETCH(QString, kind);
    QFETCH(QString, projectFolder);
    const QString folder = folderOf("Site");
    for (const QString &file : files)
        QVERIFY(touchFile(folder + file));
    ProjectFolderCheckStatus status;
    QCOMPARE(ProjectManagerDialog::detectProjectKind(folder, status), result);
    QCOMPARE(status.isValid(), valid);
    QCOMPARE(status.projectKind(), kind);
    // The column holds only what comes after the tested folder: for a site in site_1 the project
    // folder is the tested one plus "site_1/". It is not checked when nothing was recognised.
    if (valid)
        QCOMPARE(status.projectFolder(), folder + projectFolder);
}

void TestProjectManagerDialog::recentPanel_data()
{
    QTest::addColumn<int>("projects");
    // The box the logo is fitted into, not the size expected of the widget, which follows from the
    // proportions of the picture.
    QTest::addColumn<QSize>("logoBox");
    QTest::newRow("no recent project: larger logo, no list nor OK") << 0 << QSize(340, 170);
    QTest::newRow("recent projects: the list and OK") << 2 << QSize(200, 100);
}

// Checks the panel at both ends: filled or empty when the dialog opens, then emptied entry by
// entry while it is shown. The panel and the OK button must follow the number of entries in both
// cases.
void TestProjectManagerDialog::recentPanel()
{
    QFETCH(int, projects);
    QFETCH(QSize, logoBox);
    for (int i = 0; i < projects; ++i)
        AppSettings::instance()->openProject(makeProjectFolder(folderOf(QString("P%1").arg(i))));
    ProjectManagerDialog dialog(nullptr);
    dialog.show();
    QCOMPARE(dialog.recentPanel()->isVisible(), projects > 0);
    QCOMPARE(dialog.okButton()->isVisible(), projects > 0);
    QCOMPARE(dialog.recentList()->count(), projects);
    const QSize logo = getImageSize(":/welcome_dialog/tvo_logo.png");
    QVERIFY(logo.isValid());
    // The logo keeps its proportions, so at most one side is smaller than the box. A picture of
    // 600 by 200 in the box of 340 by 170 would give 340 by 113.
    QCOMPARE(dialog.logoView()->size(), logo.scaled(logoBox, Qt::KeepAspectRatio));
    // The project opened last is the one selected: with two projects that is P1, whatever row it
    // is on.
    if (projects)
        QCOMPARE(dialog.selectedProjectPath(), folderOf(QString("P%1").arg(projects - 1)));

    // Removing the last entries hides the panel again.
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
    // Each removal is confirmed by the scripted Yes. Row 0 is made current again on every turn, so
    // the loop does not depend on which row the list selects after a removal.
    while (dialog.recentList()->count()) {
        dialog.recentList()->setCurrentRow(0);
        dialog.recentList()->onRemoveCurrent();
    }
    QVERIFY(!dialog.recentPanel()->isVisible());
    QVERIFY(!dialog.okButton()->isVisible());
    QVERIFY(AppSettings::instance()->listOpenedProjects().isEmpty());
}

void TestProjectManagerDialog::imageDisplay_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<bool>("readable");
    QTest::newRow("logo fitted to a wide widget")
        << ":/welcome_dialog/tvo_logo.png" << QSize(300, 100) << true;
    QTest::newRow("logo fitted to a tall widget")
        << ":/welcome_dialog/tvo_logo.png" << QSize(90, 300) << true;
    QTest::newRow("missing picture: nothing") << "/nonexistent/logo.png" << QSize(200, 200) << false;
}

void TestProjectManagerDialog::imageDisplay()
{
    QFETCH(QString, path);
    QFETCH(QSize, widget);
    QFETCH(bool, readable);
    // As the project manager shows its logo: whole, fitted into the widget.
    ImageDisplayWidget view;
    view.setNoCrop(true);
    view.setFixedSize(widget);
    // The spy is attached before the path is set, because the reading happens in a thread that
    // could finish before a later connection. The thread is expected to finish once for a missing
    // picture too.
    QSignalSpy read(view.findChild<ImageLoader *>(), &QThread::finished);
    view.setImagePath(path);
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, TEST_WAIT_MS);
    // The picture is handed over after the reading.
    QVERIFY(waitPastQueuedCalls());
    QCOMPARE(view.pixmap().isNull(), !readable);
    // The picture takes the largest size of its own proportions that fits the widget: the width
    // limits it in one row and the height may limit it in the other.
    if (readable)
        QCOMPARE(view.pixmap().size(), getImageSize(path).scaled(widget, Qt::KeepAspectRatio));
}

// OK must do nothing while the notice is still to come, then open the selected project once it has
// been closed. The same button is clicked twice on the same dialog, so the notice is the one thing
// that changed in between.
void TestProjectManagerDialog::noOpeningWhileTheNoticeIsDue()
{
    AppSettings::instance()->openProject(makeProjectFolder(folderOf("Bakery")));
    // init() switched the notice off; it is switched on before the dialog is created, which
    // already reports it as pending right after construction.
    AppSettings::instance()->setDisplayWarningMessage(true);
    ProjectManagerDialog dialog(nullptr);
    QVERIFY(dialog.isNoticePending());
    dialog.okButton()->click();
    QCOMPARE(openProjectName(), QString());

    // The notice comes a moment after the dialog; its check box is the
    // setting; once closed, OK opens.
    onNextModalDialog<GlobalMessageWarningDialog>([](GlobalMessageWarningDialog *notice) {
        notice->displayCheckBox()->setChecked(false);
        notice->reject();
    });
    // Waiting here runs the event loop, which lets the notice appear and the handler above close
    // it. The handler is installed after the first click on OK, so that click cannot have been
    // answered by it.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isNoticePending(), TEST_WAIT_MS);
    // The notice was closed with reject(), yet the box counts: the setting follows the check box,
    // not the way the notice is closed.
    QVERIFY(!AppSettings::instance()->displayWarningMessage());
    dialog.okButton()->click();
    QCOMPARE(openProjectName(), QStringLiteral("Bakery"));
}

void TestProjectManagerDialog::returnOnARowThatCannotOpenWarnsOnce()
{
    const QString folder = makeProjectFolder(folderOf("Bakery"));
    AppSettings::instance()->openProject(folder);
    Project holder(nullptr, folder);
    QVERIFY(holder.lockFolder(nullptr));
    ProjectManagerDialog dialog(nullptr);
    dialog.show();
    ScriptedMessageBoxes boxes;
    dialog.recentList()->setFocus();
    // Return reaches a list inside a dialog that also has an OK button, so one key press could
    // start two openings. A single recorded box shows that just one was tried, and the dialog
    // stays open for another choice.
    QTest::keyClick(dialog.recentList(), Qt::Key_Return);
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY(dialog.isVisible());
}

void TestProjectManagerDialog::theRecentListRenamesOnlyAFreeFolder_data()
{
    // What the other process does: "holding" keeps the project open, "killed" opened it and died
    // without cleaning up, "opening" tries during the rename, and "none" does not exist.
    QTest::addColumn<QString>("otherInstance");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("open in another instance: refused with the reason its opening is")
        << "holding" << false << false;
    QTest::newRow("left open by an instance killed: renamed, without its lock") << "killed" << false << true;
    QTest::newRow("opened by another instance during the rename: that opening is refused")
        << "opening" << false << true;
    QTest::newRow("read-only folder never opened: renamed") << "none" << true << true;
    QTest::newRow("read-only folder left open by an instance killed: renamed") << "killed" << true << true;
    QTest::newRow("read-only folder open in another instance: refused with the reason")
        << "holding" << true << false;
}

// Another instance of the program has the project open, had it open, or
// opens it while this one renames it from its recent list (a process of its
// own locks the folder as the opening of a project does). A folder that
// instance holds keeps its name, with the reason its opening would be
// refused; the lock is held through the rename, so that an opening meanwhile
// is refused, not left with its folder moved away, and it is gone from the
// folder afterwards. A folder that refuses writes (no lock file can be made
// in it; the system still renames it) is renamed when no running instance
// holds the lock file it has.
void TestProjectManagerDialog::theRecentListRenamesOnlyAFreeFolder()
{
    QFETCH(QString, otherInstance);
    QFETCH(bool, readOnly);
    QFETCH(bool, renamed);
    const QString project = copyFixtureProject(mDir->path());
    QVERIFY(!project.isEmpty());
    AppSettings::instance()->openProject(project);
    QProcess other;
    // A failed check returns from the test at once, so the child is stopped by a guard and not by
    // a last statement. In rows that never start it, both calls simply return.
    const auto stopOther = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    if (otherInstance == "holding" || otherInstance == "killed")
        QCOMPARE(startOtherInstance(other, project), QByteArray("locked"));
    // Killing gives the child no chance to remove its lock file. The check that the file is still
    // there matters: without it the row would be the same as a folder never opened.
    if (otherInstance == "killed") {
        other.kill();
        QVERIFY(other.waitForFinished());
        QVERIFY(QFileInfo::exists(project + ProjectFileLocker::lockFileName()));
    }
    QByteArray openingMeanwhile;
    if (otherInstance == "opening") {
        // Called with the folder while this process already holds the lock and has not yet renamed
        // it. Starting the second instance inside the callback puts its opening exactly in that
        // gap, and waiting for its end keeps it from running on into the rename.
        ProjectFileLocker::setHeldBeforeRenameObserver([&openingMeanwhile](const QString &folder) {
            QProcess opening;
            openingMeanwhile = startOtherInstance(opening, folder);
            opening.waitForFinished(TEST_WAIT_MS);
        });
    }
    // The observer is static and refers to a local variable, so it is cleared on every way out.
    // The guard is declared after that variable and therefore runs before it is destroyed.
    const auto noObserver = qScopeGuard([] { ProjectFileLocker::setHeldBeforeRenameObserver({}); });
    // Write protection comes after the child has locked the folder; the other way round the child
    // could not create its lock file, and the "killed" and "holding" rows could not be set up.
    std::optional<ReadOnlyFolder> refusingWrites;
    if (readOnly) {
        refusingWrites.emplace(project);
        QVERIFY(refusingWrites->isActive());
    }
    // Taken after the lock file was created, so that a refused rename is compared with a tree that
    // includes it.
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    dialog.show();
    dialog.recentList()->setCurrentRow(0);
    ScriptedMessageBoxes boxes;
    renameAsTheUserDoes(dialog, QStringLiteral("Renamed"));
    // The protected folder now has another path. The helper is told, so that it finds the folder
    // where the rename put it; after a refused rename there is nothing to tell.
    if (refusingWrites && QFileInfo::exists(folderOf("Renamed")))
        refusingWrites->moved(folderOf("Renamed"));

    const QString now = renamed ? folderOf("Renamed") : project;
    QCOMPARE(dialog.selectedProjectPath(), now);
    QCOMPARE(AppSettings::instance()->listOpenedProjects(), QStringList{now});
    if (renamed) {
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(!QFileInfo::exists(project));
        QVERIFY(QFileInfo::exists(now + Project::projectFileName()));
        // A folder that refuses writes keeps the lock file of the instance
        // killed, which held nothing: the next opening takes it over.
        QCOMPARE(QFileInfo::exists(now + ProjectFileLocker::lockFileName()),
                 readOnly && otherInstance == "killed");
    } else {
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
        const QString text = boxes.requests.first().text;
        // The message has to give the process number of the instance that holds the folder, which
        // proves that the reason was read from the lock and is not a general one.
        QVERIFY2(text.contains("is already open in") && text.contains(QString::number(other.processId())),
                 qPrintable(text));
        QCOMPARE(treeOf(mDir->path()), before);
    }
    // This time the roles are reversed: the child is refused while this process renames the
    // folder, so the reason it prints must hold the number of this process.
    if (otherInstance == "opening")
        QVERIFY2(openingMeanwhile.startsWith("refused") &&
                     openingMeanwhile.contains(QByteArray::number(QCoreApplication::applicationPid())),
                 openingMeanwhile.constData());
}

void TestProjectManagerDialog::filePickersLeaveAFolderAnotherInstanceHolds_data()
{
    QTest::addColumn<QString>("picker");
    QTest::newRow("the export's archive picker, where a new name is still typed") << "export";
    QTest::newRow("the import's project folder picker") << "folder";
}

// Another instance of the program has a project open. The file pickers of
// this one show its folder, but neither rename nor remove it, by menu or by
// key, nor make a new folder beside it. The archive picker still writes to
// the name typed.
void TestProjectManagerDialog::filePickersLeaveAFolderAnotherInstanceHolds()
{
    QFETCH(QString, picker);
    ScopedHome home;
    const QString project = copyFixtureProject(mDir->path());
    QVERIFY(!project.isEmpty());
    AppSettings *settings = AppSettings::instance();
    settings->openProject(project);
    // Makes the export's picker start in the folder that contains the project, so that the project
    // is a row in its list, which tryToMoveOrRemove needs to find.
    settings->setExportLastFolder(mDir->path());
    QProcess other;
    const auto stopOther = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    QCOMPARE(startOtherInstance(other, project), QByteArray("locked"));
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    dialog.show();
    dialog.recentList()->setCurrentRow(0);
    ScriptedMessageBoxes boxes;
    bool tried = false;
    // Other modal dialogs may come before the file dialog, as the question about publication
    // settings does in an export. WaitPast keeps this handler waiting until a QFileDialog appears.
    onNextModalDialog<QFileDialog>(
        [&](QFileDialog *files) {
            tryToMoveOrRemove(files, project);
            // A failed check inside the helper returns from the helper alone, so the state of the
            // test is asked for before the name is typed.
            if (picker == "export" && !QTest::currentTestFailed())
                typeNameAndAccept(files, QStringLiteral("Site.trvo"));
            tried = !QTest::currentTestFailed();
            // Whatever happened before, a picker still on screen is closed here; otherwise the
            // click that opened it would not return. In the "folder" row this is the normal way
            // out, so nothing gets opened.
            if (files->isVisible())
                files->reject();
        },
        OtherModalDialogs::WaitPast);
    if (picker == "export") {
        onNextModalDialog<ConfirmSavePublicationSettingsDialog>(
            [](ConfirmSavePublicationSettingsDialog *question) { question->accept(); });
        auto *exportButton =
            dialog.findChild<QPushButton *>(QStringLiteral("recent_action_%1").arg(ViewButtonBox::Export));
        QVERIFY(exportButton);
        QTest::mouseClick(exportButton, Qt::LeftButton);
    } else {
        chooseImportEntry(dialog, QStringLiteral("Open project TrVO folder"));
    }

    // Still false if the picker never appeared or one of the checks in it failed, so a handler
    // that did not run cannot pass unnoticed.
    QVERIFY(tried);
    QCOMPARE(other.state(), QProcess::Running);
    QStringList after = treeOf(mDir->path());
    if (picker == "export") {
        // The archive is the one expected difference. Removing it from the later listing lets the
        // rest be compared with the earlier one as a whole.
        QVERIFY(after.removeOne(QStringLiteral("Site.trvo")));
        // With -tq unzip tests the entries against their checksums without extracting them; exit
        // code 0 means that the archive is complete.
        QCOMPARE(runTool("unzip", {"-tq", mDir->filePath("Site.trvo")}).exitCode, 0);
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().text, QStringLiteral("Archive Site was saved successfully !"));
    } else {
        QVERIFY(boxes.requests.isEmpty());
    }
    QCOMPARE(after, before);
    QVERIFY(openProjectName().isEmpty());
}

void TestProjectManagerDialog::createNewProject_data()
{
    QTest::addColumn<bool>("fromDemo");
    QTest::newRow("blank project") << false;
    QTest::newRow("from the first demo project") << true;
}

// Fills in the dialog for a new project as a user would and checks that the result is open at
// once, in a folder named after it below the chosen location.
void TestProjectManagerDialog::createNewProject()
{
    QFETCH(bool, fromDemo);
    const QString location = mDir->path() + "/Sites/";
    QVERIFY(QDir().mkpath(location));
    ProjectManagerDialog dialog(nullptr);
    QString demoName;
    onNextModalDialog<NewProjectDialog>([&](NewProjectDialog *newProject) {
        newProject->setLocation(location);
        newProject->projectNameEdit()->setText("Shop");
        if (fromDemo) {
            // Row 1 is the first demo project. The blank case leaves the selection of the list as
            // the dialog sets it.
            newProject->templateList()->setCurrentRow(1);
            demoName = newProject->templateList()->currentItem()->text();
        }
        newProject->accept();
    });
    ScriptedMessageBoxes boxes;
    dialog.createNewProject();

    QCOMPARE(openProjectName(), QStringLiteral("Shop"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(boxes.requests.isEmpty());
    const Project *project = ProjectProxyGlobal::currentProject();
    QCOMPARE(project->folderPath(), location + "Shop/");
    // New projects are classic ones, whatever the demo was made in.
    QCOMPARE(project->typeLayout(), 0);
    // A demo shows by its picture and by having more than one page, a blank project by having
    // exactly one. The name is checked too, so that an empty list entry would not count as a demo.
    if (fromDemo) {
        QVERIFY(!demoName.isEmpty());
        QVERIFY(QFileInfo::exists(location + "Shop/screen.jpg"));
        QVERIFY(project->pages().size() > 1);
    } else {
        QCOMPARE(project->pages().size(), 1);
    }
}

void TestProjectManagerDialog::splitProjectPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::newRow("folder path") << "/home/me/Site/" << true << "Site"
                                 << "/home/me/";
    QTest::newRow("without the final slash") << "/home/me/Site" << true << "Site"
                                             << "/home/me/";
    QTest::newRow("at the root") << "/Site/" << true << "Site"
                                 << "/";
    QTest::newRow("no parent") << "Site/" << false << ""
                               << "";
    QTest::newRow("empty") << "" << false << ""
                           << "";
}

void TestProjectManagerDialog::splitProjectPath()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QString gotName;
    // Filled beforehand to show that the call clears the parent when it fails: "Site/" has to give
    // an empty parent and not "stale". The name is compared only after a success, so its content
    // after a failure is left open.
    QString gotParent = "stale";
    QCOMPARE(ProjectManagerDialog::splitProjectPath(path, gotName, gotParent), result);
    QCOMPARE(gotParent, parent);
    if (result)
        QCOMPARE(gotName, name);
}

void TestProjectManagerDialog::migrationFolder()
{
    const QDateTime when(QDate(2021, 3, 3), QTime(14, 5, 9, 123));
    QCOMPARE(ProjectManagerDialog::migrationFolder("Site", when),
             AppSettings::defaultProjectsFolder() + "Site migration (03_03_2021 14_05_09 123)/");
    // A placeholder in the name is not filled.
    QCOMPARE(ProjectManagerDialog::migrationFolder("Site %2", when),
             AppSettings::defaultProjectsFolder() + "Site %2 migration (03_03_2021 14_05_09 123)/");
}

void TestProjectManagerDialog::openCompressedArchive_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("warning");
    QTest::newRow("archive beside its project: opened from a new numbered folder") << "beside project"
                                                                                   << "Site (1)"
                                                                                   << "";
    QTest::newRow("not an archive: told, nothing opened") << "garbage"
                                                          << ""
                                                          << "could not be imported";
    QTest::newRow("an archive holding no project: told, nothing opened") << "no project"
                                                                         << ""
                                                                         << "holds no project";
    QTest::newRow("an entry longer than it says: stopped, told why, nothing left")
        << "lying size"
        << ""
        << "can't extract big.txt: its content is not the one its header gives";
}

// Prepares one archive for the row, opens it and checks one of two outcomes: the project is open
// from a new folder, or one warning was shown and the directory is as it was before. The archive
// itself must be unchanged in both.
void TestProjectManagerDialog::openCompressedArchive()
{
    QFETCH(QString, setup);
    QFETCH(QString, opened);
    QFETCH(QString, warning);
    ScopedHome home;
    const QString archive = mDir->path() + "/Site.trvo";
    if (setup == "garbage") {
        QVERIFY(touchFile(archive, "not a zip file"));
    } else if (setup == "lying size") {
        QVERIFY(makeTestArchive("lying_size", archive));
    } else if (setup == "no project") {
        // A folder that can be archived but has no project file in it, so the import gets through
        // the extraction and has to notice afterwards that there is no project.
        const QString empty = mDir->path() + "/empty/Site/";
        QVERIFY(QDir().mkpath(empty));
        QVERIFY(touchFile(empty + "notes.txt", "no project here"));
        QString error;
        QVERIFY2(ProjectImportExport::zipArchive(empty, "Site", archive, &error, false), qPrintable(error));
    } else {
        // In the row about an existing project the source lies right next to the archive, under
        // the very name the import would use; this is what leads to "Site (1)".
        const QString source = setup == "beside project" ? folderOf("Site") : folderOf("elsewhere/Site");
        // The helper takes the parent folder and creates the project inside it. Cleaning drops the
        // final slash, so that path() goes up one level: "x/Site/" becomes "x/Site", and then "x".
        QVERIFY(!copyFixtureProject(QFileInfo(QDir::cleanPath(source)).path()).isEmpty());
        QString error;
        QVERIFY2(ProjectImportExport::zipArchive(source, "Site", archive, &error, false), qPrintable(error));
    }
    // The checksum is compared after the opening, in the successful row as well, because an import
    // must leave the user's archive as it found it.
    const QString checksum = FileUtils::md5(archive);
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    dialog.openCompressedArchive(archive);

    QCOMPARE(openProjectName(), opened);
    QCOMPARE(FileUtils::md5(archive), checksum);
    if (!opened.isEmpty()) {
        QVERIFY(boxes.requests.isEmpty());
        QCOMPARE(AppSettings::instance()->lastOpenedProject(), folderOf(opened));
        QVERIFY(!QFileInfo::exists(folderOf(opened) + "a.lockfile"));
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QVERIFY2(boxes.requests.first().text.contains(warning), qPrintable(boxes.requests.first().text));
    // Nothing half-copied is left beside the archive.
    QCOMPARE(treeOf(mDir->path()), before);
}

// A project of this program is extracted once, where it then stays: its
// bytes are written once, not a second time by a copy.
void TestProjectManagerDialog::archiveIsExtractedOnce()
{
    ScopedHome home;
    const QString source = copyFixtureProject(mDir->path() + "/elsewhere");
    // 8 MiB, 8388608 bytes, which is meant to outweigh the other files of the fixture, so that a
    // second writing of this one file would show clearly in the counter.
    const qint64 size = 8 << 20;
    QVERIFY(touchFile(source + "resources/movie.bin", QByteArray(int(size), 'm')));
    const QString archive = mDir->path() + "/Site.trvo";
    QString error;
    QVERIFY2(ProjectImportExport::zipArchive(source, "Site", archive, &error, false), qPrintable(error));

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    const qint64 before = bytesWrittenByThisProcess();
    dialog.openCompressedArchive(archive);
    const qint64 written = bytesWrittenByThisProcess() - before;

    QCOMPARE(openProjectName(), QStringLiteral("Site"));
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(QFileInfo(folderOf("Site") + "resources/movie.bin").size(), size);
    // One extraction writes a little more than 8 MiB, and up to 12 MiB is accepted to leave room
    // for the small files and the settings. A copy after the extraction would bring it to 16 MiB
    // or more and fail.
    QVERIFY2(written >= size && written < size + size / 2, qPrintable(QString::number(written)));
    // Nothing of the extraction is left beside the archive.
    QStringList beside = QDir(mDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    beside.sort();
    // Hidden names are listed too, so an extraction folder left behind, whose name begins with a
    // dot, would appear as a fourth entry. The order is by character code, with capitals before
    // small letters.
    QCOMPARE(beside, (QStringList{"Site", "Site.trvo", "elsewhere"}));
}

namespace {

// An archive of the fixture project with some more files: an import has
// entries left to extract after its first one.
QString makeProjectArchive(const QString &folder)
{
    const QString source = copyFixtureProject(folder + "/elsewhere");
    // Five files of 100000 bytes each. An import stopped after its first entry then still has work
    // left, which makes cancelling or killing it midway possible. A failure is reported as an
    // empty path, which the callers check.
    for (int i = 0; i < 5; ++i) {
        if (!touchFile(source + QStringLiteral("resources/file%1.bin").arg(i), QByteArray(100000, 'f')))
            return QString();
    }
    const QString archive = folder + "/Site.trvo";
    return ProjectImportExport::zipArchive(source, "Site", archive, nullptr, false) ? archive : QString();
}

// The folders of an extraction's name beside the archive.
QStringList extractionFolders(const QString &folder)
{
    // The names begin with a dot, so they are listed only with QDir::Hidden. The pattern goes by
    // name alone and also matches a user's folder of that form; the caller has to take those out.
    return QDir(folder).entryList({".trvo-import-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The imports recorded as running.
QStringList importRecords()
{
    // A records folder that does not exist gives an empty list as well, so "no import recorded"
    // holds whether or not the folder was ever created.
    return QDir(UserApplicationSettings::settingsFolder() + "/imports").entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// The import's worker dialog has a Cancel, pressed while the job runs: the
// import stops, what it wrote is removed, nothing is opened nor said.
void TestProjectManagerDialog::cancellingAnImportStopsItAndLeavesNothing()
{
    ScopedHome home;
    const QString archive = makeProjectArchive(mDir->path());
    QVERIFY(!archive.isEmpty());
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    {
        // The press on Cancel is armed for the length of this block only, so the checks after it
        // run with nothing armed.
        CancelAfterFirstStep<ThreadWorkerDialog> cancel;
        dialog.openCompressedArchive(archive);
    }

    QCOMPARE(openProjectName(), QString());
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(treeOf(mDir->path()), before);
    QCOMPARE(importRecords(), QStringList());
}

// Whether a file of that name under folder is written in part: more than
// nothing, less than size.
bool partlyWritten(const QString &folder, const QString &name, qint64 size)
{
    // Looks into subfolders and hidden folders, because an import extracts below a folder whose
    // name begins with a dot.
    QDirIterator files(folder, {name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const qint64 written = QFileInfo(files.next()).size();
        if (written > 0 && written < size)
            return true;
    }
    return false;
}

// Cancel pressed while one large picture of the archive is being extracted:
// the import stops within it, what it wrote is removed, nothing is opened.
void TestProjectManagerDialog::cancellingWithinALargeEntryStopsTheImport()
{
    ScopedHome home;
    const QString source = copyFixtureProject(mDir->path() + "/elsewhere");
    // Three copy segments, so that a report of progress can arrive when part of the file is on the
    // disk and part is still to come. With a smaller file there might be no moment between the
    // beginning and the end.
    const qint64 size = 3 * FileUtils::SEGMENTED_COPY_SIZE;
    QVERIFY(touchFile(source + "resources/large.jpg", QByteArray(int(size), '\0')));
    const QString archive = mDir->path() + "/Site.trvo";
    QVERIFY(ProjectImportExport::zipArchive(source, "Site", archive, nullptr, false));
    // The source would be another large.jpg below the same directory. With it gone, what
    // partlyWritten finds there can come from the import alone.
    QVERIFY(QDir(source).removeRecursively());
    const QStringList before = treeOf(mDir->path());

    // The job waits, once the picture is written in part, until Cancel
    // was pressed.
    QSemaphore reached;
    QSemaphore pressed;
    const QString folder = mDir->path();
    // The observer gives access to the worker as its job starts, before the test could reach it in
    // any other way, since the call that opens the archive does not return until the import is
    // over.
    ThreadWorkerDialog::setStartObserver([&](ThreadWorkerDialog *, ThreadWorker *worker) {
        // The direct connection runs the callback in the thread that reports the progress. That is
        // what allows it to hold the job; a queued call would run later in the receiver's thread
        // and stop nothing.
        QObject::connect(
            worker, &ThreadWorker::workingProgressChanged, worker,
            [&](int, int) {
                // The first condition lets the callback stop the job only once: after the release
                // below, available() is 1 and further reports pass straight through.
                if (reached.available() == 0 && partlyWritten(folder, "large.jpg", size)) {
                    reached.release();
                    // Waits with a limit, so that the job goes on by itself if Cancel is never
                    // pressed, and the test ends with a failed check instead of a deadlock.
                    pressed.tryAcquire(1, TEST_WAIT_MS);
                }
            },
            Qt::DirectConnection);
    });
    // Clears the static observer on every way out of the test. It is declared after the semaphores
    // the observer refers to, so it is destroyed before them.
    struct Restore
    {
        ~Restore() { ThreadWorkerDialog::setStartObserver({}); }
    } restore;
    onNextModalDialog<ThreadWorkerDialog>(
        [&](ThreadWorkerDialog *dialog) {
            // Lets the waiting job go when the handler ends, also when the wait below fails and
            // returns early. After a normal run this happens after the click, so the job resumes
            // with Cancel already pressed.
            struct Release
            {
                QSemaphore &semaphore;
                ~Release() { semaphore.release(); }
            } release{pressed};
            QTRY_VERIFY_WITH_TIMEOUT(reached.available() > 0, TEST_WAIT_MS);
            // The first push button found in the worker dialog is taken to be Cancel; another
            // button placed before it would be clicked instead.
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        },
        OtherModalDialogs::WaitPast);
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    dialog.openCompressedArchive(archive);

    // One release, never taken back, shows that the job really was held with the picture written
    // in part. Without this check an import cancelled earlier or later would look the same.
    QCOMPARE(reached.available(), 1);
    QCOMPARE(openProjectName(), QString());
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(treeOf(mDir->path()), before);
    QCOMPARE(importRecords(), QStringList());
}

void TestProjectManagerDialog::aFolderThatCannotTakeTheProjectOffersTheWorkingFolder_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted: the project is opened from the working folder") << true;
    QTest::newRow("declined: nothing opened, nothing left, nothing more said") << false;
}

// A file stands where the project's folder would go beside the archive: the
// import offers the working folder instead, naming why.
void TestProjectManagerDialog::aFolderThatCannotTakeTheProjectOffersTheWorkingFolder()
{
    QFETCH(bool, accepted);
    ScopedHome home;
    const QString working = folderOf("Sites");
    WorkingProjectFolderHelper::setCustomFolder(working);
    // The working folder is a setting that would outlast the temporary directory, so it is set
    // back on every way out, including a failed check.
    const auto restore = qScopeGuard([] { WorkingProjectFolderHelper::setCustomFolder(QString()); });
    const QString source = folderOf("elsewhere/Site");
    QVERIFY(!copyFixtureProject(QFileInfo(QDir::cleanPath(source)).path()).isEmpty());
    const QString archive = mDir->path() + "/Site.trvo";
    QVERIFY(ProjectImportExport::zipArchive(source, "Site", archive, nullptr, false));
    // Without its final slash the path is that of the project folder itself, and a plain file now
    // stands there, so no folder of that name can be created beside the archive.
    QVERIFY(touchFile(folderOf("Site").chopped(1), "a file"));
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    // The scripted answer decides the row. In both cases exactly one box is expected, so a refusal
    // must not be followed by a second message.
    ScriptedMessageBoxes boxes(accepted ? QMessageBox::Yes : QMessageBox::No);
    dialog.openCompressedArchive(archive);

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Question);
    const QString text = boxes.requests.first().text;
    QVERIFY2(text.contains("cannot be created") &&
                 text.contains(QDir::toNativeSeparators(working.chopped(1))),
             qPrintable(text));
    // The file in the way belongs to the user and must keep its content, whatever the answer.
    QCOMPARE(FileUtils::readFileContent(folderOf("Site").chopped(1)), QByteArray("a file"));
    QStringList after = treeOf(mDir->path());
    if (!accepted) {
        QCOMPARE(openProjectName(), QString());
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(openProjectName(), QStringLiteral("Site"));
    QCOMPARE(AppSettings::instance()->lastOpenedProject(), working + "Site/");
    QVERIFY(QFileInfo(working + "Site/" + Project::projectFileName()).isFile());
    // What was added below the working folder "Sites" is dropped before comparing. The prefix does
    // not touch "Site" or "Site.trvo", so a change to the file in the way or to the archive would
    // still show.
    after.erase(std::remove_if(after.begin(), after.end(),
                               [](const QString &path) { return path.startsWith("Sites"); }),
                after.end());
    QCOMPARE(after, before);
}

void TestProjectManagerDialog::anImportKilledMidwayIsRemovedAtTheNextImportOrStart_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("left");
    // Each point names the moment at which the child dies, in the order in which an import passes
    // through them. Each one makes two rows, one cleaned up by the next import and one by the next
    // start, eight in all.
    const QList<QPair<QString, QString>> kills{
        {"recording", "killed while the record of its folder is written"},
        {"recorded", "killed once its folder is recorded, before it exists"},
        {"locked", "killed while its folder holds only its lock"},
        {"extracting", "killed once its first entry is extracted"}};
    const QMap<QString, QString> left{
        {"recording", "nothing"}, {"recorded", "nothing"}, {"locked", "lock"}, {"extracting", "project"}};
    for (const auto &kill : kills) {
        QTest::addRow("%s: removed by the next import beside it", qPrintable(kill.second))
            << kill.first << "import" << left.value(kill.first);
        QTest::addRow("%s: removed when the program starts", qPrintable(kill.second))
            << kill.first << "start" << left.value(kill.first);
    }
}

// An import killed at any point leaves at most its extraction folder and its
// record; the next import beside it, or the next start of the program,
// removes both. A user's folder whose name looks like one stays.
void TestProjectManagerDialog::anImportKilledMidwayIsRemovedAtTheNextImportOrStart()
{
    QFETCH(QString, point);
    QFETCH(QString, then);
    QFETCH(QString, left);
    ScopedHome home;
    const QString archive = makeProjectArchive(mDir->path());
    QVERIFY(!archive.isEmpty());
    // Both names match the pattern of extraction folders, and the first looks just like a
    // generated one. Neither is named by a record, so they test that the clean-up goes by the
    // records and not by the name.
    const QStringList userFolders{".trvo-import-0123456789abcdef", ".trvo-import-mine"};
    for (const QString &name : userFolders)
        QVERIFY(touchFile(mDir->filePath(name + "/notes.txt"), "mine"));

    QProcess killed;
    // The child gets the same settings folder, so the record it leaves is one that this process,
    // or the next child, will find.
    killed.start(PROJECT_MANAGER_CHILD,
                 {UserApplicationSettings::settingsFolder(), "import", archive, point});
    QVERIFY(killed.waitForFinished(120000));
    // A normal end would mean that the child passed the point without being killed, and the rest
    // of the test would then check the leftovers of a finished import.
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    QStringList leftovers = extractionFolders(mDir->path());
    for (const QString &name : userFolders)
        QVERIFY(leftovers.removeOne(name));
    // Before the folder exists there is nothing beside the archive, at the points "recording" and
    // "recorded"; from "locked" on there is exactly one folder.
    QCOMPARE(leftovers.size(), left == "nothing" ? 0 : 1);
    const QString leftover = leftovers.isEmpty() ? QString() : mDir->filePath(leftovers.first());
    if (left == "lock")
        QCOMPARE(QDir(leftover).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ImportExtractionFolder::lockFileName()});
    if (left == "project")
        QVERIFY(!FileUtils::listFilesInFileSystem(leftover + "/Site", true).isEmpty());
    // One record at all four points, even when the child died while writing it, so the clean-up
    // also has to cope with a record that was not finished.
    QCOMPARE(importRecords().size(), 1);

    if (then == "import") {
        ProjectManagerDialog dialog(nullptr);
        ScriptedMessageBoxes boxes;
        dialog.openCompressedArchive(archive);
        QCOMPARE(openProjectName(), QStringLiteral("Site"));
        QVERIFY(boxes.requests.isEmpty());
    } else {
        // A write of the settings cut short, which the start removes too.
        const QString killedWrite =
            UserApplicationSettings::settingsFolder() + "/.trvo-part-0123456789abcdef";
        QVERIFY(touchFile(killedWrite, "<settings"));
        QProcess start;
        start.start(PROJECT_MANAGER_CHILD, {UserApplicationSettings::settingsFolder(), "start"});
        QVERIFY(start.waitForFinished(120000));
        QCOMPARE(start.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(killedWrite));
    }
    // At the first two points there was no folder to remove. The listing below is the wider check:
    // nothing but the user's two folders may be left under such a name.
    QVERIFY(leftover.isEmpty() || !QFileInfo::exists(leftover));
    QCOMPARE(extractionFolders(mDir->path()), userFolders);
    for (const QString &name : userFolders)
        QCOMPARE(fileContent(mDir->filePath(name + "/notes.txt")), QByteArray("mine"));
    QCOMPARE(importRecords(), QStringList());
}

void TestProjectManagerDialog::anExportKilledMidwayIsRemovedAtTheNextExportOrStart_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("left");
    // Each entry gives the point, the words for the row's name and what is expected on the disk.
    // "nothing" and "record" mean no file beside the target; the other two tell an archive of no
    // bytes from one with some content.
    const QList<QStringList> kills{
        {"recording", "killed while the record of its archive is written", "nothing"},
        {"recorded", "killed once its archive is recorded, before the file exists", "record"},
        {"empty", "killed on the first byte of its archive", "empty archive"},
        {"writing", "killed while its archive is written", "archive"}};
    for (const QStringList &kill : kills) {
        QTest::addRow("%s: removed by the next export", qPrintable(kill.at(1)))
            << kill.at(0) << "export" << kill.at(2);
        QTest::addRow("%s: removed when the program starts", qPrintable(kill.at(1)))
            << kill.at(0) << "start" << kill.at(2);
    }
}

// An export killed at any point leaves at most its partial archive beside the
// target, and its record; the next export, or the next start, removes both,
// and only what a record names: the user's files beside the archive stay,
// named as they may be like the partial files of writes (of the process
// killed, of an older version). At a start, a write of the settings under way
// in a running instance (this one) stays and ends well.
void TestProjectManagerDialog::anExportKilledMidwayIsRemovedAtTheNextExportOrStart()
{
    QFETCH(QString, point);
    QFETCH(QString, then);
    QFETCH(QString, left);
    ScopedHome home;
    const QString source = copyFixtureProject(mDir->path() + "/elsewhere");
    // 1 MiB of random bytes, filled as 262144 numbers of 32 bits. Such data hardly compresses, so
    // the archive takes a good while to write and can be interrupted midway. The fixed seed makes
    // each run the same.
    QByteArray noise(1 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QVERIFY(touchFile(source + "resources/noise.bin", noise));
    const QString target = folderOf("out");
    QVERIFY(QDir().mkpath(target));
    const QString records = UserApplicationSettings::settingsFolder() + "/exports";

    QProcess killed;
    killed.start(PROJECT_MANAGER_CHILD,
                 {UserApplicationSettings::settingsFolder(), "export", source, target + "Site.trvo", point});
    QVERIFY(killed.waitForStarted(120000));
    // Read while the child is known to have started, because QProcess no longer gives the number
    // once the process has finished. It is needed to build a file name that carries it.
    const qint64 killedPid = killed.processId();
    QVERIFY(killed.waitForFinished(120000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    // Created after the child has died, so they cannot disturb its export. The first even carries
    // its process number, which must not be reason enough to delete a user's file.
    const QStringList userFiles{".trvo-part-" + QString::number(killedPid) + "-0123456789abcdef",
                                ".trvo-part-0123456789abcdef", ".trvo-part-mine"};
    for (const QString &name : userFiles)
        QVERIFY(touchFile(target + name, "mine"));
    QStringList beside = QDir(target).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : userFiles)
        QVERIFY(beside.removeOne(name));
    // One record is expected at every point; its name is also the name of the partial archive, as
    // the comparison with the files beside the target shows.
    const QStringList recorded = QDir(records).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(recorded.size(), 1);
    QVERIFY2(FileUtils::isPartialWriteName(recorded.first()), qPrintable(recorded.first()));
    if (left == "nothing" || left == "record") {
        // At neither point does the archive's file exist yet, so the two are told apart by the
        // record itself: complete, holding the full path of the partial file, or not.
        QCOMPARE(beside, QStringList());
        // The record names the archive's partial file only once it is whole.
        QCOMPARE(fileContent(records + "/" + recorded.first()) ==
                     QFile::encodeName(target + recorded.first()),
                 left == "record");
    } else {
        QCOMPARE(beside, recorded);
        // The kill on the first byte leaves a file of size 0, the later one a file with content;
        // both have to be removed afterwards.
        QCOMPARE(QFileInfo(target + beside.first()).size() > 0, left == "archive");
    }

    QStringList expected = userFiles;
    if (then == "export") {
        AppSettings::instance()->openProject(source);
        ProjectManagerDialog dialog(nullptr);
        ScriptedMessageBoxes boxes;
        // The second handler is installed inside the first, just before the question is accepted,
        // because the file dialog opens as a result of that answer.
        onNextModalDialog<ConfirmSavePublicationSettingsDialog>(
            [&target](ConfirmSavePublicationSettingsDialog *question) {
                onNextModalDialog<QFileDialog>([&target](QFileDialog *files) {
                    files->selectFile(target + "Site.trvo");
                    // accept() is protected in QFileDialog but public in QDialog. The call through
                    // the base class is therefore allowed, and being virtual it still runs the
                    // file dialog's own version, with its check of the selected name.
                    static_cast<QDialog *>(files)->accept();
                });
                question->accept();
            });
        dialog.exportProjectZipArchive();
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().text, QStringLiteral("Archive Site was saved successfully !"));
        expected << "Site.trvo";
        QCOMPARE(QDir(records).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else {
        // Opened and left unfinished while the child starts up, so its partial file belongs to a
        // running process. The clean-up must tell it from the leftovers of the killed one.
        AtomicFile settingsWrite(UserApplicationSettings::settingsFolder() + "/written.ini");
        QVERIFY(settingsWrite.open());
        // The record of an export this instance is starting, being written.
        const QString exportRecord = records + "/" + FileUtils::newPartialWriteName();
        // That export goes no further than its record.
        const auto exportGivenUp = qScopeGuard([&exportRecord] { QFile::remove(exportRecord); });
        AtomicFile recordWrite(exportRecord);
        QVERIFY(recordWrite.open());
        QProcess start;
        start.start(PROJECT_MANAGER_CHILD, {UserApplicationSettings::settingsFolder(), "start"});
        QVERIFY(start.waitForFinished(120000));
        QCOMPARE(start.exitCode(), 0);
        // The killed export's record is gone and the one being written here remains, so one file
        // is left. It becomes a record under its own name only at the commit below.
        QCOMPARE(QDir(records).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(settingsWrite.device()->write("[a]\n"), qint64(4));
        QString error;
        QVERIFY2(settingsWrite.commit(&error), qPrintable(error));
        QCOMPARE(recordWrite.device()->write("out"), qint64(3));
        QVERIFY2(recordWrite.commit(&error), qPrintable(error));
        // A commit that succeeds is not enough: had the start removed the partial file, the
        // finished record would be missing or have the wrong name here.
        QCOMPARE(QDir(records).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(exportRecord).fileName()});
        QCOMPARE(fileContent(UserApplicationSettings::settingsFolder() + "/written.ini"),
                 QByteArray("[a]\n"));
    }
    expected.sort();
    QStringList now = QDir(target).entryList(QDir::Files | QDir::Hidden);
    now.sort();
    QCOMPARE(now, expected);
    for (const QString &name : userFiles)
        QCOMPARE(fileContent(target + name), QByteArray("mine"));
}

// "quoted" is the text that must appear in the box character for character, tags included. It
// comes from the archive's file name in the first row and from the name of an entry inside the
// archive in the second.
void TestProjectManagerDialog::aRefusedArchiveIsNamedAsPlainText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("an archive whose name is markup") << "<h1>Shop<i>.trvo"
                                                     << "garbage"
                                                     << "<h1>Shop<i>.trvo";
    QTest::newRow("an unsafe entry whose name is markup") << "Site.trvo"
                                                          << "markup_traversal"
                                                          << "Unsafe entry ../<h1>evil</h1>.txt";
}

// The refusal is shown in a real message box, as the user sees it.
void TestProjectManagerDialog::aRefusedArchiveIsNamedAsPlainText()
{
    QFETCH(QString, fileName);
    QFETCH(QString, kind);
    QFETCH(QString, quoted);
    ScopedHome home;
    const QString archive = mDir->path() + "/" + fileName;
    if (kind == "garbage")
        QVERIFY(touchFile(archive, "not a zip file"));
    else
        QVERIFY(makeTestArchive(kind, archive));
    // Taking out the answer hook makes the program show a real QMessageBox, the only way to see
    // how the text is displayed. The guard puts the hook back on every way out, since later tests
    // rely on it.
    const MessageBoxKalve::AnswerHook safetyNet = MessageBoxKalve::answerHook();
    MessageBoxKalve::setAnswerHook({});
    const auto restore = qScopeGuard([&safetyNet] { MessageBoxKalve::setAnswerHook(safetyNet); });
    bool shown = false;
    // Both formats start as AutoText, so a handler that never ran, or a box without its label,
    // fails the checks for plain text instead of passing them.
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString text;
    onNextModalDialog<QMessageBox>(
        [&](QMessageBox *box) {
            shown = true;
            boxFormat = box->textFormat();
            // The object name Qt gives the label that holds the message. Its format is read as
            // well as the box's, because the label is what finally draws the text.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            labelFormat = label ? label->textFormat() : Qt::AutoText;
            text = label ? label->text() : QString();
            box->button(QMessageBox::Ok)->click();
        },
        OtherModalDialogs::WaitPast);
    ProjectManagerDialog dialog(nullptr);
    dialog.openCompressedArchive(archive);

    QVERIFY(shown);
    QCOMPARE(boxFormat, Qt::PlainText);
    QCOMPARE(labelFormat, Qt::PlainText);
    QVERIFY2(text.contains(quoted), qPrintable(text));
    QVERIFY(openProjectName().isEmpty());
}

void TestProjectManagerDialog::exportProjectZipArchive_data()
{
    QTest::addColumn<bool>("lastFolderExists");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed: written where the user chose, named in the message") << true << true;
    QTest::newRow("last folder deleted: the file dialog starts in Documents") << false << true;
    QTest::newRow("cancelled at the question: nothing written, answer not stored") << true << false;
}

void TestProjectManagerDialog::exportProjectZipArchive()
{
    QFETCH(bool, lastFolderExists);
    QFETCH(bool, confirmed);
    ScopedHome home;
    // Asked for after the temporary home is in place, so the Documents folder it names and creates
    // does not belong to the user who runs the tests.
    const QString documents = ApplicationUtils::pathDocuments();
    QVERIFY(QDir().mkpath(documents));
    const QString project = copyFixtureProject(mDir->path());
    AppSettings *settings = AppSettings::instance();
    settings->openProject(project);
    const QString lastFolder = mDir->path() + "/archives";
    // The folder is created, stored in the settings and, for one row, deleted again, which gives a
    // setting that points to a folder no longer there.
    QVERIFY(QDir().mkpath(lastFolder));
    settings->setExportLastFolder(lastFolder);
    if (!lastFolderExists)
        QVERIFY(QDir(lastFolder).removeRecursively());
    // Starts as true so that both effects can be seen: the box has to appear ticked, and unticking
    // it has to change the setting or, after a cancel, leave it alone.
    settings->setExportKeepsPublicationSettings(true);
    const QString target = mDir->path() + "/chosen/Site.trvo";
    QVERIFY(QDir().mkpath(mDir->path() + "/chosen"));
    // The user's own files, one named as an older version named its partial
    // writes: no record names it.
    QVERIFY(touchFile(mDir->path() + "/chosen/.trvo-part-0123456789abcdef", "mine"));
    QVERIFY(touchFile(mDir->path() + "/chosen/Site.trvo.backup", "mine"));

    ProjectManagerDialog dialog(nullptr);
    QCOMPARE(dialog.selectedProjectPath(), project);
    ScriptedMessageBoxes boxes;
    QString startFolder;
    QString proposed;
    onNextModalDialog<ConfirmSavePublicationSettingsDialog>(
        [&](ConfirmSavePublicationSettingsDialog *question) {
            auto *keep = question->findChild<QCheckBox *>("cb_integrate_pub_settings");
            QVERIFY(keep && keep->isChecked());
            keep->setChecked(false);
            if (!confirmed) {
                question->reject();
                return;
            }
            onNextModalDialog<QFileDialog>([&](QFileDialog *files) {
                // Read before the test selects its own file, since selecting one in another folder
                // would change both the folder and the proposed name.
                startFolder = files->directory().absolutePath();
                proposed = files->selectedFiles().value(0);
                files->selectFile(target);
                static_cast<QDialog *>(files)->accept();
            });
            question->accept();
        });
    dialog.exportProjectZipArchive();

    // The box was unticked in both cases: after a confirmed export the setting is false, after a
    // cancelled one it is still true.
    QCOMPARE(settings->exportKeepsPublicationSettings(), !confirmed);
    if (!confirmed) {
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(!QFileInfo::exists(target));
        return;
    }
    QCOMPARE(startFolder, QDir(lastFolderExists ? lastFolder : documents).absolutePath());
    // The proposed name is the project's, followed by the date and the time to the minute, with an
    // "h" between hours and minutes. The digits are matched by form, because they depend on when
    // the test runs.
    QVERIFY2(
        QRegularExpression("/Site_\\d{4}-\\d\\d-\\d\\d-\\d\\dh\\d\\d\\.trvo$").match(proposed).hasMatch(),
        qPrintable(proposed));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("Archive Site was saved successfully !"));
    // The folder of the file just written replaces the earlier one, so the next export starts from
    // there.
    QCOMPARE(settings->exportLastFolder(), mDir->path() + "/chosen");
    QCOMPARE(runTool("unzip", {"-tq", target}).exitCode, 0);
    QStringList beside = QDir(mDir->path() + "/chosen").entryList(QDir::Files | QDir::Hidden);
    beside.sort();
    QCOMPARE(beside, (QStringList{".trvo-part-0123456789abcdef", "Site.trvo", "Site.trvo.backup"}));
}

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT macro has
// to be included here, after the class definition, or the program would not link.
EDITOR_TEST_MAIN(TestProjectManagerDialog)
#include "tst_projectmanagerdialog.moc"
