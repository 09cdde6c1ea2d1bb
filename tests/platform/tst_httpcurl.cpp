/*
 * Runs the blocking downloads and posts of HTTPCurl against a small server that lives on the test
 * thread. A request that needs an answer runs on a worker thread, while QTRY_VERIFY_WITH_TIMEOUT
 * keeps the event loop of the test thread turning so that the server can accept and reply. The
 * path of the request selects the answer: first its kind, then a size or a redirection target. The
 * server records what it received, and its lists outlive a single test, so tests that read them
 * clear them first.
 */
#include "HTTPCurl.h"
#include "QtCurlInitializer.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <memory>

namespace {

// A small HTTP/1.0 server on 127.0.0.1 serving the answers the tests need.
class LocalHttpServer : public QObject
{
public:
    // Paths in order of arrival. One is added only when the request has arrived in full, body
    // included.
    QStringList requests;
    // Each request as received: head and body.
    QList<QByteArray> rawRequests;

    LocalHttpServer()
    {
        // Port 0 lets the system pick a free port, so parallel runs do not collide; url() reads
        // the chosen one back.
        mServer.listen(QHostAddress::LocalHost, 0);
        connect(&mServer, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
    }

    QString url(const QString &path) const
    {
        // The path follows the port directly, so it must start with a slash.
        return QStringLiteral("http://127.0.0.1:%1%2").arg(mServer.serverPort()).arg(path);
    }

    // Whether a client connected that the event loop has not taken yet:
    // asked of the listening socket itself, at once.
    bool hasWaitingConnection() { return mServer.hasPendingConnections() || mServer.waitForNewConnection(0); }

private:
    void onConnection()
    {
        // One signal can stand for several connections, so the queue is emptied until it returns
        // null.
        while (QTcpSocket *socket = mServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void onReadyRead(QTcpSocket *socket)
    {
        // A request may arrive in pieces. The bytes so far are kept as a property of the socket,
        // which keeps simultaneous connections apart.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        const int headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // A body announced is awaited in full.
        const QRegularExpressionMatch length =
            QRegularExpression(QStringLiteral("\r\nContent-Length: *(\\d+)"),
                               QRegularExpression::CaseInsensitiveOption)
                .match(QString::fromLatin1(request.left(headEnd)));
        // The 4 is the length of the blank line that ends the head. With headEnd at 100 and an
        // announced length of 20, the answer waits for 124 bytes.
        if (length.hasMatch() && request.size() - headEnd - 4 < length.captured(1).toInt())
            return;
        rawRequests << request;
        // The request line "GET /body/12 HTTP/1.1" split at blanks has the path at index 1.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        requests << path;
        answer(socket, path);
    }

    void answer(QTcpSocket *socket, const QString &path)
    {
        // "/body/1000" gives the kind "body" and the size 1000; a missing or non-numeric size
        // gives 0. As the path is split at slashes, a redirection target writes them as "!":
        // "/redirect/!body!12" answers with "Location: /body/12". For "silent" nothing is written
        // and the connection stays open, which the timeout and cancel tests rely on.
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QString kind = parts.value(0);
        const int size = parts.value(1).toInt();
        if (kind == QLatin1String("body"))
            reply(socket, "200 OK", QByteArray(size, 'x'), true);
        else if (kind == QLatin1String("unannounced"))
            reply(socket, "200 OK", QByteArray(size, 'x'), false);
        else if (kind == QLatin1String("redirect"))
            reply(socket, "302 Found", QByteArray(), true,
                  "Location: " + parts.value(1).toLatin1().replace('!', '/') + "\r\n");
        else if (kind != QLatin1String("silent"))
            reply(socket, "404 Not Found", "not here", true);
    }

    // With announced false there is no Content-Length: only the closing of the connection ends the
    // body, so the client cannot know its size beforehand.
    static void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body, bool announced,
                      const QByteArray &headers = QByteArray())
    {
        QByteArray head = "HTTP/1.0 " + status + "\r\n" + headers;
        if (announced)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket->write(head + "\r\n" + body);
        // The socket closes only after the pending bytes are written, so large bodies arrive
        // whole.
        socket->disconnectFromHost();
    }

    QTcpServer mServer;
};

// Filled by the worker thread through references. The tests read it after the thread has finished,
// so it needs no lock.
struct Download
{
    bool ok = false;
    QByteArray data;
};

} // namespace

class TestHTTPCurl : public QObject
{
    Q_OBJECT

    QtCurlInitializer mCurl;
    LocalHttpServer mServer;

