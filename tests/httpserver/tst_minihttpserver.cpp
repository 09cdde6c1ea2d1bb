#include "EditorTestMain.h"
#include "HttpServer/MiniHttpServer.h"
#include "HttpServer/PreviewRequestGate.h"
#include "LogCapture.h"
#include "NetUtils.h"
#include "PageScript.h"
#include "PreviewPorts.h"
#include "ProjectTestHelpers.h"

#include <QDir>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace {

// How a client holds a connection of the preview server without finishing
// its request.
enum class Holding { Idle, AByteAtATime };

// An address of the loopback network other than 127.0.0.1: the whole of
// 127.0.0.0/8 reaches this machine.
QHostAddress loopbackClient(int last)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(last));
}

// Connections of 127.0.0.1 that the test holds open, each in the way
// given, while the event loop runs; and whether the server has closed them
// all.
class HeldConnections
{
public:
    HeldConnections(int port, int count, Holding holding)
    {
        for (int i = 0; i < count; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->connectToHost(QHostAddress::LocalHost, quint16(port));
            mSockets.push_back(std::move(socket));
        }
        if (holding == Holding::Idle)
            return;
        // Sent once connected: a header line that never ends.
        for (const auto &socket : mSockets)
            socket->write("GET /index.html HTTP/1.1\r\nX-Slow: ");
        QObject::connect(&mTrickle, &QTimer::timeout, [this] {
            for (const auto &socket : mSockets) {
                if (socket->state() == QAbstractSocket::ConnectedState)
                    socket->write("a");
            }
        });
        mTrickle.start(100);
    }

    bool allConnected() const { return allIn(QAbstractSocket::ConnectedState); }
    bool allClosed() const { return allIn(QAbstractSocket::UnconnectedState); }

private:
    bool allIn(QAbstractSocket::SocketState state) const
    {
        return std::all_of(mSockets.begin(), mSockets.end(),
                           [state](const auto &socket) { return socket->state() == state; });
    }

    std::vector<std::unique_ptr<QTcpSocket>> mSockets;
    QTimer mTrickle;
};

// Connections of 127.0.0.1 that send nothing, each opened again as soon as
// the server closes or refuses it, on a thread of their own as another
// program's would be. The flood stops by itself, its connections closed,
// once it has made CONNECTIONS_PER_SOCKET connections per socket or after
// DEADLINE_MS, both far beyond what a test waits for (each socket opened
// about twice), so that it never runs unbounded; else when the object is
// destroyed.
class ReconnectingFlood : public QThread
{
public:
    static constexpr int CONNECTIONS_PER_SOCKET = 100;
    static constexpr int DEADLINE_MS = 300000;

    ReconnectingFlood(int port, int sockets) : mPort(port), mSockets(sockets) { start(); }
    ~ReconnectingFlood() override
    {
        quit();
        wait();
    }

    int connectionsMade() const { return mConnectionsMade; }
    // The sockets connected now.
    int connected() const { return mConnected; }

protected:
    void run() override
    {
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [this] { quit(); });
        deadline.start(DEADLINE_MS);
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < mSockets; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            QTcpSocket *raw = socket.get();
            QObject::connect(raw, &QTcpSocket::connected, [this] { ++mConnected; });
            QObject::connect(raw, &QTcpSocket::disconnected, [this] { --mConnected; });
            QObject::connect(
                raw, &QTcpSocket::stateChanged, raw,
                [this, raw](QAbstractSocket::SocketState state) {
                    if (state == QAbstractSocket::UnconnectedState)
                        open(raw);
                },
                Qt::QueuedConnection);
            sockets.push_back(std::move(socket));
            open(raw);
        }
        exec();
    }

private:
    void open(QTcpSocket *socket)
    {
        if (socket->state() != QAbstractSocket::UnconnectedState)
            return;
        if (mConnectionsMade >= CONNECTIONS_PER_SOCKET * mSockets) {
            quit();
            return;
        }
        ++mConnectionsMade;
        socket->connectToHost(QHostAddress::LocalHost, quint16(mPort));
    }

    const int mPort;
    const int mSockets;
    std::atomic<int> mConnectionsMade{0};
    std::atomic<int> mConnected{0};
};

// Whether a server takes connections at the address and port.
bool connects(const QHostAddress &address, int port)
{
    QTcpSocket socket;
    socket.connectToHost(address, quint16(port));
    return socket.waitForConnected(60000);
}

