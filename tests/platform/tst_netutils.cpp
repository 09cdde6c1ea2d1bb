#include "NetUtils.h"
#include "TestMain.h"

#include <QHostAddress>
#include <QNetworkInterface>

class TestNetUtils : public QObject
{
    Q_OBJECT

private slots:
    void mainIpAddressIsAnAddressOfThisMachine()
    {
        const QString text = NetUtils::mainIpAddress();
        const QHostAddress address(text);
        QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
        if (text != QStringLiteral("127.0.0.1")) {
            QVERIFY(!address.isLoopback());
            QVERIFY(QNetworkInterface::allAddresses().contains(address));
        }
    }
};

PLATFORM_TEST_MAIN(TestNetUtils)

#include "tst_netutils.moc"
