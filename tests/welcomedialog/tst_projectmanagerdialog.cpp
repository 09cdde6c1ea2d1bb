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
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

// The start-up choice of a project, the opening of folders of every kind and
// the project manager dialog's own behaviour.
class TestProjectManagerDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    std::unique_ptr<QTemporaryDir> mDir;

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
    void aProjectAnotherInstanceHasOpenKeepsItsFolder();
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
    void anExportKilledMidwayIsRemovedAtTheNextStart_data();
    void anExportKilledMidwayIsRemovedAtTheNextStart();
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
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

void TestProjectManagerDialog::initTestCase()
{
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
}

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

void TestProjectManagerDialog::cleanup()
{
    resetProjectsState();
    mDir.reset();
}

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
    QTest::newRow("no recent folder left: told, then the dialog")
        << false << QStringList{"Older", "Bakery"} << QStringList{"Older", "Bakery"} << ""
        << "" << 1;
    QTest::newRow("last project locked: told why, then the dialog")
        << false << QStringList{"Bakery"} << QStringList() << "Bakery"
        << "" << 1;
}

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
    for (const QString &name : recent)
        settings->openProject(makeProjectFolder(folderOf(name)));
    for (const QString &name : deleted)
        QVERIFY(QDir(folderOf(name)).removeRecursively());
    Project holder(nullptr, folderOf(locked));
    if (!locked.isEmpty())
        QVERIFY(holder.lockFolder(nullptr));

    int runs = 0;
    bool managerRun = true;
    const ScriptedWindowSwitcher switcher([&](WindowSwitcherDialog *dialog) {
        ++runs;
        managerRun = managerRun && qobject_cast<ProjectManagerDialog *>(dialog);
        dialog->reject();
        return dialog->result();
    });
    ScriptedMessageBoxes boxes;
    LogCapture log;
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
        QVERIFY2(text.contains(QDir::toNativeSeparators(folderOf(recent.last()))), qPrintable(text));
        if (!locked.isEmpty())
            QVERIFY2(text.contains("already open"), qPrintable(text));
    }
    const bool noneLeft = !recent.isEmpty() && deleted.size() == recent.size();
    QCOMPARE(log.count(2, " invalid project folder !"), noneLeft ? 1 : 0);
}

