#pragma once

#include <QObject>
#include <QString>

#include <memory>

class PreviewRequestGate;
struct mg_connection;
struct mg_context;

// The local preview server: serves one generated site folder over HTTP so
// that the user's browser (and, when the user allows it, a phone on the same
// network) can open it. It starts on the first free port from 8080 upward.
//
// Only files inside the served folder are answered, to GET and HEAD: no
// folder listing, no path that leaves the folder ("..", also
// percent-encoded, or a link pointing outside), no address holding a NUL
// (400). Scripts are never run, and their source is never served: a PHP
// file of the folder is refused (403), whatever its name or the link that
// leads to it, while a PHP page of the preview, plain HTML named
// ".php.html", is served. It listens on the loopback address only, unless
// local network access is switched on (setLanAccessEnabled), which the
// QR-code popup offers. A request whose Host header does not name the
// preview is refused (400). A client that has not sent its whole request
// within REQUEST_TIMEOUT_MS is cut (the library notices it at its next look,
// at most as long again), so that idle or slow connections hold a request
// thread only a few seconds; and when many wait for their request at once,
// the ones waiting longest are cut at once, so that a new one is served
// (PreviewRequestGate). The web server stops with this object.
class MiniHttpServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int FIRST_PORT = 8080;
    static constexpr int PORT_ATTEMPTS = 10;
    // A request on the local network comes in at once: two seconds spare a
    // phone waking its radio, and free a thread held by an idle connection.
    static constexpr int REQUEST_TIMEOUT_MS = 2000;
    // Enough for several browsers loading pages in parallel; connections
    // beyond them wait their turn, a round of request time-outs at most.
    static constexpr int REQUEST_THREADS = 100;
    // The connections the system keeps for the server until it takes them
    // up, those whose first bytes have not come yet included.
    static constexpr int LISTEN_BACKLOG = 1024;

    explicit MiniHttpServer(QObject *parent = nullptr);
    ~MiniHttpServer() override;

    // The last path given to startServer, whether it started or not.
    QString lastPath() const { return mLastPath; }
    // Serves the path: a folder, or a file whose folder becomes the served
    // root. A root already served keeps its port and only the file changes;
    // a new root restarts the search from the first port. False with the
    // reason when no port could be opened: the server is then stopped.
    bool startServer(const QString &path, QString *error = nullptr);
    void stopServer();
    bool isRunning() const { return mContext != nullptr; }

    // "http://" + host + ":" + port + "/" + the file served.
    QString serverUrl() const;
    QString documentRoot() const { return mDocumentRoot; }
    QString file() const { return mFile; }
    int port() const { return mPort; }
    QString host() const { return mHost; }

    bool isLanAccessEnabled() const { return mLanAccess; }
    // Switches local network access; a running server restarts on the new
    // interfaces, on its port when that is still free. False with the reason
    // when it could not start again.
    bool setLanAccessEnabled(bool enabled, QString *error = nullptr);
    // The listening option the web server gets for the current port:
    // "127.0.0.1:<port>", or "<port>" (every interface) with network access.
    QString listeningPorts() const;

signals:
    void serverStarted(QString address);

private:
    // Tries the ports from the current one, at most PORT_ATTEMPTS of them.
    bool internal_startServer(QString *error);
    static int onBeginRequest(mg_connection *connection);
    static int onInitConnection(const mg_connection *connection, void **connectionData);
    static int onLogMessage(const mg_connection *connection, const char *message);

    mg_context *mContext = nullptr;
    QString mLastPath;
    QString mDocumentRoot;
    QString mFile;
    int mPort = FIRST_PORT;
    QString mHost;
    bool mLanAccess = false;
    // What the request threads read and count; replaced only while the web
    // server is stopped.
    std::unique_ptr<PreviewRequestGate> mGate;
};
