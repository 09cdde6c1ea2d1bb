#include "LinkAddressPolicy.h"

#include <QStringList>

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isSchemeCharacter(QChar c)
{
    return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || c == QLatin1Char('.');
}

// The address as a browser's address parser starts from it.
QString browserForm(const QString &address)
{
    int first = 0;
    int last = address.size() - 1;
    while (first <= last && address.at(first).unicode() <= 0x20)
        ++first;
    while (last >= first && address.at(last).unicode() <= 0x20)
        --last;
    QString text = address.mid(first, last - first + 1);
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace

QString LinkAddressPolicy::schemeOf(const QString &address)
{
    const QString text = browserForm(address);
    if (text.isEmpty() || !isAsciiLetter(text.at(0)))
        return QString();
    int end = 1;
    while (end < text.size() && isSchemeCharacter(text.at(end)))
        ++end;
    if (end >= text.size() || text.at(end) != QLatin1Char(':'))
        return QString();
    return text.left(end).toLower();
}

bool LinkAddressPolicy::isAllowed(const QString &address)
{
    static const QStringList refused{
        // Script.
        QStringLiteral("javascript"), QStringLiteral("vbscript"), QStringLiteral("livescript"),
        // Content carried by the address or made by the page.
        QStringLiteral("data"), QStringLiteral("blob"), QStringLiteral("mhtml"),
        // The visitor's files, archives and the browser's own pages.
        QStringLiteral("file"), QStringLiteral("filesystem"), QStringLiteral("jar"), QStringLiteral("ms-its"),
        QStringLiteral("mk"), QStringLiteral("res"), QStringLiteral("about"), QStringLiteral("view-source"),
        QStringLiteral("chrome"), QStringLiteral("chrome-extension"), QStringLiteral("moz-extension"),
        QStringLiteral("resource"), QStringLiteral("wyciwyg"),
        // Handlers of the visitor's system that fetch and open what the address names.
        QStringLiteral("ms-msdt"), QStringLiteral("search-ms"), QStringLiteral("search"),
        QStringLiteral("ms-officecmd"), QStringLiteral("ms-word"), QStringLiteral("ms-excel"),
        QStringLiteral("ms-powerpoint"), QStringLiteral("ms-appinstaller")};
    return !refused.contains(schemeOf(address));
}
