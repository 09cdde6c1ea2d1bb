#include "SmtHtmlSanitizer.h"

#include <QVector>

#include <array>

namespace {

// The elements kept, by index: the blocks first, then the inline ones, the
// classic text's own last (its older texts hold b and i).
const std::array<QLatin1String, 18> ELEMENTS = {
    QLatin1String("p"),  QLatin1String("ul"), QLatin1String("ol"),   QLatin1String("li"),
    QLatin1String("h1"), QLatin1String("h2"), QLatin1String("h3"),   QLatin1String("h4"),
    QLatin1String("h5"), QLatin1String("h6"), QLatin1String("span"), QLatin1String("strong"),
    QLatin1String("em"), QLatin1String("u"),  QLatin1String("s"),    QLatin1String("a"),
    QLatin1String("b"),  QLatin1String("i")};
const int PARAGRAPH = 0;
const int UNORDERED_LIST = 1;
const int ORDERED_LIST = 2;
const int ITEM = 3;
const int FIRST_HEADING = 4;
const int FIRST_INLINE = 10;
const int SPAN = 10;
const int LINK = 15;
const int FIRST_CLASSIC_ONLY = 16;

int elementIndex(const QString &name, bool classic)
{
    const int kept = classic ? int(ELEMENTS.size()) : FIRST_CLASSIC_ONLY;
    for (int i = 0; i < kept; ++i) {
        if (name == ELEMENTS[size_t(i)])
            return i;
    }
    return -1;
}

bool isBlock(int element)
{
    return element < FIRST_INLINE;
}

bool isHeading(int element)
{
    return element >= FIRST_HEADING && element < FIRST_INLINE;
}

// A paragraph, an item or a heading: its end ends a line of the plain text.
bool endsLine(int element)
{
    return element == PARAGRAPH || element == ITEM || isHeading(element);
}

// Elements whose content is no text of the page: they go with it.
bool dropsContent(const QString &name)
{
    static const std::array<QLatin1String, 12> names = {
        QLatin1String("script"), QLatin1String("style"),    QLatin1String("head"),
        QLatin1String("title"),  QLatin1String("noscript"), QLatin1String("template"),
        QLatin1String("iframe"), QLatin1String("object"),   QLatin1String("textarea"),
        QLatin1String("select"), QLatin1String("svg"),      QLatin1String("math")};
    for (const QLatin1String &dropped : names) {
        if (name == dropped)
            return true;
    }
    return false;
}

bool isAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isHexDigit(QChar c)
{
    const ushort u = c.unicode() | 0x20;
    return isAsciiDigit(c) || (u >= 'a' && u <= 'f');
}

// The character a reference names: &#N; &#xH; or one of the few names a
// text holds; 0 for any other.
uint referencedCharacter(QStringView reference)
{
    uint code = 0;
    if (reference.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
        code = reference.mid(2).toString().toUInt(nullptr, 16);
    else if (reference.startsWith(QLatin1Char('#')))
        code = reference.mid(1).toString().toUInt();
    else if (reference == QLatin1String("amp"))
        code = '&';
    else if (reference == QLatin1String("lt"))
        code = '<';
    else if (reference == QLatin1String("gt"))
        code = '>';
    else if (reference == QLatin1String("quot"))
        code = '"';
    else if (reference == QLatin1String("apos"))
        code = '\'';
    else if (reference == QLatin1String("nbsp"))
        code = 0xA0;
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return code;
}

// The length of the reference's name at the position (after "&", before
// ";"): up to 7 decimal digits after "#", up to 6 hexadecimal ones after
// "#x", or 2 to 6 letters; 0 when none ends there with ";".
int referenceLength(QStringView text, int from)
{
    int i = from;
    int min = 2;
    int max = 6;
    bool (*accepts)(QChar) = isAsciiLetter;
    if (i < text.size() && text.at(i) == QLatin1Char('#')) {
        ++i;
        min = 1;
        max = 7;
        accepts = isAsciiDigit;
        if (i < text.size() && (text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X'))) {
            ++i;
            max = 6;
            accepts = isHexDigit;
        }
    }
    const int start = i;
    while (i < text.size() && accepts(text.at(i)))
        ++i;
    const int count = i - start;
    if (count < min || count > max || i >= text.size() || text.at(i) != QLatin1Char(';'))
        return 0;
    return i - from;
}

QString decodeEntities(QStringView text)
{
    QString out;
    out.reserve(int(text.size()));
    int copied = 0;
    int from = 0;
    while (true) {
        const int amp = int(text.indexOf(QLatin1Char('&'), from));
        if (amp < 0)
            break;
        from = amp + 1;
        const int length = referenceLength(text, from);
        if (length == 0)
            continue;
        const uint code = referencedCharacter(text.mid(from, length));
        from += length + 1;
        if (code == 0)
            continue;
        out.append(text.mid(copied, amp - copied));
        if (QChar::requiresSurrogates(code)) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(code));
        }
        copied = from;
    }
    out.append(text.mid(copied));
    return out;
}

void appendEscaped(QString &out, QStringView text, bool nbspEntity)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out.append(QLatin1String("&amp;"));
            break;
        case '<':
            out.append(QLatin1String("&lt;"));
            break;
        case '>':
            out.append(QLatin1String("&gt;"));
            break;
        case '"':
            out.append(QLatin1String("&quot;"));
            break;
        case 0xA0:
            if (nbspEntity)
                out.append(QLatin1String("&nbsp;"));
            else
                out.append(c);
            break;
        default:
            out.append(c);
        }
    }
}

