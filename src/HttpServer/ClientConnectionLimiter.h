#pragma once

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

#include <mutex>

// Keeps any one client address from holding more than a number of the
// connections of a server port of this process, so that a client that
// keeps many connections open cannot hold every request thread of the
// server while others wait.
//
// The web server library says that it takes up a new connection, not whose
// it is: each time, the connected sockets of the port are read from the
// descriptors of the process. A socket not seen at the last look is
// admitted while its client holds fewer than the limit; otherwise it is
// shut, so that the library reads it as closed at once and closes it.
// Sockets admitted before are never cut. Called on the server's request
// threads, under a lock.
class ClientConnectionLimiter
{
public:
    ClientConnectionLimiter(int port, int maxPerClient);

    void connectionTakenUp();

private:
    // A connection by its client's address and port.
    using Connection = QPair<QString, int>;

    // The connected sockets of the port: connection -> descriptor.
    QHash<Connection, int> serverSockets() const;

    const int mPort;
    const int mMaxPerClient;
    std::mutex mMutex;
    QSet<Connection> mAdmitted;
    QSet<Connection> mRefused;
};
