/*
 * Checks which test flags a configuration selects between two bounds, how its custom messages
 * behave, and that the wallet dialog keeps its own copy of the default configuration.
 */
#include "ConnexionWalletDialog.h"
#include "ServerTesterConfig.h"
#include "TestMain.h"

class TestServerTesterConfig : public QObject
{
    Q_OBJECT

private slots:
    void testsInOrder_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("tests");
        // Flags are powers of two, and both bounds count: doubling from 2 gives 2, 4 and 8.
        QTest::newRow("from 2 up to 8") << 2 << 8 << QList<int>{2, 4, 8};
        QTest::newRow("one test") << 4 << 4 << QList<int>{4};
        // 1 << 30 is the highest power of two a 32-bit int holds. Doubling it to look for the next
        // flag would overflow.
        QTest::newRow("highest flag does not overflow")
            << (1 << 29) << (1 << 30) << QList<int>{1 << 29, 1 << 30};
        QTest::newRow("reversed flags") << 8 << 2 << QList<int>{};
        // 3 has two bits set, so it is not a single flag and the list stays empty.
        QTest::newRow("not a flag") << 3 << 8 << QList<int>{};
        QTest::newRow("no flag") << 0 << 8 << QList<int>{};
    }
    void testsInOrder()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, tests);
        QCOMPARE(ServerTesterConfig::testInOrderUpTo(first, last).tests(), tests);
    }

    void customMessagesAndDefault()
    {
        ServerTesterConfig config = ServerTesterConfig::testInOrderUpTo(2, 8);
        config.setMinPhpVersion(QStringLiteral("7.0.0"));
        config.addCustomErrorMessage(2, QStringLiteral("unauthorized"));
        config.addCustomErrorMessage(2, QStringLiteral("401"));
        QCOMPARE(config.customErrorMessage(2), QStringLiteral("401"));
        QCOMPARE(config.customErrorMessage(10), QString());

        ConnexionWalletDialog::setDefaultServerTesterConfig(config);
        // Changed after being handed over: the stored configuration must not see it.
        config.addCustomErrorMessage(10, QStringLiteral("php upload"));
        const ServerTesterConfig stored = ConnexionWalletDialog::defaultServerTesterConfig();
        QCOMPARE(stored.tests(), QList<int>({2, 4, 8}));
        QCOMPARE(stored.minPhpVersion(), QStringLiteral("7.0.0"));
        QCOMPARE(stored.customErrorMessage(10), QString());
    }
};

PLATFORM_TEST_MAIN(TestServerTesterConfig)
#include "tst_servertesterconfig.moc"
