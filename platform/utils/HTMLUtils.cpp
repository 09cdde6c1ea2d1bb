/*
 * Turns free text into forms that CSS, JavaScript, JSON and HTML accept, and HTML back into plain
 * text. The CSS name functions share one replacement pass and one prefix rule, while the folder
 * name takes the replacement alone. Both string encoders hand each character to a common escape
 * step first and deal with it themselves only when that step declines it. The methods keep no
 * state between calls beyond the constant patterns and entity table of the tag remover.
 */
#include "HTMLUtils.h"

#include "ColorUtils.h"

#include <QHash>
#include <QRegularExpression>
#include <QUuid>

namespace {

bool isIdentifierChar(QChar c)
{
    // Plain ASCII ranges, because QChar's own letter tests would also accept accented and
    // non-Latin letters.
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
}

QString replaceNonIdentifierChars(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // Works per UTF-16 unit, so the length never changes: "été 1" becomes "_t__1". Different texts
    // can give the same result ("a b" and "a.b"), so uniqueness is up to the caller.
    for (const QChar c : text)
        result.append(isIdentifierChar(c) ? c : QLatin1Char('_'));
    return result;
}

// CSS identifiers may not begin with a digit or a hyphen followed by anything
// but a letter; a leading underscore keeps every such text valid.
QString compliantIdentifier(const QString &text)
{
    QString result = replaceNonIdentifierChars(text);
    // Tested after the replacement: "2 cols" is "2_cols" by now and leaves as "_2_cols". The empty
    // test comes first because at(0) needs a character.
    if (result.isEmpty() || result.at(0).isDigit() || result.at(0) == QLatin1Char('-'))
        result.prepend(QLatin1Char('_'));
    return result;
}

} // namespace

QString HTMLUtils::generateUUID()
{
    // May begin with a digit, so as an id in a CSS selector it still needs the prefix of
    // formatCompliantcssId.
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

namespace {

// The escapes a quoted JavaScript string and a JSON string share: backslash,
// double quote, line breaks and tab by name, other control characters and the
// line separators U+2028 and U+2029 (which ended a JavaScript string before
// ES2019) as \u escapes. False when c needs none of them.
bool appendStringEscape(QString &result, QChar c)
{
    const ushort u = c.unicode();
    switch (u) {
    case '\\':
        result += QStringLiteral("\\\\");
        return true;
    case '"':
        result += QStringLiteral("\\\"");
        return true;
    case '\n':
        result += QStringLiteral("\\n");
        return true;
    case '\r':
        result += QStringLiteral("\\r");
        return true;
    case '\t':
        result += QStringLiteral("\\t");
        return true;
    default:
        break;
    }
    if (u >= 0x20 && u != 0x2028 && u != 0x2029)
        return false;
    result += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    return true;
}

} // namespace

QString HTMLUtils::encodeToJavascriptText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Backslashes of the input are doubled here; those added below go straight into the result
        // and are not escaped again.
        if (appendStringEscape(result, c))
            continue;
        const ushort u = c.unicode();
        if (u == '\'')
            result += QStringLiteral("\\'");
        // "<" and ">" could close the script element, "&" start an entity.
        else if (u == '<' || u == '>' || u == '&')
            result += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

QString HTMLUtils::encodeToJsonText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    QChar previous;
    for (const QChar c : text) {
        if (!appendStringEscape(result, c)) {
            // "</" would close a script element holding the text.
            if (c == QLatin1Char('/') && previous == QLatin1Char('<'))
                result += QStringLiteral("\\/");
            else
                result += c;
        }
        // Set after an escaped character too, so a slash is judged by its direct neighbour in the
        // input, not by what was written for it.
        previous = c;
    }
    return result;
}

QString HTMLUtils::encodeJsonForScript(const QString &json)
{
    QString result = json;
    // JSON reads "\/" in a string as a plain slash. Text already escaped no longer holds the pair,
    // so a second call changes nothing.
    result.replace(QLatin1String("</"), QLatin1String("<\\/"));
    result.replace(QChar(0x2028), QLatin1String("\\u2028"));
    result.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return result;
}

QString HTMLUtils::encodeToHtmlAttribute(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // One pass over the input, so the "&" of a reference just added is not escaped again, as
    // chained replacements could do.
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
    // No underscore is put in front, so "2024" and "-a" stay as they are.
    return replaceNonIdentifierChars(text);
}

QString HTMLUtils::textWithoutHtmlTags(const QString &html, bool keepLineBreaks, bool decodeEntities)
{
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    // Must run before the general tag pattern, which would remove the breaks without a trace.
    text.replace(lineBreak, keepLineBreaks ? QStringLiteral("\n") : QStringLiteral(" "));
    // Tags go before references are decoded, so "&lt;b&gt;" ends as visible text instead of being
    // removed as a tag.
    text.remove(tag);
    if (!decodeEntities)
        return text;
    // The digit limits keep the number within 9999999 or 0xffffff, so the conversion cannot
    // overflow.
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]+);"));
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QString(QChar(0xa0))}};
    QString result;
    int last = 0;
    // Matches come from the undecoded text, so "&amp;lt;" becomes "&lt;" and is not decoded twice.
    QRegularExpressionMatchIterator it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString decoded;
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex =
                name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            bool ok = false;
            const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            // Zero, lone surrogates and values past the end of Unicode leave decoded empty, as an
            // unknown name does.
            if (ok && code > 0 && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff))
                decoded = QString::fromUcs4(&code, 1);
        } else {
            decoded = named.value(name);
        }
        // last stays put, so the reference is copied unchanged with the next piece: in
        // "a&amp;b&foo;c" the tail "b&foo;c" is added after the loop.
        if (decoded.isEmpty())
            continue;
        result += text.midRef(last, match.capturedStart() - last);
        result += decoded;
        last = match.capturedEnd();
    }
    result += text.midRef(last);
    return result;
}
