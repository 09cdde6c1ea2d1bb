/*
 * Runs the ZQ4 import through ProjectManagerDialog and checks what comes out: the project that
 * opens, the folders written and the message boxes raised. Before each test a new home folder
 * receives a copy of the sample site, and a fixed clock makes the name of the migrated project
 * predictable. The import blocks on modal dialogs, so a test first arms its answers, then makes
 * the opening call, and looks at the results once that call has returned. The last two tests work
 * on the settings dialog and the project chooser directly, without migrating.
 */
#include "ArchiveTestSupport.h"
#include "EditorTestMain.h"
#include "FileUtils.h"
#include "FolderFingerprint.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4SettingsDialog.h"
#include "MIGRATION_PROJETCS/ZQ4/MigrationZq4WorkerDialog.h"
#include "NextModalDialog.h"
#include "Project/Page.h"
#include "ProjectTestHelpers.h"
#include "ScriptedMessageBoxes.h"
#include "WelcomeDialog/DetectOldProjectWidget.h"
#include "WelcomeDialog/ListProjectPellion1Widget.h"
#include "WelcomeDialog/MigrationPellion1Dialog.h"
#include "WelcomeDialog/ProjectManagerDialog.h"
#include "WelcomeTestHelpers.h"

#include <QRadioButton>

#include <memory>

// The import of a ZQ4 site from the project manager: the ways to choose it,
// the migration options, and the migrated project that opens.
class TestZq4Import : public QObject
{
    Q_OBJECT

    QTemporaryDir mNativeSettings;
    // Set by init() and released by cleanup(), so files don't carry over between tests. site()
    // dereferences it and needs init() to have run.
    std::unique_ptr<ScopedHome> mHome;
    // The time handed to the project manager; a test moves it to get another project name.
    QDateTime mClock;

    // Ends with a slash because callers append relative file names directly.
    QString site() const { return mHome->path() + "/Old/Site/"; }
    static QString migratedName(const QDateTime &when)
    {
        // With the clock of init() this gives "Site migration (03_03_2021 14_05_09 123)".
        return "Site migration (" + when.toString("dd_MM_yyyy hh_mm_ss zzz") + ")";
    }
    // Answers the migration options once they are asked, letting any
    // other dialog (the archive's and the migration's progress) run.
    // Answers the migration settings, waiting past the dialog it is armed from.
    static void answerSettings(bool accept)
    {
        // Must be armed before the call that opens the dialog, since that call doesn't return
        // until the dialog is closed.
        onNextModalDialog<MigrationZq4SettingsDialog>(
            [accept](MigrationZq4SettingsDialog *dialog) { accept ? dialog->accept() : dialog->reject(); },
            OtherModalDialogs::WaitPast);
    }
    // Needs an open project, as the current project is dereferenced unchecked; tests compare its
    // name first.
    QStringList pageLabels() const { return labelsOf(ProjectProxyGlobal::currentProject()->pages()); }

private slots:
    // Qt Test finds these slots by name: a slot ending in _data supplies the rows of its namesake,
    // and init() and cleanup() run around every row.
    void initTestCase();
    void init();
    void cleanup();
    void migratesASite_data();
    void migratesASite();
    void secondRunGoesToAnotherFolder();
    void cancelledOptionsMigrateNothing();
    void unreadableSiteShowsTheError();
    void leftOutFilesAreListed();
    void cancelStopsTheMigration();
    void settingsDialog_data();
    void settingsDialog();
    void chooserListsOnlyProjects();
};

void TestZq4Import::initTestCase()
{
    // Comes ahead of this class's first call to AppSettings::instance(), so that the settings are
    // already isolated when it is used.
    isolateNativeSettings(mNativeSettings);
    QVERIFY(AppSettings::instance());
    AppSettings::instance()->setDisplayWarningMessage(false);
}

