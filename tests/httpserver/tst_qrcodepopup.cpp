/*
 * Drives the mobile-test popup and its QR widget offscreen, then decodes the drawn code and
 * compares it with the text it should hold. The popup tests start from a local server, or from
 * none, and check the preview part's label, code and network box; the others work on the QR widget
 * alone or on its string quoting. A change that draws a code runs inside redrawAndWait, and
 * decoding comes after it, so that the new drawing is the one read.
 */
#include "EditorTestMain.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/PopupPanelQrCode.h"
#include "HttpServer/QrCodeDisplayWidget.h"
#include "HttpServer/TrvoUrlDisplayWidget.h"
#include "NetUtils.h"
#include "PreviewPorts.h"
#include "QrDecoding.h"
#include "SceneFixture.h"

#include <QCheckBox>
#include <QLabel>

// The mobile-test popup: the QR codes drawn offscreen, read back by zbarimg.
class TestQrCodePopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void thePreviewCodeHoldsTheNetworkAddressOnceTheNetworkIsOpened();
    void withoutServerThereIsNoCode();
    void theInternetPartIsShownOnlyForAServerPublication_data();
    void theInternetPartIsShownOnlyForAServerPublication();
    void aResizeDrawsTheCodeAgainAtTheNewSize();
    void theTextReachesTheCodeUnchanged_data();
    void theTextReachesTheCodeUnchanged();
    void theScriptGetsAJsonString();
};

void TestQrCodePopup::thePreviewCodeHoldsTheNetworkAddressOnceTheNetworkIsOpened()
{
    // Both ports must be free at the start: the test occupies 8080 itself and expects the server
    // on 8081.
    if (!isPortFree(8080) || !isPortFree(8081))
        QSKIP("port 8080 or 8081 is taken by another program");
    SceneFixture fixture;
    fixture.show(fixture.page);
    QTemporaryDir site;
    TakenPorts taken;
    // With 8080 occupied the server has to move on to 8081, so the address checked below must
    // carry the port really in use.
    QVERIFY(taken.take(8080, 1));
    MiniHttpServer server;
    QVERIFY(server.startServer(site.path()));
    QCOMPARE(server.port(), 8081);

    // The popup gets a plain pointer to the server, which is declared first and so outlives it.
    PopupPanelQrCode popup(nullptr, &server);
    popup.show();
    TrvoUrlDisplayWidget *preview = popup.previewWidget();
    QVERIFY(preview);
    // Served on the loopback address only: no code a phone could not open.
    QVERIFY(preview->address().isEmpty());
    QVERIFY(preview->qrCode()->isHidden());

    QrCodeDisplayWidget *code = preview->qrCode();
    // The widget pointer was fetched before the box is ticked and is used after it, so the popup
    // has to keep the same code widget when the address changes.
    QVERIFY(redrawAndWait(code, [&] { popup.lanAccessCheckBox()->setChecked(true); }));
    QVERIFY(server.isLanAccessEnabled());
    QCOMPARE(server.port(), 8081);
    const QString expected = "http://" + NetUtils::mainIpAddress() + ":8081/index.html";
    QCOMPARE(preview->address(), expected);
    QCOMPARE(preview->addressLabel()->text(), expected);
    QVERIFY(code->isVisible());
    QCOMPARE(decodeShownCode(code), expected);
    // Closing the network again must leave a single loopback listener on the same port.
    popup.lanAccessCheckBox()->setChecked(false);
    QCOMPARE(server.listeningPorts(), QStringLiteral("127.0.0.1:8081"));
}

void TestQrCodePopup::withoutServerThereIsNoCode()
{
    SceneFixture fixture;
    fixture.show(fixture.page);
    PopupPanelQrCode popup(nullptr, nullptr);
    popup.show();
    TrvoUrlDisplayWidget *preview = popup.previewWidget();
    QCOMPARE(preview->addressLabel()->text(),
             QStringLiteral("No valid QrCode, you have to run preview before produce valid URL"));
    QVERIFY(preview->qrCode()->isHidden());
    // With a null server the popup still builds its preview part, but there is nothing the box
    // could open to the network.
    QVERIFY(!popup.lanAccessCheckBox()->isEnabled());
}

void TestQrCodePopup::theInternetPartIsShownOnlyForAServerPublication_data()
{
    QTest::addColumn<int>("publicationType");
    QTest::addColumn<bool>("internetPart");
    QTest::newRow("not configured") << 0 << false;
    QTest::newRow("server") << 1 << true;
    QTest::newRow("local folder") << 2 << false;
}

void TestQrCodePopup::theInternetPartIsShownOnlyForAServerPublication()
{
    QFETCH(int, publicationType);
    QFETCH(bool, internetPart);
    SceneFixture fixture;
    fixture.show(fixture.page);
    // Set before the popup is built, because the test looks for the internet part without any
    // later refresh.
    fixture.project->projectData().publicationSettings().setTypePublication(publicationType);
    PopupPanelQrCode popup(nullptr, nullptr);
    popup.show();
    QVERIFY(popup.previewWidget());
    QCOMPARE(popup.internetWidget() != nullptr, internetPart);
}

void TestQrCodePopup::aResizeDrawsTheCodeAgainAtTheNewSize()
{
    QrCodeDisplayWidget code(nullptr);
    code.resize(100, 100);
    code.show();
    const QString text = QStringLiteral("http://192.168.1.20:8080/index.html");
    QVERIFY(redrawAndWait(&code, [&] { code.setText(text); }));
    QCOMPARE(decodeShownCode(&code), text);
    const int small = darkWidth(&code);
    // Measured in pixels: the code must fill over 60 of the 100 available and not run past the
    // edge.
    QVERIFY(small > 60 && small <= 100);

    // The text is not set again, so the resize alone must redraw it. The bound of 180 lies well
    // above the first size's maximum of 100, so a code left at the old size fails.
    QVERIFY(redrawAndWait(&code, [&] { code.resize(240, 240); }));
    QCOMPARE(decodeShownCode(&code), text);
    QVERIFY2(darkWidth(&code) > 180, qPrintable(QString::number(darkWidth(&code))));
}

void TestQrCodePopup::theTextReachesTheCodeUnchanged_data()
{
    // Each row has characters with a meaning in script strings, HTML or templates, which would cut
    // or change the text if they were passed on raw.
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << QStringLiteral("http://example.test/?a=\"b\"&c='d'");
    QTest::newRow("end of script") << QStringLiteral(
        "http://example.test/</script><script>alert(1)</script>");
    QTest::newRow("template markup") << QStringLiteral("http://example.test/{{WIDTH}}{% if x %}");
    QTest::newRow("backslash") << QStringLiteral("http://example.test/a\\b");
}

void TestQrCodePopup::theTextReachesTheCodeUnchanged()
{
    QFETCH(QString, text);
    QrCodeDisplayWidget code(nullptr);
    code.resize(160, 160);
    code.show();
    QVERIFY(redrawAndWait(&code, [&] { code.setText(text); }));
    QCOMPARE(decodeShownCode(&code), text);
}

void TestQrCodePopup::theScriptGetsAJsonString()
{
    // The quote and the newline become escapes, and the slash of the closing tag gets a backslash
    // so that an HTML parser does not end the script there. JSON reads that pair as a plain slash.
    QCOMPARE(QrCodeDisplayWidget::scriptString(QStringLiteral("a\"b</script>\n")),
             QStringLiteral("\"a\\\"b<\\/script>\\n\""));
}

EDITOR_TEST_MAIN(TestQrCodePopup)
#include "tst_qrcodepopup.moc"
