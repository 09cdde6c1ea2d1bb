/*
 * Checks the reported main address of the machine against Qt's own list of interface addresses,
 * and the form of e-mail addresses against tables of accepted and rejected texts. A single address
 * goes through a function returning bool, while a list goes through a regular expression that the
 * test matches itself. Only the form counts, so the hosts in the tables need not exist.
 */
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
        // A text that does not parse gives a null address, whose protocol is not IPv4, so the next
        // check covers an empty text too.
        const QHostAddress address(text);
        QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
        if (text != QStringLiteral("127.0.0.1")) {
            QVERIFY(!address.isLoopback());
            QVERIFY(QNetworkInterface::allAddresses().contains(address));
        }
    }

    void emailAddressForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a plain address") << "a@b.example" << true;
        QTest::newRow("a host without dot") << "contact@localhost" << true;
        QTest::newRow("the local part's punctuation") << "a.b!#$%&'*+/=?^_`{|}~-@x.fr" << true;
        QTest::newRow("an inner hyphen of a label") << "a@my-host.example" << true;
        // DNS limits a label to 63 characters, so this row and the next stand on either side of
        // the limit.
        QTest::newRow("a label of 63 characters") << "a@" + QString(63, QLatin1Char('x')) << true;
        QTest::newRow("a label of 64 characters") << "a@" + QString(64, QLatin1Char('x')) << false;
        QTest::newRow("no host") << "a@" << false;
        QTest::newRow("no local part") << "@b.example" << false;
        QTest::newRow("two at signs") << "a@b@c" << false;
        QTest::newRow("a label starting with a hyphen") << "a@-b.example" << false;
        QTest::newRow("an empty label") << "a@b..example" << false;
        QTest::newRow("a blank inside") << "a b@c.example" << false;
        QTest::newRow("a blank around") << " a@b.example" << false;
        // In a regular expression "$" also matches before a final line break, so a pattern that
        // ends with it would let this text pass.
        QTest::newRow("a final line break") << "a@b.example\n" << false;
        QTest::newRow("an accented host") << "a@é.example" << false;
        QTest::newRow("empty") << "" << false;
    }

    void emailAddressForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NetUtils::checkEmailAdress(text), valid);
    }

    void emailAddressListForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one address") << "a@b.test" << true;
        QTest::newRow("two addresses") << "a@x.test;b@x.test" << true;
        // Blanks are allowed here although the single form refuses them.
        QTest::newRow("blanks around the addresses") << " a@x.test ; b@x.test " << true;
        QTest::newRow("a bad second address") << "a@b.test;bad" << false;
        QTest::newRow("a bad first address") << "bad;a@b.test" << false;
        QTest::newRow("an empty entry") << "a@b.test;;b@x.test" << false;
        QTest::newRow("a final separator") << "a@b.test;" << false;
        QTest::newRow("a comma separator") << "a@b.test,b@x.test" << false;
        QTest::newRow("a final line break") << "a@b.test\n" << false;
        QTest::newRow("a line break between addresses") << "a@b.test;\nb@x.test" << false;
        QTest::newRow("empty") << "" << false;
    }

    void emailAddressListForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NetUtils::emailAddressMultiRx().match(text).hasMatch(), valid);
    }
};

PLATFORM_TEST_MAIN(TestNetUtils)

#include "tst_netutils.moc"
