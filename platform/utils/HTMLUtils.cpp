#include "HTMLUtils.h"

#include <QUuid>

namespace {

bool isIdentifierChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

// CSS identifiers may not begin with a digit or a hyphen followed by anything
// but a letter; a leading underscore keeps every such text valid.
QString compliantIdentifier(const QString &text)
{
    QString result;
    result.reserve(text.size() + 1);
    for (const QChar c : text)
        result.append(isIdentifierChar(c) ? c : QLatin1Char('_'));
    if (result.isEmpty() || result.at(0).isDigit() || result.at(0) == QLatin1Char('-'))
        result.prepend(QLatin1Char('_'));
    return result;
}

} // namespace

QString HTMLUtils::generateUUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString HTMLUtils::formatCompliantcssClassName(const QString &text)
{
    return compliantIdentifier(text);
}

QString HTMLUtils::formatCompliantcssId(const QString &text)
{
    return compliantIdentifier(text);
}