// A GET of the home page sent from the client address, as a browser sends
// it; the answer is all there once the server has closed the socket. Null
// when the address cannot be used.
std::unique_ptr<QTcpSocket> sendGetFrom(const QHostAddress &client, int port)
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->bind(client))
        return nullptr;
    socket->connectToHost(QHostAddress::LocalHost, quint16(port));
    socket->write("GET /index.html HTTP/1.1\r\nHost: " + previewHost(port) + "\r\nConnection: close\r\n\r\n");
    return socket;
}

} // namespace

Q_DECLARE_METATYPE(Holding)

// The preview server over the loopback address: what it serves, on which
// port, and what it refuses.
class TestMiniHttpServer : public QObject
{
    Q_OBJECT

    static constexpr int PICTURE_COUNT = 60;

    QTemporaryDir mDir;
    // The served site, and a file beside it that must stay out of reach.
    QString mSite;

private slots:
    void initTestCase();
    void init();
    void aFreeFirstPortServesTheFolder();
    void aTakenPortMovesToTheNextOne();
    void theSameFolderKeepsItsPortAndOnlyTheFileChanges();
    void tenTakenPortsAreReportedAndLeaveItStopped();
    void pathsOutOfTheFolderAreRefused_data();
    void pathsOutOfTheFolderAreRefused();
    void anAddressHoldingANulIsRefused_data();
    void anAddressHoldingANulIsRefused();
    void aFolderIsNeverListed();
    void scriptSourceIsNeverServed_data();
    void scriptSourceIsNeverServed();
    void onlyGetAndHeadAreAnswered();
    void heldConnectionsAreCutAndOthersAnswered_data();
    void heldConnectionsAreCutAndOthersAnswered();
    void onlyRequestsNamingThePreviewAreAnswered_data();
    void onlyRequestsNamingThePreviewAreAnswered();
    void aProgramFloodingConnectionsLeavesOthersServed();
    void requestsOneAfterAnotherAreAllAnswered();
    void itListensOnLoopbackUnlessTheLocalNetworkIsOpened();
    void itStopsWithTheObject();
    void aPageLoadsInChromium();
    void aPageOfPicturesLoadsWhileIdleConnectionsComeBack_data();
    void aPageOfPicturesLoadsWhileIdleConnectionsComeBack();
};

void TestMiniHttpServer::initTestCase()
{
    QVERIFY(mDir.isValid());
    mSite = mDir.filePath("preview");
    QVERIFY(QDir().mkpath(mSite + "/fr"));
    QVERIFY(QDir().mkpath(mSite + "/empty_folder"));
    QVERIFY(
        writeFile(mSite + "/index.html", "<html><head><title>Home</title></head><body>home</body></html>"));
    QVERIFY(writeFile(mSite + "/fr/contact.php.html", "<html><body>contact</body></html>"));
    QVERIFY(writeFile(mSite + "/empty_folder/notes.txt", "notes"));
    QVERIFY(writeFile(mSite + "/form.php", "<?php echo 'ran'; ?>"));
    QVERIFY(writeFile(mSite + "/fr/old.phtml", "<?php echo 'ran'; ?>"));
    QVERIFY(QFile::link(mSite + "/form.php", mSite + "/fr/form.txt"));
    QVERIFY(writeFile(mDir.filePath("secret.txt"), "secret outside the site"));
    QVERIFY(QFile::link(mDir.filePath("secret.txt"), mSite + "/link.txt"));
    // A page of PICTURE_COUNT pictures, each a file of its own.
    QByteArray pictures = "<html><head><title>Pictures</title></head><body>";
    QVERIFY(QDir().mkpath(mSite + "/pictures"));
    for (int i = 0; i < PICTURE_COUNT; ++i) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 6, 200, 200));
        QVERIFY(picture.save(mSite + QStringLiteral("/pictures/%1.png").arg(i)));
        pictures += "<img src=\"pictures/" + QByteArray::number(i) + ".png\" width=\"8\" height=\"8\">";
    }
    QVERIFY(writeFile(mSite + "/pictures.html", pictures + "</body></html>"));
}

void TestMiniHttpServer::init()
{
    if (!isPortFree(MiniHttpServer::FIRST_PORT))
        QSKIP("port 8080 is taken by another program");
}

