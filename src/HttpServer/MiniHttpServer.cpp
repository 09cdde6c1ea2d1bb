#include "MiniHttpServer.h"

#include "HttpServer/PreviewRequestGate.h"
#include "LogRecord.h"
#include "WebSynchronization/FormGenerationObject.h"

#include <civetweb.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

// Connections that sent nothing never hold every request thread.
static_assert(PreviewRequestGate::MAX_IDLE_CONNECTIONS < MiniHttpServer::REQUEST_THREADS,
              "the request threads must outnumber the connections left open that sent nothing");

namespace {

// A path that names a parent folder anywhere, with either separator.
bool namesParentFolder(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return path.split(separators).contains(QStringLiteral(".."));
}

// A file whose source a web server would run as PHP; the preview never
// hands it out, as its source may hold the site's secrets.
bool isPhpSource(const QString &path)
{
    static const QRegularExpression phpSuffix(QStringLiteral("\\.(php[0-9]*|phtml|pht|phps|phar)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return phpSuffix.match(path).hasMatch();
}

int refuseRequest(mg_connection *connection, int status, const char *reason)
{
    mg_send_http_error(connection, status, "%s", reason);
    return status;
}

// The preview runs no script and never shows one's source: the refusal
// says so, as the preview's own form scripts do.
int refuseScript(mg_connection *connection)
{
    return refuseRequest(connection, 403, FormGenerationObject::previewNotice().toUtf8().constData());
}

// The values of the request's Host headers, in their order.
QByteArrayList hostHeaders(const mg_request_info *request)
{
    QByteArrayList hosts;
    for (int i = 0; i < request->num_headers; ++i) {
        const mg_header &header = request->http_headers[i];
        if (header.name && qstricmp(header.name, "Host") == 0)
            hosts << QByteArray(header.value ? header.value : "");
    }
    return hosts;
}

// Read from the library's context: a connection not yet reading its
// request has no request information.
PreviewRequestGate *gateOf(const mg_connection *connection)
{
    return static_cast<PreviewRequestGate *>(mg_get_user_context_data(connection));
}

// Opens and at once closes a connection to the port on the loopback
// address; a refused connection is as good.
void knock(int port)
{
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0)
        return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(socketFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    ::close(socketFd);
}

// Stops the web server. Its listening thread looks at the stop request only
// between waits of two seconds on its sockets, which a quit would wait
// for: connections to its port end each wait at once, until it has stopped.
void stopWebServer(mg_context *context, int port)
{
    std::atomic<bool> stopped(false);
    std::thread waker([&stopped, port] {
        while (!stopped) {
            knock(port);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    mg_stop(context);
    stopped = true;
    waker.join();
}

void initWebServerLibrary()
{
    static const bool initialized = [] {
        mg_init_library(0);
        return true;
    }();
    Q_UNUSED(initialized)
}

} // namespace

MiniHttpServer::MiniHttpServer(QObject *parent) : QObject(parent), mHost(QStringLiteral("127.0.0.1"))
{
    initWebServerLibrary();
}

MiniHttpServer::~MiniHttpServer()
{
    stopServer();
}

bool MiniHttpServer::startServer(const QString &path, QString *error)
{
    mLastPath = path;
    const QFileInfo info(path);
    QString root;
    QString file;
    if (info.isDir()) {
        root = QDir::cleanPath(info.absoluteFilePath());
    } else {
        root = QDir::cleanPath(info.absolutePath());
        file = info.fileName();
    }
    if (isRunning() && !mDocumentRoot.isEmpty() && mDocumentRoot == root) {
        mFile = file;
        emit serverStarted(serverUrl());
        return true;
    }
    stopServer();
    mPort = FIRST_PORT;
    mDocumentRoot = root;
    mFile = file;
    return internal_startServer(error);
}

bool MiniHttpServer::internal_startServer(QString *error)
{
    const QString canonicalRoot = QFileInfo(mDocumentRoot).canonicalFilePath();
    if (canonicalRoot.isEmpty()) {
        if (error)
            *error = tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(mDocumentRoot));
        mDocumentRoot.clear();
        mFile.clear();
        return false;
    }
    mg_callbacks callbacks = {};
    callbacks.begin_request = &MiniHttpServer::onBeginRequest;
    callbacks.init_connection = &MiniHttpServer::onInitConnection;
    callbacks.log_message = &MiniHttpServer::onLogMessage;
    const QByteArray root = canonicalRoot.toUtf8();
    const QByteArray requestTimeout = QByteArray::number(REQUEST_TIMEOUT_MS);
    const QByteArray threads = QByteArray::number(REQUEST_THREADS);
    const QByteArray backlog = QByteArray::number(LISTEN_BACKLOG);
    for (int attempt = 0; attempt < PORT_ATTEMPTS; ++attempt) {
        mGate = std::make_unique<PreviewRequestGate>(canonicalRoot, mPort, mLanAccess);
        const QByteArray ports = listeningPorts().toUtf8();
        // The address reaches the request handler as received: it decodes
        // it itself, so that an encoded NUL is seen rather than cutting it.
        const char *options[] = {"document_root",
                                 root.constData(),
                                 "listening_ports",
                                 ports.constData(),
                                 "enable_directory_listing",
                                 "no",
                                 "decode_url",
                                 "no",
                                 "request_timeout_ms",
                                 requestTimeout.constData(),
                                 "num_threads",
                                 threads.constData(),
                                 "listen_backlog",
                                 backlog.constData(),
                                 nullptr};
        mContext = mg_start(&callbacks, mGate.get(), options);
        if (mContext) {
            mGate->connections().deferIdleConnections(PreviewRequestGate::IDLE_DEFER_S);
            emit serverStarted(serverUrl());
            return true;
        }
        LOG_RECORD(LogRecord::Trace) << "WARNING http server can t start on port " << mPort;
        ++mPort;
    }
    if (error)
        *error = tr("The preview server could not start: the ports %1 to %2 are all in use.")
                     .arg(mPort - PORT_ATTEMPTS)
                     .arg(mPort - 1);
    mGate.reset();
    mDocumentRoot.clear();
    mFile.clear();
    return false;
}

void MiniHttpServer::stopServer()
{
    if (mContext) {
        // Returns once the request threads have ended: nothing reads the
        // gate after it.
        stopWebServer(mContext, mPort);
        mContext = nullptr;
        LOG_RECORD(LogRecord::Trace) << "http server stop";
    }
    mGate.reset();
    mDocumentRoot.clear();
    mFile.clear();
}

QString MiniHttpServer::serverUrl() const
{
    return QStringLiteral("http://%1:%2/%3").arg(mHost).arg(mPort).arg(mFile);
}

bool MiniHttpServer::setLanAccessEnabled(bool enabled, QString *error)
{
    if (mLanAccess == enabled)
        return true;
    mLanAccess = enabled;
    if (!isRunning())
        return true;
    const QString root = mDocumentRoot;
    const QString file = mFile;
    const int port = mPort;
    stopServer();
    mDocumentRoot = root;
    mFile = file;
    mPort = port;
    return internal_startServer(error);
}

QString MiniHttpServer::listeningPorts() const
{
    return mLanAccess ? QString::number(mPort) : mHost + QLatin1Char(':') + QString::number(mPort);
}

// The callbacks run on the web server's request threads: they read nothing
// but the connection and the gate handed to the library at its start.
int MiniHttpServer::onBeginRequest(mg_connection *connection)
{
    const mg_request_info *request = mg_get_request_info(connection);
    PreviewRequestGate *gate = gateOf(connection);
    if (!request || !gate)
        return refuseRequest(connection, 500, "No folder is served");
    if (!gate->acceptsHosts(hostHeaders(request)))
        return refuseRequest(connection, 400, "Bad request: the host is not the preview");
    const QString &root = gate->root();
    // The path and the query as received, percent-encoded.
    const QByteArray raw(request->local_uri_raw ? request->local_uri_raw : "");
    const QByteArray decoded = QByteArray::fromPercentEncoding(raw);
    if (decoded.contains('\0') ||
        QByteArray::fromPercentEncoding(request->query_string ? request->query_string : "").contains('\0'))
        return refuseRequest(connection, 400, "Bad request");
    // Checked as received and decoded, so that neither "/../" nor "/%2e%2e/"
    // gets through.
    const QString uri = QString::fromUtf8(decoded);
    if (!uri.startsWith(QLatin1Char('/')) || namesParentFolder(uri) ||
        namesParentFolder(QString::fromUtf8(raw)))
        return refuseRequest(connection, 403, "Forbidden");

    QFileInfo target(QDir(root).filePath(uri.mid(1)));
    if (target.isDir())
        target.setFile(QDir(target.filePath()).filePath(QStringLiteral("index.html")));
    // Whatever the method (a classic form posts to its script), a script is
    // refused with the reason.
    if (isPhpSource(target.filePath()))
        return refuseScript(connection);
    const QString canonical = target.canonicalFilePath();
    if (canonical.isEmpty() || !target.isFile())
        return refuseRequest(connection, 404, "Not found");
    // A link inside the folder may point out of it, or to a script.
    if (!canonical.startsWith(root + QLatin1Char('/')))
        return refuseRequest(connection, 403, "Forbidden");
    if (isPhpSource(canonical))
        return refuseScript(connection);
    const QByteArray method(request->request_method ? request->request_method : "");
    if (method != "GET" && method != "HEAD")
        return refuseRequest(connection, 405, "Method not allowed");
    mg_send_mime_file(connection, canonical.toUtf8().constData(), nullptr);
    return 200;
}

// Called for every connection the library takes up, before its request is
// read.
int MiniHttpServer::onInitConnection(const mg_connection *connection, void **connectionData)
{
    Q_UNUSED(connectionData)
    if (PreviewRequestGate *gate = gateOf(connection))
        gate->connections().connectionTakenUp();
    return 0;
}

int MiniHttpServer::onLogMessage(const mg_connection *connection, const char *message)
{
    Q_UNUSED(connection)
    LOG_RECORD(LogRecord::Trace) << "http server: " << message;
    return 1;
}
