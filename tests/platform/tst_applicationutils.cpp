#include "ApplicationUtils.h"
#include "TestMain.h"

#include <QSettings>
#include <QTemporaryDir>

class TestApplicationUtils : public QObject
{
    Q_OBJECT

    QByteArray mFormerDataDir;

private slots:
    void init() { mFormerDataDir = qgetenv("TRVO_DATA_DIR"); }
    void cleanup() { qputenv("TRVO_DATA_DIR", mFormerDataDir); }

    void environmentOverrideComesFirst()
    {
        QTemporaryDir dir;
        qputenv("TRVO_DATA_DIR", dir.path().toLocal8Bit());
        QCOMPARE(ApplicationUtils::pathDatas(), dir.path() + QStringLiteral("/"));
        QCOMPARE(ApplicationUtils::pathLanguages(), dir.path() + QStringLiteral("/languages/"));
    }

    void missingOverrideFallsThrough()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing"));
        qputenv("TRVO_DATA_DIR", missing.toLocal8Bit());
        const QString found = ApplicationUtils::pathDatas();
        QVERIFY(found != missing + QStringLiteral("/"));
        QVERIFY(found.endsWith(QLatin1Char('/')));
    }

    void candidatesInOrder()
    {
        qputenv("TRVO_DATA_DIR", "/override//data/");
        const QStringList candidates = ApplicationUtils::dataFolderCandidates();
        QCOMPARE(candidates.size(), 4);
        QCOMPARE(candidates.at(0), QStringLiteral("/override/data/"));
        QCOMPARE(candidates.at(1), QCoreApplication::applicationDirPath() + QStringLiteral("/data/"));
        QVERIFY(candidates.at(2).endsWith(QStringLiteral("/data/")));
        QVERIFY(candidates.at(3).endsWith(QStringLiteral("/share/trvo/")));
        qunsetenv("TRVO_DATA_DIR");
        QCOMPARE(ApplicationUtils::dataFolderCandidates(), candidates.mid(1));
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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QVERIFY(!ApplicationUtils::detectIsTamlo());
        QVERIFY(!ApplicationUtils::detectDeveloperMode());
        QSettings().setValue(QStringLiteral("developer_mode"), true);
        QVERIFY(ApplicationUtils::detectIsTamlo());
        QVERIFY(ApplicationUtils::detectDeveloperMode());
        QSettings().remove(QStringLiteral("developer_mode"));
    }

    void devicePixelRatio()
    {
        QWidget widget;
        QCOMPARE(ApplicationUtils::devicePixelRatio(&widget), widget.devicePixelRatioF());
        QCOMPARE(ApplicationUtils::devicePixelRatio(), qApp->devicePixelRatio());
    }
};

PLATFORM_TEST_MAIN(TestApplicationUtils)

#include "tst_applicationutils.moc"