void TestMiniHttpServer::aFreeFirstPortServesTheFolder()
{
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    QCOMPARE(server.serverUrl(), QStringLiteral("http://127.0.0.1:8080/"));
    QCOMPARE(server.documentRoot(), mSite);
    QCOMPARE(server.file(), QString());

    const HttpAnswer home = httpGet(server.serverUrl() + "index.html");
    QCOMPARE(home.status, 200);
    QVERIFY(home.body.contains("home"));
    // A PHP page of the preview is plain HTML.
    const HttpAnswer contact = httpGet(server.serverUrl() + "fr/contact.php.html");
    QCOMPARE(contact.status, 200);
    QVERIFY(contact.contentType.startsWith("text/html"));
    QCOMPARE(httpGet(server.serverUrl()).body, home.body);
    QCOMPARE(httpGet(server.serverUrl() + "missing.html").status, 404);
}

void TestMiniHttpServer::aTakenPortMovesToTheNextOne()
{
    TakenPorts taken;
    QVERIFY(taken.take(8080, 1));
    LogCapture capture;
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    QCOMPARE(server.port(), 8081);
    QCOMPARE(server.serverUrl(), QStringLiteral("http://127.0.0.1:8081/"));
    QCOMPARE(capture.count(1, "WARNING http server can t start on port 8080"), 1);
    QCOMPARE(httpGet("http://127.0.0.1:8081/index.html").status, 200);
}

void TestMiniHttpServer::theSameFolderKeepsItsPortAndOnlyTheFileChanges()
{
    MiniHttpServer server;
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    QVERIFY(server.startServer(mSite));
    LogCapture capture;
    QVERIFY(server.startServer(mSite + "/index.html"));
    QCOMPARE(capture.count(1, "http server stop"), 0);
    QCOMPARE(server.port(), 8080);
    QCOMPARE(server.serverUrl(), QStringLiteral("http://127.0.0.1:8080/index.html"));
    QCOMPARE(started.size(), 2);
    QCOMPARE(started.last().first().toString(), QStringLiteral("http://127.0.0.1:8080/index.html"));
    QCOMPARE(server.lastPath(), mSite + "/index.html");
    QCOMPARE(httpGet(server.serverUrl()).status, 200);
}

void TestMiniHttpServer::tenTakenPortsAreReportedAndLeaveItStopped()
{
    TakenPorts taken;
    if (!taken.take(8080, 10))
        QSKIP("a port of 8080 to 8089 is taken by another program");
    MiniHttpServer server;
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    QString error;
    QVERIFY(!server.startServer(mSite, &error));
    QVERIFY(!server.isRunning());
    QVERIFY(error.contains("8080") && error.contains("8089"));
    QCOMPARE(started.size(), 0);
    QCOMPARE(server.lastPath(), mSite);
}

void TestMiniHttpServer::pathsOutOfTheFolderAreRefused_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("parent folder") << QByteArray("/../secret.txt");
    QTest::newRow("parent folder percent-encoded") << QByteArray("/%2e%2e/secret.txt");
    QTest::newRow("parent folder percent-encoded in capitals") << QByteArray("/%2E%2E/secret.txt");
    QTest::newRow("parent folder after a folder") << QByteArray("/fr/../../secret.txt");
    QTest::newRow("encoded separator") << QByteArray("/..%2fsecret.txt");
    QTest::newRow("backslash") << QByteArray("/..%5csecret.txt");
    QTest::newRow("link to a file outside") << QByteArray("/link.txt");
}

void TestMiniHttpServer::pathsOutOfTheFolderAreRefused()
{
    QFETCH(QByteArray, path);
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    const QByteArray answer = rawRequest(server.port(), "GET " + path + " HTTP/1.1");
    QVERIFY2(answer.startsWith("HTTP/1.1 4"), answer.constData());
    QVERIFY(!answer.contains("secret outside the site"));
}

void TestMiniHttpServer::aFolderIsNeverListed()
{
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    const HttpAnswer folder = httpGet(server.serverUrl() + "empty_folder/");
    QCOMPARE(folder.status, 404);
    QVERIFY(!folder.body.contains("notes.txt"));
    QCOMPARE(httpGet(server.serverUrl() + "empty_folder/notes.txt").status, 200);
}

