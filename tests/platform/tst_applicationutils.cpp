/*
 * Checks where the program looks for its data folder, which listed files it reports as missing,
 * and a few user folder, developer mode and pixel ratio queries. Most tests steer the lookup
 * through the environment variable TRVO_DATA_DIR, state shared by the whole process, so init()
 * saves it and cleanup() puts it back. The value found at the start also serves as the expected
 * path of the data staged by the build, so the test has to be started with the variable set to
 * that folder.
 */
#include "ApplicationUtils.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

class TestApplicationUtils : public QObject
{
    Q_OBJECT

    QByteArray mFormerDataDir;

private slots:
    // Kept as raw bytes, the form in which qputenv() takes it back.
    void init() { mFormerDataDir = qgetenv("TRVO_DATA_DIR"); }
    void cleanup() { qputenv("TRVO_DATA_DIR", mFormerDataDir); }

    void environmentOverrideComesFirst()
    {
        QTemporaryDir dir;
        qputenv("TRVO_DATA_DIR", dir.path().toLocal8Bit());
        // The override is given without a final slash and comes back with one, so callers can
        // append file names directly.
        QCOMPARE(ApplicationUtils::pathDatas(), dir.path() + QStringLiteral("/"));
        QCOMPARE(ApplicationUtils::pathLanguages(), dir.path() + QStringLiteral("/languages/"));
    }

    void missingOverrideFallsThrough()
    {
        QTemporaryDir dir;
        // filePath() only composes the name; nothing is created, so the override points at a
        // folder that does not exist.
        const QString missing = dir.filePath(QStringLiteral("missing"));
        qputenv("TRVO_DATA_DIR", missing.toLocal8Bit());
        const QString found = ApplicationUtils::pathDatas();
        // Which folder is found instead depends on the machine, so only the rejection of the
        // override and the final slash are checked.
        QVERIFY(found != missing + QStringLiteral("/"));
        QVERIFY(found.endsWith(QLatin1Char('/')));
    }

    // This executable lies in the build's folder, as the program run from
    // the build does: after the environment and its own folder comes the
    // data folder the build staged, then those of an installation.
    void candidatesInOrder()
    {
        // cleanPath() drops a trailing slash if there is one, so adding one gives exactly one at
        // the end.
        const QString staged = QDir::cleanPath(QString::fromLocal8Bit(mFormerDataDir)) + QStringLiteral("/");
        // The doubled slash shows that candidates are cleaned: "/override//data/" becomes
        // "/override/data/". The test does not create that folder, as a candidate is listed
        // whether or not it exists.
        qputenv("TRVO_DATA_DIR", "/override//data/");
        const QStringList candidates = ApplicationUtils::dataFolderCandidates();
        QCOMPARE(candidates.size(), 5);
        QCOMPARE(candidates.at(0), QStringLiteral("/override/data/"));
        QCOMPARE(candidates.at(1), QCoreApplication::applicationDirPath() + QStringLiteral("/data/"));
        QCOMPARE(candidates.at(2), staged);
        // cleanPath() also resolves the "..": a program in /opt/x/bin gets /opt/x/share/trvo/.
        QCOMPARE(candidates.at(3),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/trvo")) +
                     QStringLiteral("/"));
        QVERIFY(candidates.at(4).endsWith(QStringLiteral("/share/trvo/")));
        qunsetenv("TRVO_DATA_DIR");
        // Without the variable its entry disappears instead of staying empty, and the other four
        // keep their order.
        QCOMPARE(ApplicationUtils::dataFolderCandidates(), candidates.mid(1));
    }

