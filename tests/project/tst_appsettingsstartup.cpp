#include "AppTestMain.h"
#include "CoreApplicationUtils.h"
#include "Project/AppSettings.h"
#include "Registry/StartupRoutines.h"

#include <QDir>

namespace {

// The user's home folder of this run, set before the application object exists.
QTemporaryDir &homeFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

// The start-up routines run while the application object is built: the
// identity first, then the settings object, which thus reads the settings
// file of this application's own folder.
class TestAppSettingsStartup : public QObject
{
    Q_OBJECT

private slots:
    void settingsCreatedWithTheApplicationFromItsOwnFolder()
    {
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Test Maker"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Startup Check"));
        auto *settings = dynamic_cast<AppSettings *>(UserApplicationSettings::settings());
        QVERIFY(settings);
        QCOMPARE(AppSettings::instance(), settings);
        QVERIFY(UserApplicationSettings::settingsFilePath().startsWith(homeFolder().path()));
        // Read from the file written before start-up: found only when the
        // identity was known before the settings looked for their file.
        QVERIFY(!settings->openProjectsDialog());
    }
};

int main(int argc, char *argv[])
{
    prepareTestEnvironment();
    qputenv("HOME", homeFolder().path().toUtf8());
    UserApplicationSettings::setSettingsFolder(QString());
    CoreApplicationUtils::setApplicationCompanyName("Test Maker");
    CoreApplicationUtils::setApplicationName("Startup Check");
    const QString folder = homeFolder().path() + "/.qttest/config/Test Maker/Startup Check/";
    QDir().mkpath(folder);
    QFile stored(folder + "user_settings.xml");
    if (!stored.open(QIODevice::WriteOnly) ||
        stored.write("<AppSettings><open_projects_dialog>0</open_projects_dialog></AppSettings>\n") <= 0)
        return 1;
    stored.close();

    registerStartupRoutines();
    QApplication app(argc, argv);
    TestAppSettingsStartup tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appsettingsstartup.moc"