void TestMiniHttpServer::anAddressHoldingANulIsRefused_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("in the file name") << QByteArray("/index.html%00.txt");
    QTest::newRow("before a script's suffix") << QByteArray("/index.html%00.php");
    QTest::newRow("as a folder") << QByteArray("/%00/index.html");
    QTest::newRow("in the query") << QByteArray("/index.html?x=%00");
}

// A NUL would cut the path at it.
void TestMiniHttpServer::anAddressHoldingANulIsRefused()
{
    QFETCH(QByteArray, path);
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    const QByteArray answer = rawRequest(server.port(), "GET " + path + " HTTP/1.1");
    QVERIFY2(answer.startsWith("HTTP/1.1 400"), answer.constData());
    QVERIFY(!answer.contains("home"));
}

void TestMiniHttpServer::scriptSourceIsNeverServed_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("a PHP script") << QByteArray("/form.php");
    QTest::newRow("its suffix percent-encoded") << QByteArray("/form.%70hp");
    QTest::newRow("its suffix in capitals") << QByteArray("/FORM.PHP");
    QTest::newRow("another suffix PHP runs") << QByteArray("/fr/old.phtml");
    QTest::newRow("a link to a script") << QByteArray("/fr/form.txt");
}

void TestMiniHttpServer::scriptSourceIsNeverServed()
{
    QFETCH(QByteArray, path);
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    // A form sent to its script in the preview (a classic form posts) is
    // told why nothing was sent.
    for (const QByteArray &method : {QByteArray("GET"), QByteArray("HEAD"), QByteArray("POST")}) {
        const QByteArray answer = rawRequest(server.port(), method + " " + path + " HTTP/1.1");
        QVERIFY2(answer.startsWith("HTTP/1.1 403"), answer.constData());
        QVERIFY(!answer.contains("<?php"));
        if (method != "HEAD")
            QVERIFY2(answer.contains("PREVIEW MODE"), answer.constData());
    }
}

void TestMiniHttpServer::onlyGetAndHeadAreAnswered()
{
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    QVERIFY(rawRequest(server.port(), "HEAD /index.html HTTP/1.1").startsWith("HTTP/1.1 200"));
    for (const QByteArray &method : {QByteArray("POST"), QByteArray("PUT"), QByteArray("DELETE")}) {
        const QByteArray answer = rawRequest(server.port(), method + " /index.html HTTP/1.1");
        QVERIFY2(answer.startsWith("HTTP/1.1 405"), answer.constData());
    }
    QVERIFY(fileContent(mSite + "/index.html").contains("home"));
}

void TestMiniHttpServer::heldConnectionsAreCutAndOthersAnswered_data()
{
    QTest::addColumn<Holding>("holding");
    QTest::newRow("connections that send nothing") << Holding::Idle;
    QTest::newRow("requests sent a byte at a time") << Holding::AByteAtATime;
}

// Twice as many held connections as the server has request threads: each
// is cut, at the latest after the request time-out, so another client is
// answered, not after the held connections give up.
void TestMiniHttpServer::heldConnectionsAreCutAndOthersAnswered()
{
    QFETCH(Holding, holding);
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    HeldConnections held(server.port(), 2 * MiniHttpServer::REQUEST_THREADS, holding);
    QTRY_VERIFY_WITH_TIMEOUT(held.allConnected(), TEST_WAIT_MS);
    // Waited for with the event loop running, so that the held
    // connections go on as they are.
    const auto other = sendGetFrom(QHostAddress::LocalHost, server.port());
    QVERIFY(other);
    QTRY_COMPARE_WITH_TIMEOUT(other->state(), QAbstractSocket::UnconnectedState, TEST_WAIT_MS);
    const QByteArray answer = other->readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
    QVERIFY(answer.contains("home"));
    QTRY_VERIFY_WITH_TIMEOUT(held.allClosed(), TEST_WAIT_MS);
}

