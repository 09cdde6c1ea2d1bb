/*
 * Colours a line of HTML in layers, where a later setFormat replaces an earlier one: tags with
 * their values, then element names, comments and script blocks. The passes that can leave
 * something open share one line state through a pointer, so the last one to write it decides how
 * the next line starts. A line that ends inside a script block is finally handed to the script
 * tokenizer, whose result replaces that state.
 */
#include "Highlighter_HTML.h"

#include <QRegularExpression>

namespace {

// The values from 4 to 9 are the tokenizer's states 0 to 5 shifted by InsideScript. They must stay
// below 16, since the bits above the low four hold the brace depth.
enum HtmlLineState { NothingOpen = 0, InsideTag = 1, InsideComment = 2, InsideValue = 3, InsideScript = 4 };
const int HTML_SCRIPT_STATE_LAST = 9;

// The order does not matter: the word boundary after the alternation keeps "b" from matching in
// "<body". Matching is case-sensitive, so "<DIV" is not found.
const QStringList &htmlElementNames()
{
    static const QStringList names{
        "xmp",      "wbr",       "video",    "var",      "ul",         "u",       "tt",       "track",
        "tr",       "title",     "time",     "thead",    "th",         "tfoot",   "textarea", "template",
        "td",       "tbody",     "table",    "sup",      "summary",    "sub",     "style",    "strong",
        "strike",   "span",      "spacer",   "source",   "small",      "select",  "section",  "script",
        "samp",     "s",         "ruby",     "rtc",      "rt",         "rp",      "q",        "progress",
        "pre",      "plaintext", "picture",  "param",    "p",          "output",  "option",   "optgroup",
        "ol",       "object",    "noscript", "noframes", "noindex",    "noembed", "nobr",     "nav",
        "multicol", "meter",     "meta",     "menuitem", "menu",       "mark",    "marquee",  "map",
        "main",     "listing",   "link",     "li",       "legend",     "label",   "keygen",   "kbd",
        "isindex",  "ins",       "input",    "img",      "iframe",     "i",       "html",     "hr",
        "hgroup",   "header",    "head",     "h6",       "h5",         "h4",      "h3",       "h2",
        "h1",       "frameset",  "frame",    "form",     "footer",     "font",    "figure",   "figcaption",
        "fieldset", "embed",     "em",       "dt",       "dl",         "div",     "dir",      "dialog",
        "dfn",      "details",   "del",      "dd",       "datalist",   "data",    "comment",  "command",
        "colgroup", "col",       "code",     "cite",     "center",     "caption", "canvas",   "button",
        "br",       "blink",     "body",     "big",      "blockquote", "bgsound", "bdo",      "bdi",
        "basefont", "base",      "b",        "audio",    "aside",      "article", "area",     "applet",
        "address",  "acronym",   "abbr",     "a"};
    return names;
}

// One alternation per kind of name: a match cannot overlap another (each one
// starts at a '<' and ends at a word's end), so this finds what one pattern
// per element name finds.
const QRegularExpression &openingNamePattern()
{
    // Built on first use and kept, since the pattern is needed again for each highlighted line.
    static const QRegularExpression pattern(
        QStringLiteral("<\\b(?:%1)\\b").arg(htmlElementNames().join(QLatin1Char('|'))));
    return pattern;
}

const QRegularExpression &closingNamePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("</\\b(?:%1)\\b|<!\\bDOCTYPE\\b").arg(htmlElementNames().join(QLatin1Char('|'))));
    return pattern;
}

