#pragma once

#include "HttpServer/IdleConnectionLimiter.h"

#include <QByteArrayList>
#include <QString>

// What the request threads of the preview server look at before they serve
// anything: the folder served, the addresses a request may name as its host,
// and the connections that sent nothing.
//
// A request must name the preview itself in its one Host header: a loopback
// address or "localhost" (in any case) with the server's port, or, once the
// preview is opened to the local network, an address of this machine with
// the port. A page of another site whose name was pointed at 127.0.0.1 names
// its own site, and so reads nothing of the preview; a second Host header
// leaves it unclear which site the request is for.
//
// A connection reaches the server once its first bytes come, or after
// IDLE_DEFER_S seconds; at most MAX_IDLE_CONNECTIONS connections that sent
// nothing are left open at once, beyond them the ones waiting longest are
// closed (IdleConnectionLimiter).
//
// The served root, the port and the network access are fixed for the life
// of the object, made for one start of the web server.
class PreviewRequestGate
{
public:
    // Well above the connections that browsers open while their requests
    // are on the way (six per site and browser), so that several browsers or
    // a phone load in parallel; half the request threads, so that
    // connections that sent nothing never hold the other half.
    static constexpr int MAX_IDLE_CONNECTIONS = 50;
    // A connection that sends nothing reaches the server only after about
    // so many seconds (the system rounds them up to its next try); one that
    // sends its request reaches it at once.
    static constexpr int IDLE_DEFER_S = 5;

    PreviewRequestGate(const QString &root, int port, bool lanAccess);

    // The canonical folder served.
    const QString &root() const { return mRoot; }
    // Whether the values of the request's Host headers are one that names
    // the preview.
    bool acceptsHosts(const QByteArrayList &hosts) const;

    IdleConnectionLimiter &connections() { return mConnections; }

private:
    bool acceptsHost(const QByteArray &host) const;
    bool isOwnAddress(const QString &name) const;

    const QString mRoot;
    const int mPort;
    const bool mLanAccess;
    IdleConnectionLimiter mConnections;
};