// One start or end tag read from the fragment, with the attributes a
// markup may keep (decoded; the first of a name counts).
struct Tag
{
    QString name;
    bool closing = false;
    bool selfClosing = false;
    bool hasHref = false;
    QString classes;
    QString dataLink;
    QString href;
    QString style;
};

void keepAttribute(Tag *tag, QStringView name, QStringView value)
{
    const auto matches = [name](const char *wanted) {
        return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
    };
    if (matches("class") && tag->classes.isNull())
        tag->classes = decodeEntities(value);
    else if (matches("style") && tag->style.isNull())
        tag->style = decodeEntities(value);
    else if (matches("data-link") && tag->dataLink.isNull())
        tag->dataLink = decodeEntities(value);
    else if (matches("href") && !tag->hasHref) {
        tag->hasHref = true;
        tag->href = decodeEntities(value);
    }
}

bool endsAttributeName(QChar c)
{
    return c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('/') || c == QLatin1Char('=');
}

// Reads the tag starting at pos (on '<'), its attributes as a browser reads
// them; returns the position after it, or -1 when the rest is not a tag (it
// is then text).
int readTag(const QString &html, int pos, Tag *tag)
{
    const int size = html.size();
    const QChar *text = html.constData();
    int i = pos + 1;
    if (i < size && text[i] == QLatin1Char('/')) {
        tag->closing = true;
        ++i;
    }
    const int nameStart = i;
    while (i < size && text[i].unicode() < 128 && text[i].isLetterOrNumber())
        ++i;
    if (i == nameStart || !text[nameStart].isLetter())
        return -1;
    tag->name = html.mid(nameStart, i - nameStart).toLower();
    while (i < size) {
        const QChar c = text[i];
        if (c == QLatin1Char('>'))
            return i + 1;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('/')) {
            ++i;
            if (i < size && text[i] == QLatin1Char('>')) {
                tag->selfClosing = true;
                return i + 1;
            }
            continue;
        }
        // An attribute's name may start with "=".
        const int attributeStart = i++;
        while (i < size && !endsAttributeName(text[i]))
            ++i;
        const QStringView name(text + attributeStart, i - attributeStart);
        int j = i;
        while (j < size && text[j].isSpace())
            ++j;
        if (j == size || text[j] != QLatin1Char('=')) {
            keepAttribute(tag, name, QStringView());
            i = j;
            continue;
        }
        ++j;
        while (j < size && text[j].isSpace())
            ++j;
        int valueStart = j;
        int valueEnd = j;
        if (j < size && (text[j] == QLatin1Char('"') || text[j] == QLatin1Char('\''))) {
            valueStart = j + 1;
            valueEnd = html.indexOf(text[j], valueStart);
            if (valueEnd < 0)
                valueEnd = size;
            i = qMin(valueEnd + 1, size);
        } else {
            while (valueEnd < size && !text[valueEnd].isSpace() && text[valueEnd] != QLatin1Char('>'))
                ++valueEnd;
            i = valueEnd;
        }
        keepAttribute(tag, name, QStringView(text + valueStart, valueEnd - valueStart));
    }
    return size;
}