void TestMiniHttpServer::onlyRequestsNamingThePreviewAreAnswered_data()
{
    // "%port" stands for the server's port.
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<bool>("lanAccess");
    QTest::addColumn<int>("status");
    QTest::newRow("the loopback address") << QByteArray("Host: 127.0.0.1:%port\r\n") << false << 200;
    QTest::newRow("localhost") << QByteArray("Host: localhost:%port\r\n") << false << 200;
    QTest::newRow("localhost in capitals") << QByteArray("Host: LocalHost:%port\r\n") << false << 200;
    QTest::newRow("the IPv6 loopback address") << QByteArray("Host: [::1]:%port\r\n") << false << 200;
    QTest::newRow("another address of the loopback network")
        << QByteArray("Host: 127.0.0.2:%port\r\n") << false << 200;
    QTest::newRow("a header name in lower case") << QByteArray("host: 127.0.0.1:%port\r\n") << false << 200;
    QTest::newRow("the loopback address on the network")
        << QByteArray("Host: 127.0.0.1:%port\r\n") << true << 200;
    QTest::newRow("no port") << QByteArray("Host: 127.0.0.1\r\n") << false << 400;
    QTest::newRow("localhost without port") << QByteArray("Host: localhost\r\n") << false << 400;
    QTest::newRow("another port") << QByteArray("Host: 127.0.0.1:80\r\n") << false << 400;
    QTest::newRow("a name pointed at the loopback")
        << QByteArray("Host: attacker.example:%port\r\n") << false << 400;
    QTest::newRow("the same on the network") << QByteArray("Host: attacker.example:%port\r\n") << true << 400;
    QTest::newRow("a name starting like localhost")
        << QByteArray("Host: localhost.attacker.example:%port\r\n") << false << 400;
    QTest::newRow("a name under localhost") << QByteArray("Host: www.localhost:%port\r\n") << false << 400;
    QTest::newRow("an IPv6 address without brackets") << QByteArray("Host: ::1:%port\r\n") << false << 400;
    QTest::newRow("another machine's address") << QByteArray("Host: 203.0.113.7:%port\r\n") << true << 400;
    QTest::newRow("an empty host") << QByteArray("Host: \r\n") << false << 400;
    QTest::newRow("the preview, then another site")
        << QByteArray("Host: 127.0.0.1:%port\r\nHost: attacker.example:%port\r\n") << false << 400;
    QTest::newRow("another site, then the preview")
        << QByteArray("Host: attacker.example:%port\r\nHost: 127.0.0.1:%port\r\n") << false << 400;
    QTest::newRow("the preview twice")
        << QByteArray("Host: 127.0.0.1:%port\r\nhost: 127.0.0.1:%port\r\n") << false << 400;
    QTest::newRow("no host") << QByteArray() << false << 400;
    const QByteArray own = "Host: " + NetUtils::mainIpAddress().toLatin1() + ":%port\r\n";
    if (own.startsWith("Host: 127.")) {
        qWarning("no network address on this machine: its rows are left out");
        return;
    }
    QTest::newRow("this machine's network address, the network opened") << own << true << 200;
    QTest::newRow("this machine's network address, the network closed") << own << false << 400;
}

// A page of another site, whose name now leads to this machine, sends its
// own name as the host: it gets no page of the preview.
void TestMiniHttpServer::onlyRequestsNamingThePreviewAreAnswered()
{
    QFETCH(QByteArray, headers);
    QFETCH(bool, lanAccess);
    QFETCH(int, status);
    MiniHttpServer server;
    QVERIFY(server.setLanAccessEnabled(lanAccess));
    QVERIFY(server.startServer(mSite));
    headers.replace("%port", QByteArray::number(server.port()));
    // The row without header sends none, not the Host a browser sends.
    if (headers.isNull())
        headers = "";
    for (const QByteArray &version : {QByteArray("HTTP/1.1"), QByteArray("HTTP/1.0")}) {
        const QByteArray answer = rawRequest(server.port(), "GET /index.html " + version, headers);
        QVERIFY2(answer.mid(9).startsWith(QByteArray::number(status)), answer.constData());
        QCOMPARE(answer.contains("home"), status == 200);
    }
}

// A program that keeps hundreds of connections of 127.0.0.1 open, each
// opened again as soon as it is closed, holds no more request threads than
// the server leaves to connections waiting for their request: the ones
// waiting longest are closed, and a new one from the same address is
// answered at once, not after rounds of request time-outs (the deadline is
// only a bound for a loaded machine).
void TestMiniHttpServer::aProgramFloodingConnectionsLeavesOthersServed()
{
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    LogCapture capture;
    ReconnectingFlood flood(server.port(), 3 * MiniHttpServer::REQUEST_THREADS);
    const char *const madeRoom = "connection(s) that sent no request closed to make room";
    QTRY_VERIFY_WITH_TIMEOUT(capture.count(1, madeRoom) > 0, TEST_WAIT_MS);

    const auto other = sendGetFrom(QHostAddress::LocalHost, server.port());
    QVERIFY(other);
    QTRY_COMPARE_WITH_TIMEOUT(other->state(), QAbstractSocket::UnconnectedState, TEST_WAIT_MS);
    const QByteArray answer = other->readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
    QVERIFY(answer.contains("home"));
}