    // Runs the blocking download on a thread while this one serves it.
    void download(HTTPCurl &client, const QString &url, Download &result)
    {
        std::unique_ptr<QThread> thread(
            QThread::create([&] { result.ok = client.getData(url, result.data); }));
        thread->start();
        // This wait runs the event loop. A plain QThread::wait() would block the server on this
        // thread and the download would never be answered.
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), TEST_WAIT_MS);
    }

private slots:
    void initializerIsReady() { QVERIFY(mCurl.isReady()); }

    // A limit of 0 in a row means that the client is built without one and uses its default.
    void limits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("size");
        QTest::newRow("body under the limit") << "/body/1000" << qint64(4096) << true << 1000;
        // The limit is inclusive: 4096 bytes pass and 4097 fail.
        QTest::newRow("body at the limit") << "/body/4096" << qint64(4096) << true << 4096;
        QTest::newRow("announced body over the limit") << "/body/4097" << qint64(4096) << false << 0;
        // Without a Content-Length the excess shows only while the data comes in, so this row
        // covers a different check from the announced one.
        QTest::newRow("unannounced body over the limit") << "/unannounced/4097" << qint64(4096) << false << 0;
        QTest::newRow("unannounced body under the limit")
            << "/unannounced/3000" << qint64(4096) << true << 3000;
        QTest::newRow("empty body") << "/body/0" << qint64(4096) << true << 0;
        // The default limit is 10 x 1024 x 1024 = 10485760 bytes, tried here at the limit and
        // below with one byte more.
        QTest::newRow("default limit, at it") << "/body/10485760" << qint64(0) << true << 10485760;
        QTest::newRow("default limit, over it") << "/unannounced/10485761" << qint64(0) << false << 0;
        QTest::newRow("redirection followed") << "/redirect/!body!12" << qint64(4096) << true << 12;
    }

    void limits()
    {
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFETCH(bool, ok);
        QFETCH(int, size);
        HTTPCurl client = limit ? HTTPCurl(limit) : HTTPCurl();
        Download result;
        download(client, mServer.url(path), result);
        QCOMPARE(result.ok, ok);
        // A failed download must leave no partial data: the rows over the limit expect size 0,
        // though bytes may have been received.
        QCOMPARE(result.data.size(), size);
        QCOMPARE(client.hasError(), !ok);
        // QCOMPARE needs the same type on both sides, hence the long literal.
        if (ok)
            QCOMPARE(client.httpStatus(), 200L);
        else
            QVERIFY2(client.errorMessage().contains(QStringLiteral("limit")),
                     qPrintable(client.errorMessage()));
    }

    void refusedAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<long>("status");
        QTest::addColumn<QString>("fragment");
        // The server sends "not here" with the 404; this error page must not reach the caller as
        // data.
        QTest::newRow("not found") << "/nothing" << 404L << "404";
        QTest::newRow("redirection to another scheme") << "/redirect/file:!!!etc!hostname" << 302L << "file";
    }

    void refusedAnswers()
    {
        QFETCH(QString, path);
        QFETCH(long, status);
        QFETCH(QString, fragment);
        HTTPCurl client;
        Download result;
        download(client, mServer.url(path), result);
        QVERIFY(!result.ok);
        QVERIFY(result.data.isEmpty());
        QCOMPARE(client.httpStatus(), status);
        QVERIFY2(client.errorMessage().contains(fragment), qPrintable(client.errorMessage()));
    }

    void unreachablePortIsAnError()
    {
        // Listening and closing again yields a port number on which nothing answers, so the
        // connection is refused at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        HTTPCurl client;
        Download result;
        download(client, QStringLiteral("http://127.0.0.1:%1/").arg(port), result);
        QVERIFY(!result.ok);
        QVERIFY2(client.errorMessage().contains(QStringLiteral("127.0.0.1")),
                 qPrintable(client.errorMessage()));
    }

    void otherSchemesAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        // This address points at the running server, so a client that tried to connect would be
        // noticed.
        QTest::newRow("ftp") << mServer.url(QStringLiteral("/body/10"))
                                    .replace(QStringLiteral("http:"), QStringLiteral("ftp:"));
        QTest::newRow("file") << "file:///etc/hostname";
        // curl by itself guesses http when the scheme is missing, so the refusal has to come from
        // HTTPCurl.
        QTest::newRow("no scheme") << "127.0.0.1/body/10";
        QTest::newRow("empty") << "";
    }

    void otherSchemesAreRefused()
    {
        QFETCH(QString, url);
        mServer.requests.clear();
        HTTPCurl client;
        // Old content shows that a refused call empties the buffer.
        QByteArray data("stale");
        // Called on the test thread without a worker: a refusal must come before any connection,
        // so no server answer is needed.
        QVERIFY(!client.getData(url, data));
        QVERIFY(data.isEmpty());
        QVERIFY2(client.errorMessage().contains(QStringLiteral("http and https")),
                 qPrintable(client.errorMessage()));
        // The event loop has not run since the call, so the request list would be empty even after
        // a connection. The listening socket is therefore asked first.
        QVERIFY(!mServer.hasWaitingConnection());
        QVERIFY(mServer.requests.isEmpty());
    }

    void cancelFromAnotherThread()
    {
        HTTPCurl client;
        Download result;
        std::unique_ptr<QThread> thread(QThread::create(
            [&] { result.ok = client.getData(mServer.url(QStringLiteral("/silent")), result.data); }));
        mServer.requests.clear();
        thread->start();
        // Waiting until the server has the request ensures that cancel() meets a transfer in
        // progress and not one yet to start.
        QTRY_VERIFY_WITH_TIMEOUT(mServer.requests.contains(QStringLiteral("/silent")), TEST_WAIT_MS);
        client.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), TEST_WAIT_MS);
        QVERIFY(!result.ok);
        QVERIFY2(client.errorMessage().contains(QStringLiteral("cancelled")),
                 qPrintable(client.errorMessage()));
        // The cancellation is expected to last: a further download with the same client fails too.
        QVERIFY(!client.getData(mServer.url(QStringLiteral("/body/1")), result.data));
    }

    void postSendsTheHeadersAndTheBody()
    {
        mServer.rawRequests.clear();
        HTTPCurl client;
        Download result;
        const QByteArray body = R"({"text":["Bonjour"]})";
        std::unique_ptr<QThread> thread(QThread::create([&] {
            result.ok =
                client.postData(mServer.url(QStringLiteral("/body/5")),
                                {"Authorization: DeepL-Auth-Key k-test:fx", "Content-Type: application/json"},
                                body, result.data);
        }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), TEST_WAIT_MS);
        QVERIFY2(result.ok, qPrintable(client.errorMessage()));
        QCOMPARE(result.data, QByteArray(5, 'x'));
        QCOMPARE(mServer.rawRequests.size(), 1);
        const QByteArray request = mServer.rawRequests.first();
        QVERIFY(request.startsWith("POST /body/5 "));
        QVERIFY(request.contains("\r\nAuthorization: DeepL-Auth-Key k-test:fx\r\n"));
        // The body must follow the blank line unchanged and with nothing after it. Headers that
        // curl adds itself may stand anywhere before.
        QVERIFY(request.endsWith("\r\n\r\n" + body));
    }

    void postRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("fragment");
        // A post stops at the redirection that getData follows in the limits test, and the error
        // names the status.
        QTest::newRow("a redirection is not followed") << "/redirect/!body!12" << qint64(4096) << "302";
        QTest::newRow("an answer over the limit") << "/unannounced/4097" << qint64(4096) << "limit";
        QTest::newRow("an error status") << "/nothing" << qint64(4096) << "404";
    }

    void postRefusals()
    {
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFETCH(QString, fragment);
        mServer.rawRequests.clear();
        HTTPCurl client(limit);
        Download result;
        std::unique_ptr<QThread> thread(
            QThread::create([&] { result.ok = client.postData(mServer.url(path), {}, "{}", result.data); }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), TEST_WAIT_MS);
        QVERIFY(!result.ok);
        QVERIFY(result.data.isEmpty());
        QVERIFY2(client.errorMessage().contains(fragment), qPrintable(client.errorMessage()));
        // A single request shows that the redirection was not followed and that a failed post is
        // not sent again.
        QCOMPARE(mServer.rawRequests.size(), 1);
    }

    void silentServerTimesOut()
    {
        HTTPCurl client;
        // The timeout must stay well below TEST_WAIT_MS, or the wait in download() would give up
        // before the client does.
        client.setTimeoutMs(300);
        Download result;
        download(client, mServer.url(QStringLiteral("/silent")), result);
        QVERIFY(!result.ok);
        QVERIFY2(client.errorMessage().contains(QStringLiteral("timed out")),
                 qPrintable(client.errorMessage()));
    }
};

PLATFORM_TEST_MAIN(TestHTTPCurl)

#include "tst_httpcurl.moc"