bool isIdentifier(QStringView name)
{
    if (name.isEmpty() || !(isAsciiLetter(name.at(0)) || name.at(0) == QLatin1Char('_')))
        return false;
    for (const QChar c : name) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// The class names that are plain identifiers, for a classic text only its
// own ones.
QString safeClasses(const QString &classes, SmtHtmlSanitizer::Markup markup)
{
    QString kept;
    int from = 0;
    while (from < classes.size()) {
        while (from < classes.size() && classes.at(from).isSpace())
            ++from;
        int end = from;
        while (end < classes.size() && !classes.at(end).isSpace())
            ++end;
        const QStringView name = QStringView(classes).mid(from, end - from);
        from = end;
        if (!isIdentifier(name))
            continue;
        if (markup == SmtHtmlSanitizer::Markup::ClassicText && !name.startsWith(QLatin1String("zqis-")) &&
            !name.startsWith(QLatin1String("zqStyle-")))
            continue;
        if (!kept.isEmpty())
            kept.append(QLatin1Char(' '));
        kept.append(name);
    }
    return kept;
}

bool isEncodedLink(const QString &href)
{
    for (const QChar c : href) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('/') &&
            c != QLatin1Char('='))
            return false;
    }
    return true;
}

// The properties of a classic text's style attribute: those of its text
// formats, and for blocks those of its paragraphs.
bool isStyleProperty(QStringView name, bool block)
{
    static const std::array<QLatin1String, 9> text = {
        QLatin1String("font-family"), QLatin1String("font-size"),      QLatin1String("font-weight"),
        QLatin1String("font-style"),  QLatin1String("color"),          QLatin1String("text-decoration"),
        QLatin1String("line-height"), QLatin1String("letter-spacing"), QLatin1String("word-spacing")};
    static const std::array<QLatin1String, 6> paragraph = {
        QLatin1String("text-align"),   QLatin1String("margin"),        QLatin1String("margin-top"),
        QLatin1String("margin-right"), QLatin1String("margin-bottom"), QLatin1String("margin-left")};
    for (const QLatin1String &property : text) {
        if (name == property)
            return true;
    }
    if (!block)
        return false;
    for (const QLatin1String &property : paragraph) {
        if (name == property)
            return true;
    }
    return false;
}

// Whether the value reads as plain words, numbers, lengths, colours and
// quoted family names: no url() or other function than a colour's, no
// escape, no keyword mark such as "!important", no quote left open.
bool isSafeStyleValue(QStringView value)
{
    if (value.isEmpty())
        return false;
    int quotes = 0;
    int functionStart = -1;
    bool inFunction = false;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('(')) {
            if (inFunction || functionStart < 0)
                return false;
            const QStringView function = value.mid(functionStart, i - functionStart);
            if (function.compare(QLatin1String("rgb"), Qt::CaseInsensitive) != 0 &&
                function.compare(QLatin1String("rgba"), Qt::CaseInsensitive) != 0 &&
                function.compare(QLatin1String("hsl"), Qt::CaseInsensitive) != 0 &&
                function.compare(QLatin1String("hsla"), Qt::CaseInsensitive) != 0)
                return false;
            inFunction = true;
            continue;
        }
        if (c == QLatin1Char(')')) {
            if (!inFunction)
                return false;
            inFunction = false;
            functionStart = -1;
            continue;
        }
        if (c.isLetter()) {
            if (functionStart < 0)
                functionStart = i;
            continue;
        }
        functionStart = -1;
        if (c == QLatin1Char('\''))
            ++quotes;
        else if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('#') && c != QLatin1Char('%') &&
                 c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') &&
                 c != QLatin1Char('_') && c != QLatin1Char('+'))
            return false;
    }
    return !inFunction && quotes % 2 == 0;
}