void TestZq4Import::init()
{
    mHome = std::make_unique<ScopedHome>();
    // Every folder the migration writes lies in the test's home folder.
    QVERIFY(AppSettings::defaultProjectsFolder().startsWith(mHome->path()));
    // A failed check in init() makes Qt Test skip the test function, so no migration starts with
    // folders outside the temporary home.
    QVERIFY(MigrationPellion1Dialog::findEarlierDataFolder().startsWith(mHome->path()));
    // One-digit day, month, minute and second show the zero padding in the name, and the 123 ms
    // show its last field.
    mClock = QDateTime(QDate(2021, 3, 3), QTime(14, 5, 9, 123));
    // The lambda reads the member at each call, so a later change of mClock takes effect without
    // setting the clock again.
    ProjectManagerDialog::setClock([this] { return mClock; });
    QVERIFY(FileUtils::copyDir(QFINDTESTDATA("../data/zq4/Site"), site()));
}

void TestZq4Import::cleanup()
{
    // Drops the lambda, which points to this object, before the rest is torn down.
    ProjectManagerDialog::setClock({});
    // The open project lies in the temporary home, so it is let go before that folder is.
    resetProjectsState();
    mHome.reset();
}

void TestZq4Import::migratesASite_data()
{
    // The test compares these words literally. "chosen folder" has no branch of its own: it keeps
    // site() as the source and goes through the chooser.
    QTest::addColumn<QString>("route");
    QTest::newRow("opening the site folder") << "folder";
    QTest::newRow("opening the outer folder of web_sites/site_1") << "outer folder";
    QTest::newRow("chooser: a detected project") << "detected";
    QTest::newRow("chooser: a folder") << "chosen folder";
    QTest::newRow("chooser: a zip archive, through the archive opening") << "zip";
}

void TestZq4Import::migratesASite()
{
    QFETCH(QString, route);
    QString source = site();
    if (route == "outer folder") {
        source = mHome->path() + "/Old/Outer/";
        QVERIFY(FileUtils::copyDir(site(), source + "web_sites/site_1/"));
    } else if (route == "detected") {
        // Puts the copy in the folder that the chooser searches, so that it turns up in the list
        // without being picked by path.
        source = MigrationPellion1Dialog::findEarlierDataFolder() + "Site/";
        QVERIFY(FileUtils::copyDir(site(), source));
    } else if (route == "zip") {
        source = mHome->path() + "/Old/Site.zip";
        // Changing to Old first makes the archive's entries start at Site/ instead of carrying the
        // path of the home folder.
        const ToolRun zip =
            runTool("sh", {"-c", QString("cd '%1/Old' && zip -qr Site.zip Site").arg(mHome->path())});
        QVERIFY2(zip.exitCode == 0, zip.err.constData());
    }
    // Taken after the outer folder or the archive has been made, since both lie under Old/ and
    // would otherwise count as changes.
    const QMap<QString, QString> before = folderFingerprint(mHome->path() + "/Old/");

    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    if (route == "folder" || route == "outer folder") {
        answerSettings(true);
        dialog.openProjectDir(source, InfoProcessingProjectInit());
    } else {
        onNextModalDialog<MigrationPellion1Dialog>([this, route, source](MigrationPellion1Dialog *chooser) {
            // Armed while the chooser is still open, which is why answerSettings() has to wait
            // past it.
            answerSettings(true);
            if (route != "detected") {
                chooser->importSelectedProjectFolder(source);
                return;
            }
            auto *detected = chooser->findChild<DetectOldProjectWidget *>();
            QCOMPARE(detected->list()->count(), 1);
            // onImport() works on the selection; without one it only shows a message, as
            // chooserListsOnlyProjects() checks.
            detected->list()->item(0)->setSelected(true);
            detected->onImport();
        });
        dialog.importFromOlderVersion();
    }

    QCOMPARE(boxes.requests.size(), 0);
    // The name comes from the folder that was opened, so the outer route gives "Outer" although
    // the site itself lies in web_sites/site_1.
    const QString expected =
        route == "outer folder" ? "Outer migration (03_03_2021 14_05_09 123)" : migratedName(mClock);
    QCOMPARE(openProjectName(), expected);
    QCOMPARE(ProjectProxyGlobal::currentProject()->folderPath(),
             AppSettings::defaultProjectsFolder() + expected + "/");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QStringList labels = pageLabels();
    // Sorting takes the page order out of the comparison; the home page is therefore checked on
    // its own below.
    labels.sort();
    QCOMPARE(labels, QStringList({"About us", "Home"}));
    QCOMPARE(ProjectProxyGlobal::currentProject()->homePage()->pageData()->label(), QStringLiteral("Home"));
    QCOMPARE(folderFingerprint(mHome->path() + "/Old/"), before);
}

