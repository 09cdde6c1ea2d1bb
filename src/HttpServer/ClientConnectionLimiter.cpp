/*
 * Caps how many connections one client address holds on a server port, by comparing the sockets
 * open now with those judged at earlier calls. Each call lists the port's connected sockets
 * through /proc/self/fd, carries over the earlier verdicts, then judges the newcomers against the
 * count per address. The two sets of verdicts are shared between calls, so the whole pass runs
 * under the mutex.
 */
#include "ClientConnectionLimiter.h"

#include "LogRecord.h"

#include <dirent.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// The numeric address and the port of one end of a socket; false when the
// descriptor is not a connected IP socket.
bool socketEnd(int socketFd, bool peer, QString *address, int *port)
{
    sockaddr_storage end = {};
    socklen_t length = sizeof(end);
    auto *endAddress = reinterpret_cast<sockaddr *>(&end);
    // A listening socket has a local end but no peer, so asking for the peer fails here and keeps
    // it out of the list.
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

} // namespace

ClientConnectionLimiter::ClientConnectionLimiter(int port, int maxPerClient)
    : mPort(port), mMaxPerClient(maxPerClient)
{}

void ClientConnectionLimiter::connectionTakenUp()
{
    std::lock_guard<std::mutex> lock(mMutex);
    const QHash<Connection, int> sockets = serverSockets();
    QSet<Connection> admitted;
    QSet<Connection> refused;
    QHash<QString, int> held;
    QList<Connection> fresh;
    // Old connections are all counted before a new one is judged: the hash has no useful order,
    // and a newcomer met early would see too low a count.
    for (auto it = sockets.cbegin(); it != sockets.cend(); ++it) {
        if (mAdmitted.contains(it.key())) {
            admitted.insert(it.key());
            ++held[it.key().first];
        } else if (mRefused.contains(it.key())) {
            // Not counted in held, so a refused connection takes up none of its client's
            // allowance.
            refused.insert(it.key());
        } else {
            fresh.append(it.key());
        }
    }
    for (const Connection &connection : qAsConst(fresh)) {
        // An address not met yet starts at 0. With a limit of 2, one admitted connection and two
        // fresh ones, the first fresh one raises the count to 2 and the second is refused.
        int &count = held[connection.first];
        if (count < mMaxPerClient) {
            ++count;
            admitted.insert(connection);
            continue;
        }
        LOG_RECORD(LogRecord::Trace) << "http server: too many connections from " << connection.first;
        ::shutdown(sockets.value(connection), SHUT_RDWR);
        refused.insert(connection);
    }
    // What is no longer open is forgotten.
    mAdmitted = admitted;
    mRefused = refused;
}

QHash<ClientConnectionLimiter::Connection, int> ClientConnectionLimiter::serverSockets() const
{
    QHash<Connection, int> sockets;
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
        // The local end is read first to match the port; the second call then overwrites address
        // and port with the client's, which form the key.
        if (!number || socketFd == ::dirfd(descriptors) || !socketEnd(socketFd, false, &address, &port) ||
            port != mPort || !socketEnd(socketFd, true, &address, &port))
            continue;
        sockets.insert({address, port}, socketFd);
    }
    ::closedir(descriptors);
    return sockets;
}