// The preferences button opens the preferences on their preference sheet;
// with the start-up box off, the next start reopens the last project without
// the welcome dialog.
void TestProjectManagerDialog::thePreferencesButtonChoosesTheNextStart()
{
    AppSettings::instance()->openProject(makeProjectFolder(folderOf("Bakery")));
    QVERIFY(AppSettings::instance()->saveSettings());
    ScriptedMessageBoxes boxes;
    QString sheet;
    {
        ProjectManagerDialog dialog(nullptr);
        QPushButton *preferences = boxButton(&dialog, QStringLiteral("Preferences"));
        QVERIFY(preferences);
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
    QVERIFY(!AppSettings::instance()->openProjectsDialog());
    int runs = 0;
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
    const QString chosen = another ? folderOf("Elsewhere") : former;
    QVERIFY(QDir().mkpath(former) && QDir().mkpath(chosen));
    WorkingProjectFolderHelper::setCustomFolder(former);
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
        onNextWorkingFolderChoice(chosen, [&](TrVoAppPreferencesDialog *preferences) {
            shownInPreferences =
                preferences->findChild<QLabel *>(QStringLiteral("label_working_folder"))->text();
        });
        boxButton(&dialog, QStringLiteral("Preferences"))->click();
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
    if (setup == "broken")
        QVERIFY(touchFile(folder + "trvoproject.xml", "<ProjectData><homepage>"));
    Project holder(nullptr, folder);
    if (setup == "locked")
        QVERIFY(holder.lockFolder(nullptr));

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    if (setup == "zq4")
        onNextModalDialog<MigrationZq4SettingsDialog>(
            [](MigrationZq4SettingsDialog *options) { options->accept(); });
    dialog.openProjectDir(folder, InfoProcessingProjectInit());

    QCOMPARE(openProjectName(), opens ? QStringLiteral("Site") : QString());
    QCOMPARE(dialog.result(), opens ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (opens) {
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(QFileInfo::exists(folder + "trvoproject.xml"));
        QCOMPARE(AppSettings::instance()->lastOpenedProject(), folder);
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    const MessageBoxKalve::Request box = boxes.requests.first();
    QCOMPARE(box.kind, MessageBoxKalve::Warning);
    QVERIFY(box.title.isEmpty());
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

void TestProjectManagerDialog::mosslatProjectReadOnDeveloperMachinesOnly()
{
    QFETCH(bool, developer);
    QFETCH(bool, cancel);
    const QString folder = folderOf("Site");
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/mosslat/Project"), folder));
    // Pages enough that Cancel, pressed after the first, leaves some unread.
    const int pages = 5;
    for (int page = 0; cancel && page < pages; ++page)
        QVERIFY(touchFile(folder + QStringLiteral("elements/pages/p%1.xml").arg(page),
                          R"(<PAGE><layout><containers><OBJECT class="DataContainer"><rows>)"
                          R"(<OBJECT class="DataRow"/></rows></OBJECT></containers></layout></PAGE>)"));
    QSettings().setValue(QStringLiteral("developer_mode"), developer);
    const QMap<QString, QString> before = folderFingerprint(folder);
    const QStringList projects = QDir(AppSettings::defaultProjectsFolder()).entryList(QDir::AllEntries);
    LogCapture log;
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    std::optional<CancelAfterFirstStep<MigrationMosslagWorkerDialog>> pressCancel;
    if (cancel)
        pressCancel.emplace();
    dialog.openProjectDir(folder, InfoProcessingProjectInit());
    QSettings().setValue(QStringLiteral("developer_mode"), false);

    QCOMPARE(log.count(LogRecord::Trace, "projet Mosslat detected ! " + folder), developer ? 1 : 0);
    QCOMPARE(log.count(LogRecord::Trace, "processFolder " + folder), developer ? 1 : 0);
    QCOMPARE(log.count(LogRecord::Trace, "Mosslat reading stopped by the user"), cancel ? 1 : 0);
    if (cancel) {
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
    if (valid)
        QCOMPARE(status.projectFolder(), folder + projectFolder);
}

void TestProjectManagerDialog::recentPanel_data()
{
    QTest::addColumn<int>("projects");
    QTest::addColumn<QSize>("logoBox");
    QTest::newRow("no recent project: larger logo, no list nor OK") << 0 << QSize(340, 170);
    QTest::newRow("recent projects: the list and OK") << 2 << QSize(200, 100);
}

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
    QCOMPARE(dialog.logoView()->size(), logo.scaled(logoBox, Qt::KeepAspectRatio));
    if (projects)
        QCOMPARE(dialog.selectedProjectPath(), folderOf(QString("P%1").arg(projects - 1)));

    // Removing the last entries hides the panel again.
    ScriptedMessageBoxes boxes(QMessageBox::Yes);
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
    QSignalSpy read(view.findChild<ImageLoader *>(), &QThread::finished);
    view.setImagePath(path);
    QTRY_COMPARE_WITH_TIMEOUT(read.count(), 1, TEST_WAIT_MS);
    // The picture is handed over after the reading.
    QVERIFY(waitPastQueuedCalls());
    QCOMPARE(view.pixmap().isNull(), !readable);
    if (readable)
        QCOMPARE(view.pixmap().size(), getImageSize(path).scaled(widget, Qt::KeepAspectRatio));
}

void TestProjectManagerDialog::noOpeningWhileTheNoticeIsDue()
{
    AppSettings::instance()->openProject(makeProjectFolder(folderOf("Bakery")));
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
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isNoticePending(), TEST_WAIT_MS);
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
    QTest::keyClick(dialog.recentList(), Qt::Key_Return);
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY(dialog.isVisible());
}

// Another instance of the program has the project open (a process of its
// own holds the folder's lock): renaming it from the recent list of this one
// is refused with the reason its opening would be refused, and the folder
// stays as it is. Once that instance is gone (killed: its lock file is left
// behind) the folder is renamed, without the lock of the instance gone.
void TestProjectManagerDialog::aProjectAnotherInstanceHasOpenKeepsItsFolder()
{
    const QString project = copyFixtureProject(mDir->path());
    QVERIFY(!project.isEmpty());
    AppSettings::instance()->openProject(project);
    QProcess holder;
    holder.start(PROJECT_MANAGER_CHILD, {UserApplicationSettings::settingsFolder(), "hold", project});
    const auto release = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() == QProcess::NotRunning, TEST_WAIT_MS);
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    dialog.show();
    dialog.recentList()->setCurrentRow(0);
    auto *edit = dialog.findChild<QPushButton *>(QStringLiteral("recent_action_%1").arg(ViewButtonBox::Edit));
    QVERIFY(edit);
    const auto renameAsTheUserDoes = [edit] {
        onNextModalDialog<EditProjectNameDialog>([](EditProjectNameDialog *rename) {
            rename->lineEdit()->setText(QStringLiteral("Renamed"));
            rename->accept();
        });
        QTest::mouseClick(edit, Qt::LeftButton);
    };
    {
        ScriptedMessageBoxes boxes;
        renameAsTheUserDoes();
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
        const QString text = boxes.requests.first().text;
        QVERIFY2(text.contains("is already open in") && text.contains(QString::number(holder.processId())),
                 qPrintable(text));
    }
    QCOMPARE(treeOf(mDir->path()), before);
    QCOMPARE(dialog.selectedProjectPath(), project);
    QCOMPARE(AppSettings::instance()->listOpenedProjects(), QStringList{project});

    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFileInfo::exists(project + ProjectFileLocker::lockFileName()));
    {
        ScriptedMessageBoxes boxes;
        renameAsTheUserDoes();
        QVERIFY(boxes.requests.isEmpty());
    }
    QCOMPARE(dialog.selectedProjectPath(), folderOf("Renamed"));
    QCOMPARE(AppSettings::instance()->listOpenedProjects(), QStringList{folderOf("Renamed")});
    QVERIFY(!QFileInfo::exists(project));
    QVERIFY(QFileInfo::exists(folderOf("Renamed") + Project::projectFileName()));
    QVERIFY(!QFileInfo::exists(folderOf("Renamed") + ProjectFileLocker::lockFileName()));
}

void TestProjectManagerDialog::createNewProject_data()
{
    QTest::addColumn<bool>("fromDemo");
    QTest::newRow("blank project") << false;
    QTest::newRow("from the first demo project") << true;
}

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
        const QString empty = mDir->path() + "/empty/Site/";
        QVERIFY(QDir().mkpath(empty));
        QVERIFY(touchFile(empty + "notes.txt", "no project here"));
        QString error;
        QVERIFY2(ProjectImportExport::zipArchive(empty, "Site", archive, &error, false), qPrintable(error));
    } else {
        const QString source = setup == "beside project" ? folderOf("Site") : folderOf("elsewhere/Site");
        QVERIFY(!copyFixtureProject(QFileInfo(QDir::cleanPath(source)).path()).isEmpty());
        QString error;
        QVERIFY2(ProjectImportExport::zipArchive(source, "Site", archive, &error, false), qPrintable(error));
    }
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
    QVERIFY2(written >= size && written < size + size / 2, qPrintable(QString::number(written)));
    // Nothing of the extraction is left beside the archive.
    QStringList beside = QDir(mDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    beside.sort();
    QCOMPARE(beside, (QStringList{"Site", "Site.trvo", "elsewhere"}));
}

