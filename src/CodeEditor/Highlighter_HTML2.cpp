/*
 * Colours a page line by line with a state machine whose state passes to the next line as the
 * block state. highlightBlock starts from the state the previous line ended in and calls scanAt,
 * which returns the next position to look at, until that lies past the end of the line. Script
 * text goes to tokenizeScript, which takes a whole stretch in one call. Both change the state
 * through a pointer and report colours to colourFrom and colourRange, which gather them in
 * mColours and one pending fill. applyColours turns the result into formats, so it has to run
 * after the scan.
 */
#include "Highlighter_HTML2.h"

namespace {

// The values are stored as block states, and isScriptState and isStringState test ranges of them.
// Script states must therefore stay together from ScriptCode to ScriptBackQuoted, with the string
// states at the end.
enum Html2State {
    HtmlText = 0,
    HtmlComment = 2,
    PhpBlock = 4,
    ScriptCode = 7,
    ScriptBlockComment = 8,
    ScriptLineComment = 9,
    ScriptDoubleQuoted = 10,
    ScriptSingleQuoted = 11,
    ScriptBackQuoted = 12
};

const QString &scriptStartTag()
{
    static const QString tag = QStringLiteral("<script");
    return tag;
}

const QString &scriptEndTag()
{
    static const QString tag = QStringLiteral("</script>");
    return tag;
}

bool isScriptState(int state)
{
    return state >= ScriptCode && state <= ScriptBackQuoted;
}

bool isStringState(int state)
{
    return state >= ScriptDoubleQuoted && state <= ScriptBackQuoted;
}

QColor stateColor(int state)
{
    switch (state) {
    case HtmlComment:
    case ScriptBlockComment:
    case ScriptLineComment:
        return Qt::darkGreen;
    case PhpBlock:
        return Qt::blue;
    case ScriptCode:
        return Qt::darkMagenta;
    case ScriptDoubleQuoted:
    case ScriptSingleQuoted:
    case ScriptBackQuoted:
        return Qt::red;
    default:
        return Qt::black;
    }
}

// The string state a quote character opens, or -1.
int quoteState(QChar ch)
{
    if (ch == QLatin1Char('"'))
        return ScriptDoubleQuoted;
    if (ch == QLatin1Char('\''))
        return ScriptSingleQuoted;
    if (ch == QLatin1Char('`'))
        return ScriptBackQuoted;
    return -1;
}

// A marker that switches the state: in the state given (or in any other
// one), the scan moves to the next state, colours from colourFrom characters
// on and goes on advance characters further. Markers are tried in this order,
// before any other rule.
struct MarkerRule
{
    QString marker;
    int state;
    bool inAnyOtherState;
    int next;
    int colourFrom;
    int advance;
};

const QVector<MarkerRule> &markerRules()
{
    // A closing marker keeps the old colour because colouring starts behind it, 3 or 2 characters
    // on. The comment opener advances by 1 only, so in "<!-->" the closer is still found at
    // position 2 and ends the comment at once.
    static const QVector<MarkerRule> rules{{QStringLiteral("<?"), HtmlComment, true, PhpBlock, 0, 2},
                                           {QStringLiteral("<!--"), HtmlText, false, HtmlComment, 0, 1},
                                           {QStringLiteral("-->"), HtmlComment, false, HtmlText, 3, 3},
                                           {QStringLiteral("?>"), PhpBlock, false, HtmlText, 2, 2}};
    return rules;
}

bool startsAt(const QString &text, int p, const QString &what)
{
    // At p == text.length() the reference is empty, so no marker matches there.
    return text.midRef(p).startsWith(what);
}

bool isWordChar(QChar ch)
{
    return ch == QLatin1Char('_') || ch.isLetterOrNumber();
}

} // namespace

Highlighter_HTML2::Highlighter_HTML2(QTextDocument *document) : AbstractCodingHighlighter(document)
{
    // The shared word tables are filled here, on the GUI thread, before any line is coloured.
    scriptKeywords();
    scriptKnownIdentifiers();
}

void Highlighter_HTML2::highlightBlock(const QString &text)
{
    // The first line has the previous state -1, which becomes HtmlText.
    int state = qMax(previousBlockState(), int(HtmlText));
    // Resizing keeps colours of the line before; they are all overwritten, because the fill starts
    // at 0 and applyColours settles it up to the end.
    mColours.resize(text.length());
    mFillFrom = 0;
    colourFrom(0, state);
    int p = 0;
    // The bound is inclusive, so an empty line still gets one scan step. tokenizeScript returns
    // length + 1 when it has used up the line, which ends the loop.
    while (p <= text.length())
        p = scanAt(text, p, &state);
    applyColours();
    // Qt goes on to highlight the next line when this state differs from the one stored before.
    setCurrentBlockState(state);
}