// The declarations of the style attribute that a classic text keeps,
// written "name: value;" and separated by blanks.
QString safeStyle(const QString &style, bool block)
{
    QString kept;
    int from = 0;
    while (from < style.size()) {
        int end = style.indexOf(QLatin1Char(';'), from);
        if (end < 0)
            end = style.size();
        const QStringView declaration = QStringView(style).mid(from, end - from);
        from = end + 1;
        const int colon = int(declaration.indexOf(QLatin1Char(':')));
        if (colon < 0)
            continue;
        const QString name = declaration.left(colon).trimmed().toString().toLower();
        // Double quotes would end the attribute: family names take single ones.
        const QString value =
            declaration.mid(colon + 1).trimmed().toString().replace(QLatin1Char('"'), QLatin1Char('\''));
        if (!isStyleProperty(name, block) || !isSafeStyleValue(value))
            continue;
        if (!kept.isEmpty())
            kept.append(QLatin1Char(' '));
        kept.append(name + QLatin1String(": ") + value + QLatin1Char(';'));
    }
    return kept;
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

// One rewrite's output: the fragment written so far, its plain text when
// asked, and the elements still open.
class FragmentWriter
{
public:
    FragmentWriter(SmtHtmlSanitizer::Markup markup, const SmtHtmlSanitizer::LinkAttributes *linkAttributes,
                   QString *plain, int size)
        : mClassic(markup == SmtHtmlSanitizer::Markup::ClassicText)
        , mMarkup(markup)
        , mLinkAttributes(linkAttributes)
        , mPlain(plain)
    {
        mOut.reserve(size);
    }

    void text(QStringView raw)
    {
        if (raw.isEmpty())
            return;
        const QString text = decodeEntities(raw);
        appendEscaped(mOut, text, mClassic);
        if (mPlain)
            *mPlain += text;
    }

    void lineBreak()
    {
        mOut += QLatin1String("<br/>");
        if (mPlain)
            *mPlain += QLatin1Char('\n');
    }

    void start(int element, const Tag &tag)
    {
        if (isBlock(element))
            closeBeforeBlock(element);
        bool written = true;
        const QString startTag = startTagOf(element, tag, &written);
        if (tag.selfClosing) {
            if (written) {
                mOut += startTag;
                mOut += QLatin1String("></");
                mOut += ELEMENTS[size_t(element)];
                mOut += QLatin1Char('>');
            }
            if (mPlain && endsLine(element))
                *mPlain += QLatin1Char('\n');
            return;
        }
        if (written)
            mOut += startTag + QLatin1Char('>');
        mOpen.append({element, written});
        ++mOpenCount[size_t(element)];
        if (isList(element))
            mLists.append(element);
    }

    // An end tag of an element that is not open is dropped.
    void end(int element)
    {
        if (mOpenCount[size_t(element)] > 0)
            closeThrough(element);
    }

    QString finish()
    {
        while (!mOpen.isEmpty())
            close();
        return mOut;
    }

private:
    struct Open
    {
        int element;
        bool written;
    };

    static bool isList(int element)
    {
        return element == UNORDERED_LIST || element == ORDERED_LIST || element == ITEM;
    }

    // The start tag without its ">"; written is cleared for a link that
    // has nothing to lead to.
    QString startTagOf(int element, const Tag &tag, bool *written) const
    {
        QString start(QLatin1Char('<'));
        start += ELEMENTS[size_t(element)];
        if (element == LINK)
            start += linkAttributes(tag, written);
        if (mClassic || element == SPAN) {
            const QString classes = safeClasses(tag.classes, mMarkup);
            if (!classes.isEmpty())
                start += QLatin1String(" class=\"") + classes + QLatin1Char('"');
        }
        if (mClassic) {
            const QString style = safeStyle(tag.style, isBlock(element));
            if (!style.isEmpty())
                start += QLatin1String(" style=\"") + style + QLatin1Char('"');
        }
        return start;
    }

    QString linkAttributes(const Tag &tag, bool *written) const
    {
        if (mClassic) {
            *written = tag.hasHref && isEncodedLink(tag.href);
            return QLatin1String(" href=\"") + tag.href + QLatin1Char('"');
        }
        bool isIndex = false;
        const int index = tag.dataLink.toInt(&isIndex);
        if (!isIndex || index < 0) {
            *written = false;
            return QString();
        }
        if (!mLinkAttributes)
            return QStringLiteral(" data-link=\"%1\"").arg(index);
        const QString attributes = (*mLinkAttributes)(index).trimmed();
        *written = !attributes.isEmpty();
        return QLatin1Char(' ') + attributes;
    }

    void close()
    {
        const Open last = mOpen.takeLast();
        --mOpenCount[size_t(last.element)];
        if (isList(last.element))
            mLists.removeLast();
        if (last.written) {
            mOut += QLatin1String("</");
            mOut += ELEMENTS[size_t(last.element)];
            mOut += QLatin1Char('>');
        }
        if (mPlain && endsLine(last.element))
            *mPlain += QLatin1Char('\n');
    }

    void closeThrough(int element)
    {
        while (mOpen.last().element != element)
            close();
        close();
    }

    // A block starts where a browser would close what cannot hold it: an
    // open paragraph, the open item of the same list, a heading it would
    // be written straight into. The rules look at the elements written
    // only (a link left out is no parent), as a second pass over the
    // output sees them: the output holds no nesting that they would change,
    // so that cleaning it again gives it back as it is.
    void closeBeforeBlock(int element)
    {
        if (mOpenCount[PARAGRAPH] > 0)
            closeThrough(PARAGRAPH);
        if (element == ITEM && !mLists.isEmpty() && mLists.last() == ITEM)
            closeThrough(ITEM);
        const int parent = innermostWritten();
        if (isHeading(element) && isHeading(parent))
            closeThrough(parent);
    }

    // The innermost open element that is written; -1 when none is.
    int innermostWritten() const
    {
        for (int i = mOpen.size() - 1; i >= 0; --i) {
            if (mOpen.at(i).written)
                return mOpen.at(i).element;
        }
        return -1;
    }

    const bool mClassic;
    const SmtHtmlSanitizer::Markup mMarkup;
    const SmtHtmlSanitizer::LinkAttributes *mLinkAttributes;
    QString *mPlain;
    QString mOut;
    QVector<Open> mOpen;
    // How many elements of each kind are open: an end tag of a kind that
    // is not open is dropped at once, without searching the stack.
    std::array<int, ELEMENTS.size()> mOpenCount{};
    // The open lists and items, innermost last.
    QVector<int> mLists;
};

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
    FragmentWriter writer(mMarkup, linkAttributes, plain, html.size());
    const QStringView source(html);
    int pos = 0;
    while (pos < html.size()) {
        const int lt = html.indexOf(QLatin1Char('<'), pos);
        if (lt < 0) {
            writer.text(source.mid(pos));
            break;
        }
        writer.text(source.mid(pos, lt - pos));
        if (source.mid(lt, 4) == QLatin1String("<!--")) {
            const int end = html.indexOf(QLatin1String("-->"), lt + 4);
            pos = end < 0 ? html.size() : end + 3;
            continue;
        }
        if (source.mid(lt, 2) == QLatin1String("<!") || source.mid(lt, 2) == QLatin1String("<?")) {
            const int end = html.indexOf(QLatin1Char('>'), lt);
            pos = end < 0 ? html.size() : end + 1;
            continue;
        }
        Tag tag;
        const int next = readTag(html, lt, &tag);
        if (next < 0) {
            writer.text(QStringView(u"<"));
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
                writer.lineBreak();
            continue;
        }
        const int element = elementIndex(tag.name, mMarkup == Markup::ClassicText);
        if (element < 0)
            continue;
        if (tag.closing)
            writer.end(element);
        else
            writer.start(element, tag);
    }
    return writer.finish();
}
