/*
 * Checks that the user's settings survive being saved and loaded, that a damaged file is set
 * aside, that a failed write is reported, and that the list of recent projects keeps its order and
 * limit. The settings folder is static state of UserApplicationSettings: init() points it at a
 * fresh temporary folder before each test and cleanup() puts the former one back, so the user's
 * own file is not touched. DerivedSettings stands for an application class that adds keys of its
 * own by overriding sync().
 */
#include "DialogGeometryStore.h"
#include "LogCapture.h"
#include "SContext.h"
#include "TestMain.h"
#include "UserApplicationSettings.h"

#include <QMainWindow>
#include <QTemporaryDir>

// The application's own settings, as a later class derives them: defaults
// set in the constructor, then load().
class DerivedSettings : public UserApplicationSettings
{
    S_OBJECT(DerivedSettings)

public:
    // The call belongs in this constructor: during the base constructor a virtual call would not
    // reach the sync() below. The default member values are set by now, so loading replaces them
    // and a missing key leaves them in place.
    DerivedSettings() { load(); }
    // The same function serves loading and saving, so a key is named once for both directions. The
    // base class goes first so that its own keys are handled too; renaming a key would lose the
    // value stored under the old name.
    void sync() override
    {
        UserApplicationSettings::sync();
        SContext &c = context();
        c.sync(QStringLiteral("open_projects_dialog"), openProjectsDialog);
        c.sync(QStringLiteral("export_last_folder"), exportLastFolder);
    }
    static DerivedSettings *install()
    {
        // The caller owns the new object and deletes it. The pointer is simply replaced, so no
        // other settings object should be installed at this point.
        mSettings = new DerivedSettings;
        return static_cast<DerivedSettings *>(mSettings);
    }

    bool openProjectsDialog = true;
    QString exportLastFolder;
};

using ListOperation = std::function<void(UserApplicationSettings &)>;
Q_DECLARE_METATYPE(ListOperation)

class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void roundTrip();
    void derivedKeysAndDefaults();
    void installedObjectIsTheProcessWideOne();
    void noStoredGeometryMeansMaximise();
    void brokenFileIsKeptAsBackup_data();
    void brokenFileIsKeptAsBackup();
    void writeFailureIsReported();
    void recentProjects_data();
    void recentProjects();

private:
    // Destroying the QTemporaryDir removes the folder and its content, so no test sees the files
    // of another.
    std::unique_ptr<QTemporaryDir> mDir;
    QString mFormerFolder;
};

void TestUserSettings::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mFormerFolder = UserApplicationSettings::settingsFolder();
    // The config subfolder is not created here, so saving has to work without the test preparing
    // it.
    UserApplicationSettings::setSettingsFolder(mDir->filePath(QStringLiteral("config")));
}

void TestUserSettings::cleanup()
{
    // The static path is restored first, so that it does not point into a folder that is about to
    // be deleted.
    UserApplicationSettings::setSettingsFolder(mFormerFolder);
    mDir.reset();
}

void TestUserSettings::roundTrip()
{
    const QString path = UserApplicationSettings::settingsFilePath();
    QVERIFY(path.startsWith(mDir->path()));
    QByteArray windowGeometry;
    {
        // The first object is gone before the second one loads, so the values compared below come
        // from the file.
        UserApplicationSettings settings;
        QVERIFY(settings.load()); // nothing stored yet
        settings.openProject(mDir->filePath("b"));
        settings.openProject(mDir->filePath("a"));
        settings.setWorkingFolder(QStringLiteral("/home/u/Sites/"));
        settings.setInterfaceLanguage(QStringLiteral("pt_BR"));
        // The length is explicit because the data ends in a zero byte, which the constructor would
        // otherwise take as the end of the string. The value also checks that binary data survives
        // storage.
        settings.setDialogGeometry(QStringLiteral("NewProjectDialog"), QByteArray("\x01\x02\x00", 3));
        QMainWindow window;
        window.setGeometry(30, 40, 640, 480);
        // False because no geometry is stored yet. This is also the one call that hands the window
        // to the settings before saveSettings() writes its geometry.
        QVERIFY(!settings.restoreWindow(&window));
        windowGeometry = window.saveGeometry();
        QString error;
        QVERIFY2(settings.saveSettings(&error), qPrintable(error));
    }
    QVERIFY(QFileInfo::exists(path));
    UserApplicationSettings settings;
    QVERIFY(settings.load());
    // The project opened last comes first, and each path gains a closing slash.
    QCOMPARE(settings.listOpenedProjects(),
             QStringList({mDir->filePath("a") + "/", mDir->filePath("b") + "/"}));
    QCOMPARE(settings.lastOpenedProject(), mDir->filePath("a") + "/");
    QCOMPARE(settings.workingFolder(), QStringLiteral("/home/u/Sites/"));
    QCOMPARE(settings.interfaceLanguage(), QStringLiteral("pt_BR"));
    QCOMPARE(settings.dialogGeometry(QStringLiteral("NewProjectDialog")), QByteArray("\x01\x02\x00", 3));
    QMainWindow window;
    QVERIFY(settings.restoreWindow(&window));
    QCOMPARE(window.saveGeometry(), windowGeometry);
}

