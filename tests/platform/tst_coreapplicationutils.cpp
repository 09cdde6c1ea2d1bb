/*
 * Checks how a version text becomes one comparable number, and how the identity of the application
 * is stored and handed on to Qt. The identity is static state: the setters come first, then
 * initStartupVars(), and only afterwards are the getters and QCoreApplication read. Nothing here
 * resets that state between tests, so what one slot sets is still there in the next.
 */
#include "CoreApplicationUtils.h"
#include "TestMain.h"

#include <QTemporaryDir>

class TestCoreApplicationUtils : public QObject
{
    Q_OBJECT

private slots:
    void versionToNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("number");
        // Each of the four parts weighs a thousand times the next: 1 * 10^9 + 4 * 10^6 + 52 * 10^3
        // + 0 = 1004052000. Absent parts count as 0.
        QTest::newRow("three parts") << "1.4.52" << qint64(1004052000);
        QTest::newRow("two parts") << "1.4" << qint64(1004000000);
        QTest::newRow("four parts") << "2.0.0.7" << qint64(2000000007);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("five parts") << "1.2.3.4.5" << qint64(-1);
        // A part of 1000 would spill into its neighbour: 1.1000 would give 2000000000, the number
        // of version 2. It is refused with -1 instead.
        QTest::newRow("part above 999") << "1.1000" << qint64(-1);
        QTest::newRow("suffix") << "1.4.52-beta" << qint64(-1);
        QTest::newRow("text") << "abc" << qint64(-1);
        QTest::newRow("non-ASCII digits") << "١.٢" << qint64(-1);
        QTest::newRow("empty part") << "1..2" << qint64(-1);
    }

    void versionToNumber()
    {
        QFETCH(QString, version);
        QFETCH(qint64, number);
        QCOMPARE(CoreApplicationUtils::versionToNumber(version), number);
    }

    void versionsCompareByNumber_data()
    {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        // As text "1.4.9" sorts after "1.4.52"; as numbers 1004009000 is below 1004052000.
        QTest::newRow("patch") << "1.4.9"
                               << "1.4.52";
        QTest::newRow("minor beats patch") << "1.4.999"
                                           << "1.5";
        // The tightest case: 1999999999 against 2000000000.
        QTest::newRow("major beats the rest") << "1.999.999.999"
                                              << "2";
    }

    void versionsCompareByNumber()
    {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        QVERIFY(CoreApplicationUtils::versionToNumber(older) < CoreApplicationUtils::versionToNumber(newer));
    }

    void identityReachesQt()
    {
        CoreApplicationUtils::setApplicationCode(3);
        CoreApplicationUtils::setApplicationCompanyName(QStringLiteral("Kalvenor"));
        CoreApplicationUtils::setApplicationName(QStringLiteral("Trevandi Studio"));
        CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.4.52"));
        CoreApplicationUtils::setApplicationRevision(QStringLiteral("521abe3#af926f02"));
        CoreApplicationUtils::initStartupVars();
        QCOMPARE(CoreApplicationUtils::applicationCode(), 3);
        QCOMPARE(CoreApplicationUtils::applicationRevision(), QStringLiteral("521abe3#af926f02"));
        // The short name is the application name without its blank.
        QCOMPARE(CoreApplicationUtils::applicationShortName(), QStringLiteral("TrevandiStudio"));
        QCOMPARE(CoreApplicationUtils::applicationVersionNumber(), qint64(1004052000));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Kalvenor"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Trevandi Studio"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.4.52"));
    }

    void iconApplication()
    {
        // Holds only while no icon path has been set, so this check has to precede
        // setIconApplicationPath().
        QVERIFY(CoreApplicationUtils::iconApplication().isNull());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.png"));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        CoreApplicationUtils::setIconApplicationPath(path);
        QCOMPARE(CoreApplicationUtils::iconApplication().size(), QSize(16, 16));
    }
};

PLATFORM_TEST_MAIN(TestCoreApplicationUtils)

#include "tst_coreapplicationutils.moc"
