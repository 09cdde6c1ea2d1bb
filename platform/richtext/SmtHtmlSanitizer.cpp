#include "SmtHtmlSanitizer.h"

#include <QRegularExpression>
#include <QSet>
#include <QVector>

namespace {

const QSet<QString> &allowedElements()
{
    static const QSet<QString> names = {
        QStringLiteral("p"),  QStringLiteral("span"), QStringLiteral("strong"), QStringLiteral("em"),
        QStringLiteral("u"),  QStringLiteral("s"),    QStringLiteral("a"),      QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("li"),   QStringLiteral("h1"),     QStringLiteral("h2"),
        QStringLiteral("h3"), QStringLiteral("h4"),   QStringLiteral("h5"),     QStringLiteral("h6")};
    return names;
}

bool dropsContent(const QString &name)
{
    return name == QLatin1String("script") || name == QLatin1String("style") ||
           name == QLatin1String("head") || name == QLatin1String("title");
}

bool endsLine(const QString &name)
{
    return name == QLatin1String("p") || name == QLatin1String("li") ||
           (name.size() == 2 && name.at(0) == QLatin1Char('h'));
}

QString decodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    QString out;
    int last = 0;
    QRegularExpressionMatchIterator it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += text.midRef(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1);
        uint code = 0;
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
            code = name.midRef(2).toUInt(nullptr, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.midRef(1).toUInt();
        else if (name == QLatin1String("amp"))
            code = '&';
        else if (name == QLatin1String("lt"))
            code = '<';
        else if (name == QLatin1String("gt"))
            code = '>';
        else if (name == QLatin1String("quot"))
            code = '"';
        else if (name == QLatin1String("apos"))
            code = '\'';
        else if (name == QLatin1String("nbsp"))
            code = 0xA0;
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += match.captured(0);
            continue;
        }
        out += QString::fromUcs4(&code, 1);
    }
    out += text.midRef(last);
    return out;
}

// One start or end tag read from the fragment.
struct Tag
{
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QString classes;
    QString dataLink;
};

QString attributeValue(const QString &attributes, const QString &name)
{
    const QRegularExpression pattern(
        QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))")
            .arg(QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(attributes);
    if (!match.hasMatch())
        return QString();
    for (int i = 1; i <= 3; ++i) {
        if (match.capturedStart(i) >= 0)
            return decodeEntities(match.captured(i));
    }
    return QString();
}

// Reads the tag starting at pos (on '<'); returns the position after it, or
// -1 when the rest is not a tag (it is then text).
int readTag(const QString &html, int pos, Tag *tag)
{
    int i = pos + 1;
    if (i < html.size() && html.at(i) == QLatin1Char('/')) {
        tag->closing = true;
        ++i;
    }
    const int nameStart = i;
    while (i < html.size() && html.at(i).isLetterOrNumber() && html.at(i).unicode() < 128)
        ++i;
    if (i == nameStart || !html.at(nameStart).isLetter())
        return -1;
    tag->name = html.mid(nameStart, i - nameStart).toLower();
    const int attributesStart = i;
    QChar quote;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            break;
        }
        ++i;
    }
    QString attributes = html.mid(attributesStart, i - attributesStart).trimmed();
    if (attributes.endsWith(QLatin1Char('/'))) {
        tag->selfClosing = true;
        attributes.chop(1);
    }
    tag->classes = attributeValue(attributes, QStringLiteral("class"));
    tag->dataLink = attributeValue(attributes, QStringLiteral("data-link"));
    // Texts handed over by older captions name their link by its index in
    // href; any other address is not a link of the text.
    if (tag->dataLink.isEmpty()) {
        static const QRegularExpression index(QStringLiteral("^[0-9]{1,6}$"));
        const QString href = attributeValue(attributes, QStringLiteral("href"));
        if (index.match(href).hasMatch())
            tag->dataLink = href;
    }
    return i < html.size() ? i + 1 : html.size();
}

QString safeClasses(const QString &classes)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*$"));
    QStringList kept;
    for (const QString &token :
         classes.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (name.match(token).hasMatch())
            kept.append(token);
    }
    return kept.join(QLatin1Char(' '));
}