void TestUserSettings::derivedKeysAndDefaults()
{
    {
        DerivedSettings settings;
        QVERIFY(settings.openProjectsDialog);
        settings.exportLastFolder = QStringLiteral("/tmp/x/");
        settings.openProject(QStringLiteral("/p/site"));
        QVERIFY(settings.saveSettings());
    }
    DerivedSettings settings;
    QCOMPARE(settings.exportLastFolder, QStringLiteral("/tmp/x/"));
    // This key was saved without being changed, so its default of true must come back from the
    // file.
    QVERIFY(settings.openProjectsDialog);
    QCOMPARE(settings.lastOpenedProject(), QStringLiteral("/p/site/"));
}

void TestUserSettings::installedObjectIsTheProcessWideOne()
{
    // Checks that no earlier test has left an object installed.
    QVERIFY(!UserApplicationSettings::settings());
    DerivedSettings *settings = DerivedSettings::install();
    QCOMPARE(UserApplicationSettings::settings(), settings);
    QCOMPARE(DialogGeometryStore::current(), settings);
    // Deleting the object must also clear the process-wide pointers, or later callers would reach
    // freed memory.
    delete settings;
    QVERIFY(!UserApplicationSettings::settings());
    QVERIFY(!DialogGeometryStore::current());
}

void TestUserSettings::noStoredGeometryMeansMaximise()
{
    UserApplicationSettings settings;
    QMainWindow window;
    QVERIFY(!settings.restoreWindow(&window));
}

void TestUserSettings::brokenFileIsKeptAsBackup_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated XML") << QByteArray(
        "<?xml version=\"1.0\"?><UserApplicationSettings><opened_proj");
    // The length is explicit because the first byte is zero: without it the array would be empty,
    // as in the next row.
    QTest::newRow("not XML") << QByteArray("\x00\xff garbage", 10);
    // An empty file counts as broken, whereas a file that does not exist is a normal first start
    // for load().
    QTest::newRow("empty file") << QByteArray();
}

