/*
 * Qt Test cases that build small project folders in a temporary directory and check how three
 * folder checks classify them, then how the stored layout number and the developer_mode setting
 * together decide the page-layout mode. The folders are laid out once before the first test, and
 * the table rows name them relative to that shared directory. Each folder check takes a status
 * object built from a path and writes its outcome back into it, so the tests read the result from
 * the return value and the status alike. The last tests cover the mode dialog and a migration
 * launch that must not create its target folder.
 */
#include "EditorTestMain.h"
#include "MIGRATION_PROJETCS/Mosslat/MigrationMosslagWorkerDialog.h"
#include "OpenTestProject.h"
#include "Project/CheckingTrvoProjectManager.h"
#include "Project/ProjectFolderCheckStatus.h"
#include "Project/ProjectPageLayoutMode.h"
#include "ProjectGui/ChooseProjectModeDialog.h"

#include <QRadioButton>
#include <QSettings>

// What a folder holds before it is opened, and the page-layout mode.
class TestProjectFolderCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Receives the user-scope settings file after initTestCase redirects it, which on Linux keeps
    // developer_mode out of the real user's configuration.
    QTemporaryDir mSettingsDir;

    // Makes the parent folders first, because QFile::open does not create them. A failing QVERIFY
    // returns from this helper only, so the caller goes on although the failure is recorded.
    void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The temporary QSettings object is enough: other QSettings objects for the same location in
    // this process see the new value at once.
    void setDeveloperMode(bool on) { QSettings().setValue("developer_mode", on); }

private slots:
    void initTestCase();
    void checkFolder_data();
    void checkFolder();
    void mosslatFolder_data();
    void mosslatFolder();
    void zq4Folder_data();
    void zq4Folder();
    void layoutMode_data();
    void layoutMode();
    void chooseProjectModeDialog();
    void mosslatReadingCreatesNoTargetFolder();
};

void TestProjectFolderCheck::initTestCase()
{
    // Has to run before any QSettings object is made, since setPath does not affect objects that
    // already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsDir.path());
    // The files are left empty, so the expected results rest on which file names are present and
    // where, not on their contents.
    touch(mDir.path() + "/Bakery/trvoproject.xml");
    touch(mDir.path() + "/Both/trvoproject.xml");
    touch(mDir.path() + "/Both/project.xml");
    touch(mDir.path() + "/Old site/project.xml");
    // A folder that exists but holds no project file. Together with Nowhere, which is not made
    // here, it separates a bare folder from a missing one.
    QDir().mkpath(mDir.path() + "/Empty");
    touch(mDir.path() + "/Site/web_project.xml");
    touch(mDir.path() + "/Nested/site_1/web_project.xml");
    touch(mDir.path() + "/Deep/web_sites/site_1/web_project.xml");
    // Holds the file at both levels, so the row expecting Twice/ shows that the outer file wins
    // over the one in site_1.
    touch(mDir.path() + "/Twice/web_project.xml");
    touch(mDir.path() + "/Twice/site_1/web_project.xml");
}

// The folder column is relative to mDir and ends in a slash, the form projectFolder() must return
// however the input was written.
void TestProjectFolderCheck::checkFolder_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("clean path") << "Bakery" << true << true << "Bakery/"
                                << "Bakery"
                                << "";
    QTest::newRow("trailing slash") << "Bakery/" << true << true << "Bakery/"
                                    << "Bakery"
                                    << "";
    // The path must be normalised before the name is taken from it: Empty/../Bakery/. has to give
    // the folder Bakery/ and the name Bakery, not a dot.
    QTest::newRow("dot segments") << "Empty/../Bakery/." << true << true << "Bakery/"
                                  << "Bakery"
                                  << "";
    QTest::newRow("both kinds of project file") << "Both" << true << true << "Both/"
                                                << "Both"
                                                << "";
    QTest::newRow("folder without project") << "Empty" << false << true << ""
                                            << ""
                                            << "Can't found trvoproject.xml !";
    // A project.xml alone does not count for this check and gives the same message as an empty
    // folder.
    QTest::newRow("Mosslat project") << "Old site" << false << true << ""
                                     << ""
                                     << "Can't found trvoproject.xml !";
    QTest::newRow("missing folder") << "Nowhere" << false << false << ""
                                    << ""
                                    << "Folder no exists !";
}

void TestProjectFolderCheck::checkFolder()
{
    QFETCH(QString, input);
    QFETCH(bool, valid);
    QFETCH(bool, exists);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, error);
    ProjectFolderCheckStatus status(mDir.path() + "/" + input);
    QCOMPARE(CheckingTrvoProjectManager::checkProjectFolder(status), valid);
    QCOMPARE(status.isValid(), valid);
    QCOMPARE(status.folderExists(), exists);
    // An empty cell must stay an empty string. Prefixing it with mDir would make the test expect
    // the temporary directory itself for a refused folder.
    QCOMPARE(status.projectFolder(), folder.isEmpty() ? QString() : mDir.path() + "/" + folder);
    QCOMPARE(status.projectName(), name);
    QCOMPARE(status.errorMessage(), error);
    QCOMPARE(status.projectKind(), valid ? QStringLiteral("trvo") : QString());
}

void TestProjectFolderCheck::mosslatFolder_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("error");
    QTest::newRow("Mosslat project") << "Old site/" << true << true << "";
    QTest::newRow("both kinds of project file") << "Both" << true << true << "";
    QTest::newRow("project of this program only") << "Bakery" << false << true << "Can't found project.xml !";
    // Here a missing folder shows only through folderExists(), whereas checkProjectFolder also
    // sets a message for it.
    QTest::newRow("missing folder: no message") << "Nowhere" << false << false << "";
}

