#pragma once

#include "HttpServer/MiniHttpServer.h"
#include "TestDeadlines.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

// Holds ports of the preview server's range on the loopback address, as
// another program would.
class TakenPorts
{
public:
    // True when every port of the range could be taken.
    bool take(int first, int count)
    {
        for (int port = first; port < first + count; ++port) {
            auto server = std::make_unique<QTcpServer>();
            if (!server->listen(QHostAddress::LocalHost, quint16(port)))
                return false;
            mServers.push_back(std::move(server));
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<QTcpServer>> mServers;
};

// Whether a port of the loopback address is free now.
inline bool isPortFree(int port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, quint16(port));
}

// One answer of an HTTP server.
struct HttpAnswer
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// A GET through Qt's network access, as a browser would send it.
inline HttpAnswer httpGet(const QString &address)
{
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(TEST_WAIT_MS);
    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    return answer;
}

// The Host header a browser sends for the preview on the port.
inline QByteArray previewHost(int port)
{
    return "127.0.0.1:" + QByteArray::number(port);
}

// A request line sent as it is, without the normalisation a client library
// applies to a path, with the header lines given (each ending with CRLF),
// by default the Host a browser sends; the whole answer, status line first.
inline QByteArray rawRequest(int port, const QByteArray &requestLine,
                             const QByteArray &headerLines = QByteArray())
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(60000))
        return QByteArray();
    const QByteArray headers = headerLines.isNull() ? "Host: " + previewHost(port) + "\r\n" : headerLines;
    socket.write(requestLine + "\r\n" + headers + "Connection: close\r\n\r\n");
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(60000))
        answer += socket.readAll();
    return answer + socket.readAll();
}