void TestUserSettings::brokenFileIsKeptAsBackup()
{
    QFETCH(QByteArray, content);
    const QString path = UserApplicationSettings::settingsFilePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The settings file and the first backup name are both taken, so the new backup must go to
    // .broken-2 and leave the older one in place.
    for (const QString &p : {path, path + ".broken"}) {
        QFile file(p);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The capture has to exist before the settings object, whose constructor already loads the
    // file and logs the failure.
    LogCapture log;
    DerivedSettings settings;
    QVERIFY(settings.openProjectsDialog);
    QVERIFY(settings.listOpenedProjects().isEmpty());
    QCOMPARE(log.count(LogRecord::Failure, QStringLiteral("kept as ") + path + ".broken-2"), 1);
    QFile backup(path + ".broken-2");
    QVERIFY(backup.open(QIODevice::ReadOnly));
    // The backup must match the broken file byte for byte, so that nothing in it is lost.
    QCOMPARE(backup.readAll(), content);
    // The next save writes a fresh file and leaves the backups alone.
    settings.openProject(QStringLiteral("/p/new"));
    QVERIFY(settings.saveSettings());
    DerivedSettings reread;
    QCOMPARE(reread.lastOpenedProject(), QStringLiteral("/p/new/"));
    QVERIFY(QFileInfo::exists(path + ".broken"));
    QVERIFY(QFileInfo::exists(path + ".broken-2"));
}

void TestUserSettings::writeFailureIsReported()
{
    // The settings folder is taken by a file: nothing can be written there.
    const QString blocker = mDir->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder cannot be created below a regular file. Unlike removed write permission, this also
    // stops a user with full rights.
    UserApplicationSettings::setSettingsFolder(blocker + "/config");
    UserApplicationSettings settings;
    LogCapture log;
    QString error;
    QVERIFY(!settings.saveSettings(&error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(log.count(LogRecord::Failure), 1);
}

void TestUserSettings::recentProjects_data()
{
    QTest::addColumn<ListOperation>("operation");
    QTest::addColumn<QStringList>("expected");
    auto open = [](const QStringList &folders) {
        // The list is captured by value because the operation runs later, in recentProjects(),
        // when the arguments given here no longer exist.
        return [folders](UserApplicationSettings &s) {
            for (const QString &f : folders)
                s.openProject(f);
        };
    };
    QTest::newRow("opened projects come first")
        << ListOperation(open({"/p/a/", "/p/b/"})) << QStringList{"/p/b/", "/p/a/"};
    QTest::newRow("reopening moves to the front, once")
        << ListOperation(open({"/p/a/", "/p/b/", "/p/a/"})) << QStringList{"/p/a/", "/p/b/"};
    // The second path cleans to /p/a and gains a slash, so it is recognised as the entry already
    // there.
    QTest::newRow("paths are cleaned and end with a slash")
        << ListOperation(open({"/p/a", "/p//b/../a/"})) << QStringList{"/p/a/"};
    QTest::newRow("an empty path is ignored") << ListOperation(open({"/p/a/", ""})) << QStringList{"/p/a/"};
    QTest::newRow("rename keeps the place") << ListOperation([](UserApplicationSettings &s) {
        s.openProject("/p/a/");
        s.openProject("/p/b/");
        s.renameProject("/p/a/", "/p/c");
    }) << QStringList{"/p/b/", "/p/c/"};
    // The list is a, b before the rename. Renaming a in place would leave b twice, so one of them
    // has to go.
    QTest::newRow("rename onto a listed project leaves one entry")
        << ListOperation([](UserApplicationSettings &s) {
               s.openProject("/p/b/");
               s.openProject("/p/a/");
               s.renameProject("/p/a/", "/p/b/");
           })
        << QStringList{"/p/b/"};
    QTest::newRow("rename of an unknown project changes nothing")
        << ListOperation([](UserApplicationSettings &s) {
               s.openProject("/p/a/");
               s.renameProject("/p/x/", "/p/y/");
           })
        << QStringList{"/p/a/"};
    // The path is given without its closing slash, so it must be cleaned before it is looked up.
    QTest::newRow("remove") << ListOperation([](UserApplicationSettings &s) {
        s.openProject("/p/a/");
        s.openProject("/p/b/");
        s.removeFromOpenedProjects("/p/b");
    }) << QStringList{"/p/a/"};
    QStringList newest;
    // The expected list follows the constant instead of a fixed size. Projects 0 to 24 are opened,
    // 25 in all, so the row shows entries being dropped only while the limit is below 25; with a
    // limit of 10, it would expect 24 down to 15.
    for (int i = 24; i > 24 - UserApplicationSettings::MAX_OPENED_PROJECTS; --i)
        newest << QStringLiteral("/p/%1/").arg(i);
    QTest::newRow("the oldest projects leave a full list") << ListOperation([](UserApplicationSettings &s) {
        for (int i = 0; i <= 24; ++i)
            s.openProject(QStringLiteral("/p/%1").arg(i));
    }) << newest;
}

void TestUserSettings::recentProjects()
{
    QFETCH(ListOperation, operation);
    QFETCH(QStringList, expected);
    UserApplicationSettings settings;
    operation(settings);
    QCOMPARE(settings.listOpenedProjects(), expected);
    // value(0) gives an empty string for an empty list, where first() would assert.
    QCOMPARE(settings.lastOpenedProject(), expected.value(0));
}

PLATFORM_TEST_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