int Highlighter_HTML2::scanAt(const QString &text, int p, int *state)
{
    int &s = *state;
    const QChar c = p < text.length() ? text.at(p) : QChar();
    for (const MarkerRule &rule : markerRules()) {
        // The two flags are compared with !=, so the PHP opener applies in every state but
        // HtmlComment, and the other rules only in their own state.
        if (startsAt(text, p, rule.marker) && (s == rule.state) != rule.inAnyOtherState) {
            s = rule.next;
            colourFrom(p + rule.colourFrom, s);
            return p + rule.advance;
        }
    }
    if (c == QLatin1Char('<') && !startsAt(text, p, QStringLiteral("</"))) {
        if (s == HtmlText && startsAt(text, p, scriptStartTag())) {
            s = ScriptCode;
            // Script text starts behind the tag's closing bracket. If the tag is not closed on
            // this line, the rest of the line is read as script from p + 1.
            const int tagEnd = text.indexOf(QLatin1Char('>'), p + 1);
            colourFrom(p, s);
            return tokenizeScript(text, tagEnd < 0 ? p + 1 : tagEnd + 1, state);
        }
        if (s != HtmlComment && !isScriptState(s))
            s = HtmlText;
        colourFrom(p, s);
        return p + 1;
    }
    if (startsAt(text, p, QStringLiteral("</")) && s != HtmlComment) {
        if (isScriptState(s) && startsAt(text, p, scriptEndTag())) {
            s = HtmlText;
            const int tagEnd = text.indexOf(QLatin1Char('>'), p);
            const int next = tagEnd < 0 ? p + 1 : tagEnd + 1;
            // Only the tag itself gets this colour; the scan step at next sets the one for the
            // text that follows. A tag at position 4 covers 4 to 12, and the scan goes on at 13.
            colourRange(p, next - p, Qt::darkMagenta);
            return next;
        }
        s = HtmlText;
        colourFrom(p + 1, s);
        return p + 1;
    }
    if (isScriptState(s))
        return tokenizeScript(text, p, state);
    colourFrom(p, s);
    return p + 1;
}

int Highlighter_HTML2::tokenizeScript(const QString &text, int p, int *state)
{
    int &s = *state;
    const int length = text.length();
    int a = p;
    while (a < length) {
        const QChar c = text.at(a);
        const QChar n = a + 1 < length ? text.at(a + 1) : QChar();
        // Words are taken whole, so a keyword inside a longer name is not coloured. Within a block
        // comment they are left to the branches below, which look for the end of the comment.
        if (isWordChar(c) && s != ScriptBlockComment) {
            int end = a;
            while (end < length && isWordChar(text.at(end)))
                ++end;
            const QString word = text.mid(a, end - a);
            // The state's colour is set first and the word's colour laid over it, so the state's
            // colour comes back after the word.
            colourFrom(a, s);
            if (scriptKeywords().contains(word))
                colourRange(a, end - a, Qt::darkBlue);
            else if (scriptKnownIdentifiers().contains(word))
                colourRange(a, end - a, Qt::darkYellow);
            a = end;
            continue;
        }
        if (c == QLatin1Char('<') && n == QLatin1Char('/')) {
            // The end tag is looked for in strings and block comments too. The state is left as it
            // is, since scanAt handles the tag at this position and switches to HtmlText.
            if (startsAt(text, a, scriptEndTag()))
                return a;
        } else if (c == QLatin1Char('/') && n == QLatin1Char('/') && s != ScriptBlockComment) {
            s = ScriptLineComment;
            colourFrom(a, s);
            a = length;
            break;
        } else if (quoteState(c) >= 0 && s != ScriptBlockComment) {
            // Both quotes get the string's colour: the opening one takes that of the new state,
            // the closing one that of the current state. A different quote character inside a
            // string changes nothing.
            colourFrom(a, isStringState(s) ? s : quoteState(c));
            if (!isStringState(s)) {
                s = quoteState(c);
            } else if (s == quoteState(c)) {
                s = ScriptCode;
                colourFrom(a + 1, s);
            }
        } else if (c == QLatin1Char('/') && n == QLatin1Char('*')) {
            s = ScriptBlockComment;
            colourFrom(a, s);
        } else if (c == QLatin1Char('*') && n == QLatin1Char('/')) {
            if (s == ScriptBlockComment) {
                colourFrom(a, s);
                s = ScriptCode;
                // Skips the star; the increment at the end of the loop skips the slash, which the
                // pending fill still gives the comment colour.
                ++a;
            }
        } else {
            colourFrom(a, s);
        }
        ++a;
    }
    // Line comments and unterminated strings end with the line.
    if (s == ScriptLineComment || isStringState(s))
        s = ScriptCode;
    return length + 1;
}

void Highlighter_HTML2::colourFrom(int p, int state)
{
    // Callers may pass a position past the last character, as after a marker that ends the line.
    if (p >= mColours.size())
        return;
    settleFill(p);
    mFillFrom = p;
    mFillColour = stateColor(state).rgb();
}

void Highlighter_HTML2::colourRange(int p, int count, const QColor &color)
{
    const int end = qMin(p + count, mColours.size());
    // Settling up to end first keeps the pending colour for the characters before p. The fill then
    // resumes at end in the same colour.
    settleFill(end);
    mFillFrom = qMax(mFillFrom, end);
    std::fill(mColours.begin() + p, mColours.begin() + end, color.rgb());
}

void Highlighter_HTML2::settleFill(int end)
{
    if (end > mFillFrom)
        std::fill(mColours.begin() + mFillFrom, mColours.begin() + end, mFillColour);
}

void Highlighter_HTML2::applyColours()
{
    settleFill(mColours.size());
    for (int start = 0; start < mColours.size();) {
        // Extends the run while the colour stays the same, so ten characters of one colour take
        // one setFormat call.
        int end = start + 1;
        while (end < mColours.size() && mColours.at(end) == mColours.at(start))
            ++end;
        setFormat(start, end - start, QColor(mColours.at(start)));
        start = end;
    }
}
