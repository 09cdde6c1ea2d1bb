/*
 * Checks which addresses BrowserLauncher passes on and what it returns, without starting a
 * browser. A hook installed through setOpenHook() receives the URL in place of the system, and its
 * return value plays the part of the browser starting or failing.
 */
#include "BrowserLauncher.h"
#include "WidgetTestMain.h"

// What the browser is asked to open: web addresses only.
class TestBrowserLauncher : public QObject
{
    Q_OBJECT

private slots:
    // The hook is static and one of them refers to a local list, so it has to be cleared before
    // the next test.
    void cleanup() { BrowserLauncher::setOpenHook({}); }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://127.0.0.1:8080/fr/index.html?42" << true;
        // QUrl turns the scheme into lower case, so capitals make no difference.
        QTest::newRow("https in capitals") << "HTTPS://www.example.test/" << true;
        QTest::newRow("file") << "file:///site/index.html" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@example.test" << false;
        QTest::newRow("ftp") << "ftp://www.example.test/" << false;
        // The third slash already starts the path, so the host is empty and the address is refused
        // despite its scheme.
        QTest::newRow("no host") << "http:///index.html" << false;
        QTest::newRow("a relative path") << "fr/index.html" << false;
        QTest::newRow("empty") << QString() << false;
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QList<QUrl> urls;
        BrowserLauncher::setOpenHook([&urls](const QUrl &url) {
            urls << url;
            return true;
        });
        BrowserLauncher launcher;
        QCOMPARE(launcher.launchBrowser(address), opened);
        // A refused address must not reach the hook at all; a false result alone would not show
        // that.
        QCOMPARE(urls.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(urls.first(), QUrl(address));
    }

    void aBrowserThatDoesNotStartIsAFailure()
    {
        // The address is acceptable, so the false result can only come from the hook.
        BrowserLauncher::setOpenHook([](const QUrl &) { return false; });
        QVERIFY(!BrowserLauncher().launchBrowser(QStringLiteral("https://www.example.test/")));
    }
};

WIDGET_TEST_MAIN(TestBrowserLauncher)
#include "tst_browserlauncher.moc"