void TestProjectFolderCheck::mosslatFolder()
{
    QFETCH(QString, input);
    QFETCH(bool, valid);
    QFETCH(bool, exists);
    QFETCH(QString, error);
    ProjectFolderCheckStatus status(mDir.path() + "/" + input);
    QCOMPARE(CheckingTrvoProjectManager::checkMosslatProjectFolder(status), valid);
    QCOMPARE(status.folderExists(), exists);
    QCOMPARE(status.errorMessage(), error);
    // The folder Both passes this check and checkProjectFolder, so the kind follows the check that
    // was called: trvo there, quor here.
    QCOMPARE(status.projectKind(), valid ? QStringLiteral("quor") : QString());
    // QDir drops the trailing slash, so "Old site/" must give the name Old site.
    if (valid)
        QCOMPARE(status.projectName(), QDir(mDir.path() + "/" + input).dirName());
}

// There is no column for validity: a non-empty folder cell means the check must succeed. The first
// three rows cover the places where web_project.xml is accepted.
void TestProjectFolderCheck::zq4Folder_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");
    QTest::newRow("file in the folder") << "Site" << true << "Site/"
                                        << "";
    QTest::newRow("file in site_1") << "Nested/" << true << "Nested/site_1/"
                                    << "";
    QTest::newRow("file in web_sites/site_1") << "Deep" << true << "Deep/web_sites/site_1/"
                                              << "";
    QTest::newRow("the outer file first") << "Twice" << true << "Twice/"
                                          << "";
    QTest::newRow("project of this program") << "Bakery" << true << ""
                                             << "Can't found web_project.xml !";
    QTest::newRow("missing folder: no message") << "Nowhere" << false << ""
                                                << "";
}

void TestProjectFolderCheck::zq4Folder()
{
    QFETCH(QString, input);
    QFETCH(bool, exists);
    QFETCH(QString, folder);
    QFETCH(QString, error);
    const bool valid = !folder.isEmpty();
    ProjectFolderCheckStatus status(mDir.path() + "/" + input);
    QCOMPARE(CheckingTrvoProjectManager::checkZq4ProjectFolder(status), valid);
    QCOMPARE(status.isValid(), valid);
    QCOMPARE(status.folderExists(), exists);
    QCOMPARE(status.projectFolder(), valid ? mDir.path() + "/" + folder : QString());
    // The chosen folder's own name, not the site sub-folder's.
    QCOMPARE(status.projectName(), valid ? QDir(mDir.path() + "/" + input).dirName() : QString());
    QCOMPARE(status.errorMessage(), error);
    QCOMPARE(status.projectKind(), valid ? QStringLiteral("zq4") : QString());
}

// The layout numbers are 0 for classic, 1 for pixel and 2 for grid. Outside developer mode a
// stored 1 or 2 still counts as classic; inside it, 1 gives false, true, false for the three
// questions.
void TestProjectFolderCheck::layoutMode_data()
{
    QTest::addColumn<bool>("developer");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<bool>("classicOrPixel");
    QTest::addColumn<bool>("grid");
    QTest::newRow("grid project outside developer mode is classic") << false << 2 << true << true << false;
    QTest::newRow("pixel project outside developer mode is classic") << false << 1 << true << true << false;
    QTest::newRow("developer mode: classic") << true << 0 << true << true << false;
    QTest::newRow("developer mode: pixel") << true << 1 << false << true << false;
    QTest::newRow("developer mode: grid") << true << 2 << false << false << true;
}

void TestProjectFolderCheck::layoutMode()
{
    QFETCH(bool, developer);
    QFETCH(int, layout);
    QFETCH(bool, classic);
    QFETCH(bool, classicOrPixel);
    QFETCH(bool, grid);
    // The three mode functions take no arguments, so the setting and the open project must both be
    // in place before they are asked.
    setDeveloperMode(developer);
    OpenTestProject open;
    open.data().setProjectTypeLayout(layout);
    QCOMPARE(isProjectClassicMode(), classic);
    QCOMPARE(isProjectClassicOrPixelMode(), classicOrPixel);
    QCOMPARE(isProjectGridMode(), grid);
    // Leaves the setting off for the tests that follow. Each row writes its own value first, so no
    // row depends on this reset.
    setDeveloperMode(false);
}

void TestProjectFolderCheck::chooseProjectModeDialog()
{
    ChooseProjectModeDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(500, 500));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose project page layout"));
    // The dialog starts on 2, so the click order 0, 1, 2 below makes each click change the
    // selection, the last one included.
    QCOMPARE(dialog.selectedTypeLayout(), 2);
    const QList<QPair<QString, int>> buttons = {
        {"radioButton_classic", 0}, {"radioButton_pixel", 1}, {"radioButton_grid", 2}};
    for (const auto &button : buttons) {
        // The lookup goes by object name, so renaming a button in the dialog breaks this test even
        // if the button still works.
        auto *radio = dialog.findChild<QRadioButton *>(button.first);
        QVERIFY(radio);
        radio->click();
        QCOMPARE(dialog.selectedTypeLayout(), button.second);
    }
    for (const char *name : {"label", "line", "label_2", "label_3", "label_4", "buttonBox"})
        QVERIFY2(dialog.findChild<QWidget *>(name), name);
}

void TestProjectFolderCheck::mosslatReadingCreatesNoTargetFolder()
{
    // The list holds the source folder and then the target. initTestCase does not make New/, so
    // finding it afterwards would mean that this call created it.
    launchMosslatMigration(nullptr, {mDir.path() + "/Old site/", mDir.path() + "/New/"});
    QVERIFY(!QFileInfo::exists(mDir.path() + "/New/"));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
EDITOR_TEST_MAIN(TestProjectFolderCheck)
#include "tst_projectfoldercheck.moc"