void TestZq4Import::secondRunGoesToAnotherFolder()
{
    for (int run = 0; run < 2; ++run) {
        ProjectManagerDialog dialog(nullptr);
        ScriptedMessageBoxes boxes;
        answerSettings(true);
        dialog.openProjectDir(site(), InfoProcessingProjectInit());
        QCOMPARE(openProjectName(), migratedName(mClock));
        QVERIFY(boxes.requests.isEmpty());
        // One millisecond is enough for a new folder: the names end in 123 and then 124.
        mClock = mClock.addMSecs(1);
    }
    // Counts every folder there, so 2 also shows that the runs left no extra one behind.
    QCOMPARE(QDir(AppSettings::defaultProjectsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
             2);
}

void TestZq4Import::cancelledOptionsMigrateNothing()
{
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    answerSettings(false);
    dialog.openProjectDir(site(), InfoProcessingProjectInit());
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(openProjectName(), QString());
    QVERIFY(!QFileInfo::exists(AppSettings::defaultProjectsFolder() + migratedName(mClock)));
}

void TestZq4Import::unreadableSiteShowsTheError()
{
    QVERIFY(writeFile(site() + "web_project.xml", "<web_project>\n<multilanguage>\n"));
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    answerSettings(true);
    dialog.openProjectDir(site(), InfoProcessingProjectInit());
    QCOMPARE(openProjectName(), QString());
    // Rejected is also the initial result of a QDialog, so this shows that the manager was not
    // accepted, not that it was closed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(boxes.requests.size(), 1);
    QVERIFY2(boxes.requests.first().text.contains("web_project.xml line 3"),
             qPrintable(boxes.requests.first().text));
    QVERIFY(!QFileInfo::exists(AppSettings::defaultProjectsFolder() + migratedName(mClock)));
}

void TestZq4Import::leftOutFilesAreListed()
{
    // A missing resource and a broken page are losses the migration survives: the project still
    // opens, and one message names both.
    QVERIFY(QFile::remove(site() + "resources/images/bg.jpg"));
    QVERIFY(writeFile(site() + "web_pages/broken.wpml", "<web_page>"));
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    answerSettings(true);
    dialog.openProjectDir(site(), InfoProcessingProjectInit());
    QCOMPARE(openProjectName(), migratedName(mClock));
    QCOMPARE(boxes.requests.size(), 1);
    const QString text = boxes.requests.first().text;
    QVERIFY2(text.startsWith("The migration left out:\n"), qPrintable(text));
    QVERIFY2(text.contains("broken.wpml line 1"), qPrintable(text));
    QVERIFY2(text.contains("resources/images/bg.jpg is missing."), qPrintable(text));
}

void TestZq4Import::cancelStopsTheMigration()
{
    // Pages enough that Cancel, pressed after the first, leaves some unread.
    const QByteArray zone = R"(<OBJECT type="VrelkDataColorZone"><geometry><pos x="10" y="0"/>)"
                            R"(<size width="100" height="15"/></geometry></OBJECT>)";
    for (int page = 0; page < 5; ++page)
        QVERIFY(writeFile(site() + QStringLiteral("web_pages/p%1.wpml").arg(page),
                          "<web_page><components>" + zone + "</components></web_page>"));
    const QMap<QString, QString> before = folderFingerprint(site());
    ProjectManagerDialog dialog(nullptr);
    ScriptedMessageBoxes boxes;
    answerSettings(true);
    // A named object, so that it lives through openProjectDir(); a temporary would be gone before
    // the migration starts.
    const CancelAfterFirstStep<MigrationZq4WorkerDialog> cancel;
    dialog.openProjectDir(site(), InfoProcessingProjectInit());
    // Stopped at the user's request: no word, nothing opened, nothing left.
    QVERIFY(boxes.requests.isEmpty());
    QCOMPARE(openProjectName(), QString());
    QVERIFY(!QFileInfo::exists(AppSettings::defaultProjectsFolder() + migratedName(mClock)));
    QCOMPARE(folderFingerprint(site()), before);
}

void TestZq4Import::settingsDialog_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("keepFormatting");
    // The record starts with keepFormatting true, so false here proves that OK writes the
    // preselected plain text.
    QTest::newRow("OK untouched: plain text") << "" << true << false;
    QTest::newRow("keep formatting chosen") << "radioButton_try_keep_format" << true << true;
    QTest::newRow("plain text chosen") << "radioButton_plaintext" << true << false;
    // Plain text is clicked, yet true is expected, because only accepting may write to the record.
    QTest::newRow("Cancel leaves the record as it was") << "radioButton_plaintext" << false << true;
}

