/*
 * Picks an IPv4 address of this machine from its network interfaces and checks the form of e-mail
 * addresses. Both e-mail patterns are built from one address expression, so a single address and a
 * list entry follow the same form. Each pattern is compiled on first use and kept in a
 * function-local static.
 */
#include "NetUtils.h"

#include <QNetworkInterface>
#include <QRegularExpression>

namespace {

bool isPrivate(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

// One e-mail address as an HTML e-mail input accepts it.
const QString EMAIL_ADDRESS =
    QStringLiteral("[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?"
                   "(?:\\.[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?)*");

} // namespace

namespace NetUtils {

QString mainIpAddress()
{
    QString firstPublic;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback())
                continue;
            // A private address ends the search at once, even after a public one was met; the
            // first public one is kept only as a fallback.
            if (isPrivate(address))
                return address.toString();
            if (firstPublic.isEmpty())
                firstPublic = address.toString();
        }
    }
    return firstPublic.isEmpty() ? QStringLiteral("127.0.0.1") : firstPublic;
}

bool checkEmailAdress(const QString &text)
{
    // Anchored at the very end: "$" would also let a final line break through.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(EMAIL_ADDRESS));
    return pattern.match(text).hasMatch();
}

// At least one address is needed and a final ";" is refused: "a@b; c@d" matches, "a@b;" and an
// empty text do not.
const QRegularExpression &emailAddressMultiRx()
{
    // Anchored at the very end, as above; blanks are spaces and tabs only.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \\t]*%1[ \\t]*(?:;[ \\t]*%1[ \\t]*)*").arg(EMAIL_ADDRESS)));
    return pattern;
}

} // namespace NetUtils