    // Started from the build's folder without TRVO_DATA_DIR, a program
    // finds the data the build staged, complete: the catalogues, the site
    // libraries and PHPMailer.
    void withoutTheEnvironmentTheBuildFindsItsStagedData()
    {
        qunsetenv("TRVO_DATA_DIR");
        const QString data = ApplicationUtils::pathDatas();
        QCOMPARE(data, QDir::cleanPath(QString::fromLocal8Bit(mFormerDataDir)) + QStringLiteral("/"));
        QCOMPARE(ApplicationUtils::missingDataFiles(), QStringList());
        // An empty list of missing files only says that everything listed is there. Naming some
        // files outright also catches a list that lacks them.
        for (const char *file :
             {"languages/app_en.qm", "languages/web_message_fr.qm",
              "www/trvo_res/libs/blueimp/js/blueimp-gallery.js", "www/trvo_res/libs/animate/animate.min.css",
              "www/trvo_res/standard/js/cookieconsent.js", "www/trvo_res/libs/phpmailer/src/PHPMailer.php"})
            QVERIFY2(QFileInfo::exists(data + QLatin1String(file)), file);
    }

    void missingDataFiles_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("missing");
        // The order matters, since missing files are expected in the order of this list.
        const QStringList listed{"languages/app_en.qm", "www/trvo_res/libs/a.js",
                                 "www/trvo_res/standard/b.css"};
        QTest::newRow("every listed file there: none") << listed << listed << QString() << QStringList();
        QTest::newRow("a catalogue and a library gone: both, as listed")
            << listed << QStringList{"www/trvo_res/standard/b.css"} << QString()
            << QStringList{"languages/app_en.qm", "www/trvo_res/libs/a.js"};
        // No file is present, so all three are missing, but only the one below the given folder is
        // reported.
        QTest::newRow("a folder: only its files")
            << listed << QStringList() << "www/trvo_res/libs/" << QStringList{"www/trvo_res/libs/a.js"};
        // All three files exist here, yet without the list nothing can be checked, so the list's
        // own name is the answer.
        QTest::newRow("no list: the list itself")
            << QStringList() << listed << QString() << QStringList{ApplicationUtils::dataManifestName()};
    }

    void missingDataFiles()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, present);
        QFETCH(QString, folder);
        QFETCH(QStringList, missing);
        QTemporaryDir dir;
        for (const QString &file : present) {
            // Opening a file for writing does not create its folders, so they are made first. The
            // files stay empty, as only their existence counts.
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(file)).path()));
            QFile written(dir.filePath(file));
            QVERIFY(written.open(QIODevice::WriteOnly));
        }
        // An empty list writes no manifest at all, which is what the "no list" row needs.
        if (!listed.isEmpty()) {
            // The file closes at the end of this block, which flushes it before missingDataFiles()
            // reads it.
            QFile manifest(dir.filePath(ApplicationUtils::dataManifestName()));
            QVERIFY(manifest.open(QIODevice::WriteOnly));
            manifest.write(listed.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        qputenv("TRVO_DATA_DIR", dir.path().toLocal8Bit());
        QCOMPARE(ApplicationUtils::missingDataFiles(folder), missing);
    }

    void userFoldersEndWithASlash()
    {
        for (const QString &path : {ApplicationUtils::pathImages(), ApplicationUtils::pathDocuments(),
                                    ApplicationUtils::pathUserDatas()}) {
            QVERIFY2(!path.isEmpty() && path.endsWith(QLatin1Char('/')), qPrintable(path));
        }
    }

    void developerModeOnlyWhenSet()
    {
        QTemporaryDir dir;
        // Points the user settings at an empty folder, so the key is absent at first and a
        // developer's own settings have no influence. It has to come before the first QSettings
        // object.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QVERIFY(!ApplicationUtils::detectIsTamlo());
        QVERIFY(!ApplicationUtils::detectDeveloperMode());
        QSettings().setValue(QStringLiteral("developer_mode"), true);
        QVERIFY(ApplicationUtils::detectIsTamlo());
        QVERIFY(ApplicationUtils::detectDeveloperMode());
        // The redirected path stays in force for the process, so the key is removed to leave later
        // tests without developer mode.
        QSettings().remove(QStringLiteral("developer_mode"));
    }

    void devicePixelRatio()
    {
        QWidget widget;
        QCOMPARE(ApplicationUtils::devicePixelRatio(&widget), widget.devicePixelRatioF());
        // Without a widget the application's own ratio is used.
        QCOMPARE(ApplicationUtils::devicePixelRatio(), qApp->devicePixelRatio());
    }
};

PLATFORM_TEST_MAIN(TestApplicationUtils)

#include "tst_applicationutils.moc"