namespace {

// An archive of the fixture project with some more files: an import has
// entries left to extract after its first one.
QString makeProjectArchive(const QString &folder)
{
    const QString source = copyFixtureProject(folder + "/elsewhere");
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
    return QDir(folder).entryList({".trvo-import-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The imports recorded as running.
QStringList importRecords()
{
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
    const qint64 size = 3 * FileUtils::SEGMENTED_COPY_SIZE;
    QVERIFY(touchFile(source + "resources/large.jpg", QByteArray(int(size), '\0')));
    const QString archive = mDir->path() + "/Site.trvo";
    QVERIFY(ProjectImportExport::zipArchive(source, "Site", archive, nullptr, false));
    QVERIFY(QDir(source).removeRecursively());
    const QStringList before = treeOf(mDir->path());

    // The job waits, once the picture is written in part, until Cancel
    // was pressed.
    QSemaphore reached;
    QSemaphore pressed;
    const QString folder = mDir->path();
    ThreadWorkerDialog::setStartObserver([&](ThreadWorkerDialog *, ThreadWorker *worker) {
        QObject::connect(
            worker, &ThreadWorker::workingProgressChanged, worker,
            [&](int, int) {
                if (reached.available() == 0 && partlyWritten(folder, "large.jpg", size)) {
                    reached.release();
                    pressed.tryAcquire(1, TEST_WAIT_MS);
                }
            },
            Qt::DirectConnection);
    });
    struct Restore
    {
        ~Restore() { ThreadWorkerDialog::setStartObserver({}); }
    } restore;
    onNextModalDialog<ThreadWorkerDialog>(
        [&](ThreadWorkerDialog *dialog) {
            struct Release
            {
                QSemaphore &semaphore;
                ~Release() { semaphore.release(); }
            } release{pressed};
            QTRY_VERIFY_WITH_TIMEOUT(reached.available() > 0, TEST_WAIT_MS);
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        },
        OtherModalDialogs::WaitPast);
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    dialog.openCompressedArchive(archive);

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
    const auto restore = qScopeGuard([] { WorkingProjectFolderHelper::setCustomFolder(QString()); });
    const QString source = folderOf("elsewhere/Site");
    QVERIFY(!copyFixtureProject(QFileInfo(QDir::cleanPath(source)).path()).isEmpty());
    const QString archive = mDir->path() + "/Site.trvo";
    QVERIFY(ProjectImportExport::zipArchive(source, "Site", archive, nullptr, false));
    QVERIFY(touchFile(folderOf("Site").chopped(1), "a file"));
    const QStringList before = treeOf(mDir->path());

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes(accepted ? QMessageBox::Yes : QMessageBox::No);
    dialog.openCompressedArchive(archive);

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Question);
    const QString text = boxes.requests.first().text;
    QVERIFY2(text.contains("cannot be created") &&
                 text.contains(QDir::toNativeSeparators(working.chopped(1))),
             qPrintable(text));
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
    const QStringList userFolders{".trvo-import-0123456789abcdef", ".trvo-import-mine"};
    for (const QString &name : userFolders)
        QVERIFY(touchFile(mDir->filePath(name + "/notes.txt"), "mine"));

    QProcess killed;
    killed.start(PROJECT_MANAGER_CHILD,
                 {UserApplicationSettings::settingsFolder(), "import", archive, point});
    QVERIFY(killed.waitForFinished(120000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    QStringList leftovers = extractionFolders(mDir->path());
    for (const QString &name : userFolders)
        QVERIFY(leftovers.removeOne(name));
    QCOMPARE(leftovers.size(), left == "nothing" ? 0 : 1);
    const QString leftover = leftovers.isEmpty() ? QString() : mDir->filePath(leftovers.first());
    if (left == "lock")
        QCOMPARE(QDir(leftover).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ImportExtractionFolder::lockFileName()});
    if (left == "project")
        QVERIFY(!FileUtils::listFilesInFileSystem(leftover + "/Site", true).isEmpty());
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
    QVERIFY(leftover.isEmpty() || !QFileInfo::exists(leftover));
    QCOMPARE(extractionFolders(mDir->path()), userFolders);
    for (const QString &name : userFolders)
        QCOMPARE(fileContent(mDir->filePath(name + "/notes.txt")), QByteArray("mine"));
    QCOMPARE(importRecords(), QStringList());
}

void TestProjectManagerDialog::anExportKilledMidwayIsRemovedAtTheNextStart_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("left");
    QTest::newRow("killed while the record of its archive is written") << "recording"
                                                                       << "nothing";
    QTest::newRow("killed once its archive is recorded, before the file exists") << "recorded"
                                                                                 << "record";
    QTest::newRow("killed on the first byte of its archive") << "empty"
                                                             << "empty archive";
    QTest::newRow("killed while its archive is written") << "writing"
                                                         << "archive";
}

// An export killed at any point leaves at most its partial archive beside the
// target, and its record; the next start removes both, while a write of the
// settings under way in a running instance (this one) stays and ends well.
void TestProjectManagerDialog::anExportKilledMidwayIsRemovedAtTheNextStart()
{
    QFETCH(QString, point);
    QFETCH(QString, left);
    ScopedHome home;
    const QString source = copyFixtureProject(mDir->path() + "/elsewhere");
    QByteArray noise(1 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QVERIFY(touchFile(source + "resources/noise.bin", noise));
    const QString target = folderOf("out");
    const QString userFile = target + ".trvo-part-mine";
    QVERIFY(touchFile(userFile, "mine"));
    const QString records = UserApplicationSettings::settingsFolder() + "/exports";

    QProcess killed;
    killed.start(PROJECT_MANAGER_CHILD,
                 {UserApplicationSettings::settingsFolder(), "export", source, target + "Site.trvo", point});
    QVERIFY(killed.waitForFinished(120000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    QStringList beside = QDir(target).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(beside.removeOne(".trvo-part-mine"));
    const QStringList recorded = QDir(records).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(recorded.size(), 1);
    QVERIFY2(FileUtils::isPartialWriteName(recorded.first()), qPrintable(recorded.first()));
    if (left == "nothing" || left == "record") {
        QCOMPARE(beside, QStringList());
        // The record names the archive's partial file only once it is whole.
        QCOMPARE(fileContent(records + "/" + recorded.first()) ==
                     QFile::encodeName(target + recorded.first()),
                 left == "record");
    } else {
        QCOMPARE(beside, recorded);
        QCOMPARE(QFileInfo(target + beside.first()).size() > 0, left == "archive");
    }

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
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{".trvo-part-mine"});
    QCOMPARE(fileContent(userFile), QByteArray("mine"));
    QCOMPARE(QDir(records).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QCOMPARE(settingsWrite.device()->write("[a]\n"), qint64(4));
    QString error;
    QVERIFY2(settingsWrite.commit(&error), qPrintable(error));
    QCOMPARE(recordWrite.device()->write("out"), qint64(3));
    QVERIFY2(recordWrite.commit(&error), qPrintable(error));
    QCOMPARE(QDir(records).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(exportRecord).fileName()});
    QCOMPARE(fileContent(UserApplicationSettings::settingsFolder() + "/written.ini"), QByteArray("[a]\n"));
}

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
    const MessageBoxKalve::AnswerHook safetyNet = MessageBoxKalve::answerHook();
    MessageBoxKalve::setAnswerHook({});
    const auto restore = qScopeGuard([&safetyNet] { MessageBoxKalve::setAnswerHook(safetyNet); });
    bool shown = false;
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString text;
    onNextModalDialog<QMessageBox>(
        [&](QMessageBox *box) {
            shown = true;
            boxFormat = box->textFormat();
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
    const QString documents = ApplicationUtils::pathDocuments();
    QVERIFY(QDir().mkpath(documents));
    const QString project = copyFixtureProject(mDir->path());
    AppSettings *settings = AppSettings::instance();
    settings->openProject(project);
    const QString lastFolder = mDir->path() + "/archives";
    QVERIFY(QDir().mkpath(lastFolder));
    settings->setExportLastFolder(lastFolder);
    if (!lastFolderExists)
        QVERIFY(QDir(lastFolder).removeRecursively());
    settings->setExportKeepsPublicationSettings(true);
    const QString target = mDir->path() + "/chosen/Site.trvo";
    QVERIFY(QDir().mkpath(mDir->path() + "/chosen"));
    // What an export killed there before left; and the user's own files.
    const QString killedExport = mDir->path() + "/chosen/.trvo-part-0123456789abcdef";
    QVERIFY(touchFile(killedExport, "a part of an archive"));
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
                startFolder = files->directory().absolutePath();
                proposed = files->selectedFiles().value(0);
                files->selectFile(target);
                static_cast<QDialog *>(files)->accept();
            });
            question->accept();
        });
    dialog.exportProjectZipArchive();

    QCOMPARE(settings->exportKeepsPublicationSettings(), !confirmed);
    if (!confirmed) {
        QVERIFY(boxes.requests.isEmpty());
        QVERIFY(!QFileInfo::exists(target));
        return;
    }
    QCOMPARE(startFolder, QDir(lastFolderExists ? lastFolder : documents).absolutePath());
    QVERIFY2(
        QRegularExpression("/Site_\\d{4}-\\d\\d-\\d\\d-\\d\\dh\\d\\d\\.trvo$").match(proposed).hasMatch(),
        qPrintable(proposed));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("Archive Site was saved successfully !"));
    QCOMPARE(settings->exportLastFolder(), mDir->path() + "/chosen");
    QCOMPARE(runTool("unzip", {"-tq", target}).exitCode, 0);
    QStringList beside = QDir(mDir->path() + "/chosen").entryList(QDir::Files | QDir::Hidden);
    beside.sort();
    QCOMPARE(beside, (QStringList{"Site.trvo", "Site.trvo.backup"}));
}

EDITOR_TEST_MAIN(TestProjectManagerDialog)
#include "tst_projectmanagerdialog.moc"
