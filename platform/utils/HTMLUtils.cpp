#include "HTMLUtils.h"

#include "ColorUtils.h"

#include <QUuid>

namespace {

bool isIdentifierChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

QString replaceNonIdentifierChars(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        result.append(isIdentifierChar(c) ? c : QLatin1Char('_'));
    return result;
}

// CSS identifiers may not begin with a digit or a hyphen followed by anything
// but a letter; a leading underscore keeps every such text valid.
QString compliantIdentifier(const QString &text)
{
    QString result = replaceNonIdentifierChars(text);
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

QString HTMLUtils::encodeToJavascriptText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\':
            result += QStringLiteral("\\\\");
            break;
        case '"':
            result += QStringLiteral("\\\"");
            break;
        case '\'':
            result += QStringLiteral("\\'");
            break;
        case '\n':
            result += QStringLiteral("\\n");
            break;
        case '\r':
            result += QStringLiteral("\\r");
            break;
        case '\t':
            result += QStringLiteral("\\t");
            break;
        default:
            // "<" and ">" could close the script element, "&" start an entity.
            if (u < 0x20 || u == '<' || u == '>' || u == '&' || u == 0x2028 || u == 0x2029)
                result += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result;
}

QString HTMLUtils::encodeToJsonText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    QChar previous;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\':
            result += QStringLiteral("\\\\");
            break;
        case '"':
            result += QStringLiteral("\\\"");
            break;
        case '\n':
            result += QStringLiteral("\\n");
            break;
        case '\r':
            result += QStringLiteral("\\r");
            break;
        case '\t':
            result += QStringLiteral("\\t");
            break;
        case '/':
            // "</" would close a script element holding the text.
            result += previous == QLatin1Char('<') ? QStringLiteral("\\/") : QStringLiteral("/");
            break;
        default:
            // JSON forbids raw control characters; before ES2019 the line
            // separators ended a JavaScript string.
            if (u < 0x20 || u == 0x2028 || u == 0x2029)
                result += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
        previous = c;
    }
    return result;
}

QString HTMLUtils::encodeJsonForScript(const QString &json)
{
    QString result = json;
    result.replace(QLatin1String("</"), QLatin1String("<\\/"));
    result.replace(QChar(0x2028), QLatin1String("\\u2028"));
    result.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return result;
}

QString HTMLUtils::encodeToHtmlAttribute(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            result += QStringLiteral("&amp;");
            break;
        case '<':
            result += QStringLiteral("&lt;");
            break;
        case '>':
            result += QStringLiteral("&gt;");
            break;
        case '"':
            result += QStringLiteral("&quot;");
            break;
        case '\'':
            result += QStringLiteral("&#39;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString HTMLUtils::colorToCss(const QColor &color)
{
    return ColorUtils::colorToCss(color);
}

QString HTMLUtils::formatCompliantFolder(const QString &text)
{
    return replaceNonIdentifierChars(text);
}