// Where the content of a dropped element ends: after its end tag, or the end.
int skipContent(const QString &html, int pos, const QString &name)
{
    const int end = html.indexOf(QStringLiteral("</") + name, pos, Qt::CaseInsensitive);
    if (end < 0)
        return html.size();
    const int close = html.indexOf(QLatin1Char('>'), end);
    return close < 0 ? html.size() : close + 1;
}

} // namespace

QString SmtHtmlSanitizer::clean(const QString &html) const
{
    return rewrite(html, nullptr, nullptr);
}

QString SmtHtmlSanitizer::write(const QString &html, const LinkAttributes &linkAttributes) const
{
    return rewrite(html, &linkAttributes, nullptr);
}

QString SmtHtmlSanitizer::plainText(const QString &html) const
{
    QString plain;
    rewrite(html, nullptr, &plain);
    while (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    return plain;
}

QString SmtHtmlSanitizer::rewrite(const QString &html, const LinkAttributes *linkAttributes,
                                  QString *plain) const
{
    struct Open
    {
        QString name;
        bool written;
    };
    QVector<Open> open;
    QString out;
    int pos = 0;
    auto appendText = [&](const QString &raw) {
        const QString text = decodeEntities(raw);
        out += text.toHtmlEscaped();
        if (plain)
            *plain += text;
    };
    while (pos < html.size()) {
        const int lt = html.indexOf(QLatin1Char('<'), pos);
        if (lt < 0) {
            appendText(html.mid(pos));
            break;
        }
        appendText(html.mid(pos, lt - pos));
        if (html.midRef(lt, 4) == QLatin1String("<!--")) {
            const int end = html.indexOf(QStringLiteral("-->"), lt + 4);
            pos = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (html.midRef(lt, 2) == QLatin1String("<!") || html.midRef(lt, 2) == QLatin1String("<?")) {
            const int end = html.indexOf(QLatin1Char('>'), lt);
            pos = end < 0 ? html.size() : end + 1;
            continue;
        }
        Tag tag;
        const int next = readTag(html, lt, &tag);
        if (next < 0) {
            appendText(QStringLiteral("<"));
            pos = lt + 1;
            continue;
        }
        pos = next;
        if (dropsContent(tag.name)) {
            if (!tag.closing && !tag.selfClosing)
                pos = skipContent(html, pos, tag.name);
            continue;
        }
        if (tag.name == QLatin1String("br")) {
            if (!tag.closing)
                out += QStringLiteral("<br/>");
            if (plain && !tag.closing)
                *plain += QLatin1Char('\n');
            continue;
        }
        if (!allowedElements().contains(tag.name))
            continue;
        if (tag.closing) {
            int index = open.size() - 1;
            while (index >= 0 && open.at(index).name != tag.name)
                --index;
            if (index < 0)
                continue;
            while (open.size() > index) {
                const Open last = open.takeLast();
                if (last.written)
                    out += QStringLiteral("</%1>").arg(last.name);
                if (plain && endsLine(last.name))
                    *plain += QLatin1Char('\n');
            }
            continue;
        }
        QString start = QStringLiteral("<") + tag.name;
        bool written = true;
        if (tag.name == QLatin1String("span")) {
            const QString classes = safeClasses(tag.classes);
            if (!classes.isEmpty())
                start += QStringLiteral(" class=\"%1\"").arg(classes);
        } else if (tag.name == QLatin1String("a")) {
            bool isIndex = false;
            const int index = tag.dataLink.toInt(&isIndex);
            if (!isIndex || index < 0) {
                written = false;
            } else if (linkAttributes) {
                const QString attributes = (*linkAttributes)(index).trimmed();
                written = !attributes.isEmpty();
                start += QLatin1Char(' ') + attributes;
            } else {
                start += QStringLiteral(" data-link=\"%1\"").arg(index);
            }
        }
        if (tag.selfClosing) {
            if (written)
                out += start + QStringLiteral("></") + tag.name + QLatin1Char('>');
            continue;
        }
        if (written)
            out += start + QLatin1Char('>');
        open.append({tag.name, written});
    }
    while (!open.isEmpty()) {
        const Open last = open.takeLast();
        if (last.written)
            out += QStringLiteral("</%1>").arg(last.name);
        if (plain && endsLine(last.name))
            *plain += QLatin1Char('\n');
    }
    return out;
}