// Only the connections open at once are counted: one request after another,
// many more than may wait at once, are all answered.
void TestMiniHttpServer::requestsOneAfterAnotherAreAllAnswered()
{
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    for (int i = 0; i < 3 * PreviewRequestGate::MAX_IDLE_CONNECTIONS; ++i) {
        const QByteArray answer = rawRequest(server.port(), "GET /index.html HTTP/1.1");
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), qPrintable(QString::number(i) + ": " + answer));
    }
}

// Checked on the option the web server gets and on another address of the
// loopback network: a test never connects to an address of the local
// network.
void TestMiniHttpServer::itListensOnLoopbackUnlessTheLocalNetworkIsOpened()
{
    MiniHttpServer server;
    QCOMPARE(server.listeningPorts(), QStringLiteral("127.0.0.1:8080"));
    QVERIFY(server.startServer(mSite));
    QCOMPARE(server.listeningPorts(), QStringLiteral("127.0.0.1:8080"));
    // Another address of this machine, which a server listening on every
    // interface takes too.
    QVERIFY(!connects(loopbackClient(2), 8080));
    QVERIFY(server.setLanAccessEnabled(true));
    QCOMPARE(server.listeningPorts(), QStringLiteral("8080"));
    QVERIFY(server.isRunning());
    QCOMPARE(httpGet("http://127.0.0.1:8080/index.html").status, 200);
    QVERIFY(connects(loopbackClient(2), 8080));
    QVERIFY(server.setLanAccessEnabled(false));
    QCOMPARE(server.listeningPorts(), QStringLiteral("127.0.0.1:8080"));
    QCOMPARE(httpGet("http://127.0.0.1:8080/index.html").status, 200);
    QVERIFY(!connects(loopbackClient(2), 8080));
}

void TestMiniHttpServer::itStopsWithTheObject()
{
    {
        MiniHttpServer server;
        QVERIFY(server.startServer(mSite));
    }
    QVERIFY(isPortFree(8080));
}

void TestMiniHttpServer::aPageLoadsInChromium()
{
    const QString modules = QStringLiteral(E2E_NODE_MODULES);
    QVERIFY2(QFileInfo::exists(modules + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    // The server answers on its own threads while this one waits for node.
    const PageScriptRun run = runPageScript(modules, QFINDTESTDATA("../e2e/check_page.js"),
                                            server.serverUrl() + "index.html", {"--title=Home"});
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
}

void TestMiniHttpServer::aPageOfPicturesLoadsWhileIdleConnectionsComeBack_data()
{
    QTest::addColumn<int>("sockets");
    QTest::newRow("20 connections") << 20;
    QTest::newRow("300 connections") << 300;
}

// Another program of the machine keeps connections of 127.0.0.1 open without
// a request, each opened again as soon as it is closed, while the designer's
// browser loads a page of many pictures: the browser gets every one.
void TestMiniHttpServer::aPageOfPicturesLoadsWhileIdleConnectionsComeBack()
{
    QFETCH(int, sockets);
    const QString modules = QStringLiteral(E2E_NODE_MODULES);
    QVERIFY2(QFileInfo::exists(modules + "/puppeteer-core"),
             "puppeteer-core is missing: run ./scripts/setup");
    MiniHttpServer server;
    QVERIFY(server.startServer(mSite));
    ReconnectingFlood flood(server.port(), sockets);
    // All connected, then some closed by the server and back.
    QTRY_COMPARE_WITH_TIMEOUT(flood.connected(), sockets, TEST_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(flood.connectionsMade() > sockets, TEST_WAIT_MS);
    const PageScriptRun run = runPageScript(modules, QFINDTESTDATA("../e2e/check_page.js"),
                                            server.serverUrl() + "pictures.html", {"--title=Pictures"});
    QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));
    // The flood went on all along.
    QVERIFY(flood.connected() > 0);
}

EDITOR_TEST_MAIN(TestMiniHttpServer)
#include "tst_minihttpserver.moc"
