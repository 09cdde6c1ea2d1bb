#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <mutex>

// Keeps the connections of a server port of this process that send nothing
// from holding its request threads. The system hands the server a new
// connection only once its first bytes came, or once it has waited long
// (deferIdleConnections); and beyond a number of open connections that sent
// nothing, the ones that have waited longest are shut, never a new one, nor
// one that sent anything (a request sent too slowly holds its thread until
// the request time-out of the library cuts it). A browser sends
// its request as soon as it is connected, so it is taken up and answered
// however many connections other programs hold open. Clients are not told
// apart by their address: on the loopback address every program of the
// machine has the same one.
//
// The web server library says that it takes up a new connection, not which
// socket it is: the sockets of the port are read from the descriptors of the
// process. Called on the server's request threads, under a lock.
class IdleConnectionLimiter
{
public:
    IdleConnectionLimiter(int port, int maxIdle);

    // A request thread takes up a new connection.
    void connectionTakenUp();
    // Once the server listens: a new connection reaches it once its first
    // bytes came, or, when none come, after about that many seconds.
    void deferIdleConnections(int seconds) const;

private:
    // A connection by its client's address and port.
    using Connection = QPair<QString, int>;

    // The descriptors of the sockets of this process on the port.
    QList<int> socketsOfPort() const;
    // The connected sockets of the port: connection -> descriptor.
    QHash<Connection, int> serverSockets() const;
    // Shuts the socket of the descriptor, when it still is that connection's
    // and its client still sent nothing, so that the library reads it as
    // closed at once and closes it. False when it was left open.
    bool shut(int socketFd, const Connection &connection) const;

    const int mPort;
    const int mMaxIdle;
    std::mutex mMutex;
    // The open connections that sent nothing, by the order in which they
    // were first seen.
    QHash<Connection, quint64> mIdle;
    quint64 mSeen = 0;
    // The connections shut, until they are closed.
    QSet<Connection> mShut;
};