void TestZq4Import::settingsDialog()
{
    QFETCH(QString, choice);
    QFETCH(bool, accepted);
    QFETCH(bool, keepFormatting);
    InfoMigrationZq4WorkerDialog infos{"/old/", "/new/", true};
    MigrationZq4SettingsDialog dialog(nullptr, infos);
    QCOMPARE(dialog.size(), QSize(500, 400));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Migration Zq4 Settings"));
    QVERIFY(dialog.findChild<QRadioButton *>("radioButton_plaintext")->isChecked());
    if (!choice.isEmpty())
        dialog.findChild<QRadioButton *>(choice)->click();
    // Called without exec(), so nothing blocks and no answer has to be armed.
    if (accepted)
        dialog.accept();
    else
        dialog.reject();
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(infos.keepFormatting, keepFormatting);
    QCOMPARE(infos.sourceFolder, QStringLiteral("/old/"));
    QCOMPARE(infos.destinationFolder, QStringLiteral("/new/"));
}

void TestZq4Import::chooserListsOnlyProjects()
{
    const QString data = MigrationPellion1Dialog::findEarlierDataFolder();
    // Names beginning with ~, # or $ must be left out, which leaves Alpha and Beta.
    for (const char *name : {"~removed", "#zq_datas", "$x", "~internal", "Alpha", "Beta"})
        QVERIFY(QDir().mkpath(data + QString(name)));
    QStringList names;
    for (const QFileInfo &folder : MigrationPellion1Dialog::listEarlierProjects(data))
        names << folder.fileName();
    names.sort();
    QCOMPARE(names, QStringList({"Alpha", "Beta"}));

    // Built after the folders exist: the chooser is not shown here, so its list has to be filled
    // on construction.
    MigrationPellion1Dialog chooser(nullptr);
    auto *detected = chooser.findChild<DetectOldProjectWidget *>();
    QCOMPARE(detected->list()->count(), 2);
    // path() drops the project's own name and the slash before it, so the slash is added back to
    // match data.
    QCOMPARE(
        QFileInfo(detected->list()->item(0)->data(ListProjectPellion1Widget::PATH_ROLE).toString()).path() +
            "/",
        data);
    ScriptedMessageBoxes boxes;
    // Two projects are listed but none is selected, so the import must stop at the message and
    // leave the chosen path empty.
    detected->onImport();
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().text, QStringLiteral("You have to select a project folder in the list!"));
    QVERIFY(chooser.selectedPath().isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
EDITOR_TEST_MAIN(TestZq4Import)
#include "tst_zq4import.moc"