QTextCharFormat htmlFormat(const QColor &color, bool bold = false)
{
    QTextCharFormat format;
    format.setForeground(color);
    if (bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

// The depth is masked off first: 36 is depth 2 with state 4, so it counts as script. The -1 that
// Qt reports before the first line masks to 15 and does not.
bool isHtmlScriptState(int state)
{
    const int part = state & 0xF;
    return part >= InsideScript && part <= HTML_SCRIPT_STATE_LAST;
}

} // namespace

Highlighter_HTML::Highlighter_HTML(QTextDocument *document)
    : AbstractCodingHighlighter(document)
    , mTables{scriptKeywords(), scriptKnownIdentifiers(), scriptColors()}
    , mTagEdge(htmlFormat(QColor(QStringLiteral("#32a9dd"))))
    , mInsideTag(htmlFormat(Qt::blue, true))
    , mTagName(htmlFormat(Qt::darkBlue, true))
    , mAttributeValue(htmlFormat(Qt::darkGreen))
    , mComment(htmlFormat(Qt::darkGray))
    , mScriptBlock(htmlFormat(Qt::darkMagenta))
{}

// The order of the passes matters. In a script line "a < b" the tag pass sees an open tag, and an
// unclosed "<!--" is an open comment, but the script pass comes last and puts InsideScript back.
void Highlighter_HTML::highlightBlock(const QString &text)
{
    const int previous = previousBlockState();
    int lineState = NothingOpen;
    highlightTags(text, previous, &lineState);
    highlightNames(text);
    highlightSpans(text, previous == InsideComment, QStringLiteral("<!--"), QStringLiteral("-->"), mComment,
                   InsideComment, &lineState);
    highlightSpans(text, isHtmlScriptState(previous), QStringLiteral("<script"), QStringLiteral("</script>"),
                   mScriptBlock, InsideScript, &lineState);
    // The state is InsideScript just when the line ends within a block, so a line whose script
    // closes on it keeps the plain block colour. On the line that opens a block, previous is no
    // script state and the tokenizer starts afresh.
    if (lineState == InsideScript)
        lineState = highlightScript(text, previous, InsideScript, ScriptDialect::JavaScript, mTables);
    setCurrentBlockState(lineState);
}

// Walks the line from '<' to '>', or from its start when a tag or value was carried over. An empty
// line inside an open tag still enters the loop once, and so keeps the tag open.
void Highlighter_HTML::highlightTags(const QString &text, int previousState, int *lineState)
{
    const bool continuesTag = previousState == InsideTag;
    const bool continuesValue = previousState == InsideValue;
    int tagStart = continuesTag || continuesValue ? 0 : text.indexOf(QLatin1Char('<'));
    bool first = true;
    while (tagStart >= 0) {
        const int tagEnd = text.indexOf(QLatin1Char('>'), tagStart);
        const int tagLength = (tagEnd < 0 ? text.length() : tagEnd + 1) - tagStart;
        // Set before the values are looked at, because highlightValues may replace it with
        // InsideValue.
        if (tagEnd < 0)
            *lineState = InsideTag;
        // A continued tag has no '<' on this line, so its first character gets no edge colour.
        if (first && continuesTag) {
            setFormat(tagStart, tagLength, mInsideTag);
        } else {
            setFormat(tagStart, 1, mTagEdge);
            setFormat(tagStart + 1, tagLength - 1, mInsideTag);
        }
        if (tagEnd >= 0)
            setFormat(tagEnd, 1, mTagEdge);
        highlightValues(text, tagStart, tagEnd, first && continuesValue, lineState);
        first = false;
        tagStart = tagEnd < 0 ? -1 : text.indexOf(QLatin1Char('<'), tagEnd + 1);
    }
}

// Pairs the double quotes of one tag; tagEnd is -1 when the tag runs past the line. In <a b="x">
// the value starts at 5, the search for its end starts at 6 and finds 7, and three characters are
// coloured, quotes included.
void Highlighter_HTML::highlightValues(const QString &text, int tagStart, int tagEnd, bool continuesValue,
                                       int *lineState)
{
    // A value carried over from the previous line has no opening quote here:
    // its closing quote may be the line's first character.
    int valueStart = continuesValue ? 0 : text.indexOf(QLatin1Char('"'), tagStart);
    int closingFrom = continuesValue ? 0 : valueStart + 1;
    // A quote at or beyond the tag's end belongs to later text and is left alone.
    while (valueStart >= 0 && (tagEnd < 0 || valueStart < tagEnd)) {
        const int valueEnd = text.indexOf(QLatin1Char('"'), closingFrom);
        if (valueEnd < 0) {
            *lineState = InsideValue;
            setFormat(valueStart, text.length() - valueStart, mAttributeValue);
            return;
        }
        if (tagEnd >= 0 && valueEnd >= tagEnd)
            return;
        setFormat(valueStart, valueEnd - valueStart + 1, mAttributeValue);
        valueStart = text.indexOf(QLatin1Char('"'), valueEnd + 1);
        closingFrom = valueStart + 1;
    }
}

// Has to follow highlightTags, which paints the whole inside of a tag, names included.
void Highlighter_HTML::highlightNames(const QString &text)
{
    QRegularExpressionMatchIterator opening = openingNamePattern().globalMatch(text);
    while (opening.hasNext()) {
        const QRegularExpressionMatch match = opening.next();
        // The match begins with '<', already coloured as an edge: of the four characters of
        // "<div", the last three are painted.
        setFormat(match.capturedStart() + 1, match.capturedLength() - 1, mTagName);
    }
    QRegularExpressionMatchIterator closing = closingNamePattern().globalMatch(text);
    while (closing.hasNext()) {
        const QRegularExpressionMatch match = closing.next();
        // The second character is the '/' of a closing tag or the '!' of a DOCTYPE; it joins the
        // edge, and the name starts after it.
        setFormat(match.capturedStart() + 1, 1, mTagEdge);
        setFormat(match.capturedStart() + 2, match.capturedLength() - 2, mTagName);
    }
}

// In "a <!-- b --> c" the span starts at 2 and its close at 9, which gives a length of 9 + 3 - 2 =
// 10, and the search goes on at 12. The line state is written just for a span left open; otherwise
// an earlier pass's value stands.
void Highlighter_HTML::highlightSpans(const QString &text, bool continues, const QString &open,
                                      const QString &close, const QTextCharFormat &format, int openState,
                                      int *lineState)
{
    int spanStart = continues ? 0 : text.indexOf(open);
    while (spanStart >= 0) {
        const int spanEnd = text.indexOf(close, spanStart);
        int spanLength = text.length() - spanStart;
        if (spanEnd < 0)
            *lineState = openState;
        else
            spanLength = spanEnd + close.length() - spanStart;
        setFormat(spanStart, spanLength, format);
        spanStart = spanEnd < 0 ? -1 : text.indexOf(open, spanStart + spanLength);
    }
}
