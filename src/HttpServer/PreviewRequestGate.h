#pragma once

#include "HttpServer/ClientConnectionLimiter.h"

#include <QString>

// What the request threads of the preview server look at before they serve
// anything: the folder served, the addresses a request may name as its host,
// and the connections each client holds.
//
// A request must name the preview itself in its Host header: a loopback
// address or "localhost" (in any case) with the server's port, or, once the
// preview is opened to the local network, an address of this machine with
// the port. A page of another site whose name was pointed at 127.0.0.1 names
// its own site, and so reads nothing of the preview.
//
// One client address holds at most MAX_CONNECTIONS_PER_CLIENT connections at
// once; further ones are turned away at once (ClientConnectionLimiter).
//
// The served root, the port and the network access are fixed for the life
// of the object, made for one start of the web server.
class PreviewRequestGate
{
public:
    // Well above the six connections a browser opens to one site, so that
    // several browsers of one machine, or the tabs of a phone, load in
    // parallel; well below the request threads, so that others are served.
    static constexpr int MAX_CONNECTIONS_PER_CLIENT = 20;

    PreviewRequestGate(const QString &root, int port, bool lanAccess);

    // The canonical folder served.
    const QString &root() const { return mRoot; }
    // Whether the Host header (null when there is none) names the preview.
    bool acceptsHost(const char *host) const;

    ClientConnectionLimiter &connections() { return mConnections; }

private:
    bool isOwnAddress(const QString &name) const;

    const QString mRoot;
    const int mPort;
    const bool mLanAccess;
    ClientConnectionLimiter mConnections;
};
