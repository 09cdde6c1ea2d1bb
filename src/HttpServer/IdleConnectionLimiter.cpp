#include "IdleConnectionLimiter.h"

#include "LogRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/tcp.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

// The numeric address and the port of one end of a socket; false when the
// descriptor is not a connected IP socket.
bool socketEnd(int socketFd, bool peer, QString *address, int *port)
{
    sockaddr_storage end = {};
    socklen_t length = sizeof(end);
    auto *endAddress = reinterpret_cast<sockaddr *>(&end);
    const int read =
        peer ? ::getpeername(socketFd, endAddress, &length) : ::getsockname(socketFd, endAddress, &length);
    if (read != 0)
        return false;
    if (end.ss_family == AF_INET)
        *port = ntohs(reinterpret_cast<const sockaddr_in *>(&end)->sin_port);
    else if (end.ss_family == AF_INET6)
        *port = ntohs(reinterpret_cast<const sockaddr_in6 *>(&end)->sin6_port);
    else
        return false;
    char text[NI_MAXHOST];
    if (::getnameinfo(endAddress, length, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) != 0)
        return false;
    *address = QString::fromLatin1(text);
    return true;
}

// Whether the client sent anything on the socket: bytes not read yet, or
// read already by a request thread (the count of bytes received keeps them).
bool hasReceivedBytes(int socketFd)
{
    int unread = 0;
    if (::ioctl(socketFd, FIONREAD, &unread) == 0 && unread > 0)
        return true;
    tcp_info info = {};
    socklen_t length = sizeof(info);
    return ::getsockopt(socketFd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
           length > offsetof(tcp_info, tcpi_bytes_received) && info.tcpi_bytes_received > 0;
}

} // namespace

IdleConnectionLimiter::IdleConnectionLimiter(int port, int maxIdle) : mPort(port), mMaxIdle(maxIdle) {}

void IdleConnectionLimiter::connectionTakenUp()
{
    std::lock_guard<std::mutex> lock(mMutex);
    const QHash<Connection, int> sockets = serverSockets();
    // What is no longer open is forgotten.
    QHash<Connection, quint64> idle;
    QSet<Connection> closing;
    for (auto it = sockets.cbegin(); it != sockets.cend(); ++it) {
        const Connection &connection = it.key();
        if (mShut.contains(connection))
            closing.insert(connection);
        else if (hasReceivedBytes(it.value()))
            // Its request came or is on the way: it waits for the library,
            // not the library for it. One sent too slowly is cut by the
            // library's request time-out.
            continue;
        else
            idle.insert(connection, mIdle.contains(connection) ? mIdle.value(connection) : ++mSeen);
    }
    if (idle.size() > mMaxIdle) {
        QList<QPair<quint64, Connection>> bySeen;
        for (auto it = idle.cbegin(); it != idle.cend(); ++it)
            bySeen.append({it.value(), it.key()});
        std::sort(bySeen.begin(), bySeen.end());
        int closed = 0;
        for (int i = 0; i < bySeen.size() && idle.size() > mMaxIdle; ++i) {
            const Connection &connection = bySeen.at(i).second;
            // Not shut, it sent its request since the look above (or is
            // gone): it waits no more either.
            idle.remove(connection);
            if (shut(sockets.value(connection), connection)) {
                closing.insert(connection);
                ++closed;
            }
        }
        LOG_RECORD(LogRecord::Trace) << "http server: " << closed
                                     << " connection(s) that sent no request closed to make room";
    }
    mIdle = idle;
    mShut = closing;
}

bool IdleConnectionLimiter::shut(int socketFd, const Connection &connection) const
{
    // A descriptor of our own for the socket: the library may close its own
    // meanwhile, and the number then name another file.
    const int own = ::fcntl(socketFd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return false;
    QString address;
    int port = 0;
    // Bytes that came since the connection was seen idle are its request:
    // it is kept.
    const bool idle = socketEnd(own, false, &address, &port) && port == mPort &&
                      socketEnd(own, true, &address, &port) && Connection(address, port) == connection &&
                      !hasReceivedBytes(own);
    if (idle)
        ::shutdown(own, SHUT_RDWR);
    ::close(own);
    return idle;
}

void IdleConnectionLimiter::deferIdleConnections(int seconds) const
{
    for (const int socketFd : socketsOfPort()) {
        int listening = 0;
        socklen_t length = sizeof(listening);
        if (::getsockopt(socketFd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening)
            continue;
        if (::setsockopt(socketFd, IPPROTO_TCP, TCP_DEFER_ACCEPT, &seconds, sizeof(seconds)) != 0)
            LOG_RECORD(LogRecord::Failure) << "http server: connections cannot wait for their request";
    }
}

QList<int> IdleConnectionLimiter::socketsOfPort() const
{
    QList<int> sockets;
    DIR *descriptors = ::opendir("/proc/self/fd");
    if (!descriptors) {
        LOG_RECORD(LogRecord::Failure) << "http server: the descriptors of the process cannot be listed";
        return sockets;
    }
    while (const dirent *entry = ::readdir(descriptors)) {
        bool number = false;
        const int socketFd = QByteArray(entry->d_name).toInt(&number);
        QString address;
        int port = 0;
        if (number && socketFd != ::dirfd(descriptors) && socketEnd(socketFd, false, &address, &port) &&
            port == mPort)
            sockets.append(socketFd);
    }
    ::closedir(descriptors);
    return sockets;
}

QHash<IdleConnectionLimiter::Connection, int> IdleConnectionLimiter::serverSockets() const
{
    QHash<Connection, int> sockets;
    for (const int socketFd : socketsOfPort()) {
        QString address;
        int port = 0;
        if (socketEnd(socketFd, true, &address, &port))
            sockets.insert({address, port}, socketFd);
    }
    return sockets;
}
