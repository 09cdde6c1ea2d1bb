#include "PreviewRequestGate.h"

#include <QHostAddress>
#include <QNetworkInterface>

PreviewRequestGate::PreviewRequestGate(const QString &root, int port, bool lanAccess)
    : mRoot(root), mPort(port), mLanAccess(lanAccess), mConnections(port, MAX_IDLE_CONNECTIONS)
{}

bool PreviewRequestGate::acceptsHosts(const QByteArrayList &hosts) const
{
    return hosts.size() == 1 && acceptsHost(hosts.first());
}

// The port is required: the server never runs on the default port, so a
// browser always sends it.
bool PreviewRequestGate::acceptsHost(const QByteArray &host) const
{
    const QString value = QString::fromLatin1(host).trimmed();
    const int colon = value.lastIndexOf(QLatin1Char(':'));
    if (colon < 0 || value.mid(colon + 1) != QString::number(mPort))
        return false;
    QString name = value.left(colon);
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    else if (name.contains(QLatin1Char(':')))
        return false;
    if (name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    return isOwnAddress(name);
}

// Only written addresses: a name other than "localhost" may lead anywhere.
bool PreviewRequestGate::isOwnAddress(const QString &name) const
{
    QHostAddress address;
    if (!address.setAddress(name))
        return false;
    if (address.isLoopback())
        return true;
    // Read at each request: the machine's addresses change with its networks.
    return mLanAccess && QNetworkInterface::allAddresses().contains(address);
}
