/*
 * Colours script code one line at a time with a small state machine, and keeps the word and colour
 * tables that can be handed to it. highlightScript() resumes from the state number of the line
 * before, walks the characters, colours each token as it ends and returns the number for the next
 * line. That number packs the tokenizer state, shifted by a caller's offset, with the brace depth.
 * Brace columns go separately into the block's user data.
 */
#include "AbstractCodingHighlighter.h"

#include "CodeEditor/JSBlockData.h"

namespace {

// States of the script tokenizer; a line state keeps one in its low four bits.
enum ScriptState {
    StartState = 0,
    NumberState = 1,
    IdentifierState = 2,
    StringState = 3,
    // Besides StartState, the one state that highlightScript() hands on to the next line.
    BlockCommentState = 4,
    // Must stay the highest value: highlightScript() uses it as the upper bound of the states it
    // accepts from the line before.
    RegularExpressionState = 5
};
const int SCRIPT_STATE_BITS = 4;
// Must cover exactly SCRIPT_STATE_BITS bits, or the state and the brace depth would run into each
// other.
const int SCRIPT_STATE_MASK = 0xF;

// Brackets are the one kind of punctuation left without the operator colour.
bool isBracket(QChar ch)
{
    return QStringLiteral("(){}[]").contains(ch);
}

// Applies from the second character on. A digit cannot begin an identifier: "a1" is one
// identifier, while "1a" is the number 1 followed by the identifier a.
bool isIdentifierChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_');
}

} // namespace

AbstractCodingHighlighter::AbstractCodingHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{}

const QSet<QString> &AbstractCodingHighlighter::scriptKeywords()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    // Matching is exact and respects case: "Return" is no keyword.
    static const QSet<QString> keywords{
        "break",    "case", "catch", "continue",   "default", "delete", "do",     "else", "finally", "for",
        "function", "if",   "in",    "instanceof", "new",     "return", "switch", "this", "throw",   "try",
        "typeof",   "var",  "void",  "while",      "with",    "true",   "false",  "null"};
    return keywords;
}

const QSet<QString> &AbstractCodingHighlighter::scriptKnownIdentifiers()
{
    // Words are matched alone, without regard to what they belong to, so a variable called "name"
    // or "index" gets this colour as well.
    static const QSet<QString> identifiers{"querySelectorAll",
                                           "querySelector",
                                           "addEventListener",
                                           "Object",
                                           "prototype",
                                           "create",
                                           "defineProperty",
                                           "defineProperties",
                                           "getOwnPropertyDescriptor",
                                           "keys",
                                           "getOwnPropertyNames",
                                           "constructor",
                                           "__parent__",
                                           "__proto__",
                                           "__defineGetter__",
                                           "__defineSetter__",
                                           "eval",
                                           "hasOwnProperty",
                                           "isPrototypeOf",
                                           "__lookupGetter__",
                                           "__lookupSetter__",
                                           "__noSuchMethod__",
                                           "propertyIsEnumerable",
                                           "toSource",
                                           "toLocaleString",
                                           "toString",
                                           "unwatch",
                                           "valueOf",
                                           "watch",
                                           "Function",
                                           "arguments",
                                           "arity",
                                           "caller",
                                           "length",
                                           "name",
                                           "apply",
                                           "bind",
                                           "call",
                                           "String",
                                           "fromCharCode",
                                           "charAt",
                                           "charCodeAt",
                                           "concat",
                                           "indexOf",
                                           "lastIndexOf",
                                           "localCompare",
                                           "match",
                                           "quote",
                                           "replace",
                                           "search",
                                           "slice",
                                           "split",
                                           "substr",
                                           "substring",
                                           "toLocaleLowerCase",
                                           "toLocaleUpperCase",
                                           "toLowerCase",
                                           "toUpperCase",
                                           "trim",
                                           "trimLeft",
                                           "trimRight",
                                           "Array",
                                           "isArray",
                                           "index",
                                           "input",
                                           "pop",
                                           "push",
                                           "reverse",
                                           "shift",
                                           "sort",
                                           "splice",
                                           "unshift",
                                           "join",
                                           "filter",
                                           "forEach",
                                           "every",
                                           "map",
                                           "some",
                                           "reduce",
                                           "reduceRight",
                                           "RegExp",
                                           "global",
                                           "ignoreCase",
                                           "lastIndex",
                                           "multiline",
                                           "source",
                                           "exec",
                                           "test",
                                           "JSON",
                                           "parse",
                                           "stringify",
                                           "decodeURI",
                                           "decodeURIComponent",
                                           "encodeURI",
                                           "encodeURIComponent",
                                           "isFinite",
                                           "isNaN",
                                           "parseFloat",
                                           "parseInt",
                                           "Infinity",
                                           "NaN",
                                           "undefined",
                                           "Math",
                                           "E",
                                           "LN2",
                                           "LN10",
                                           "LOG2E",
                                           "LOG10E",
                                           "PI",
                                           "SQRT1_2",
                                           "SQRT2",
                                           "abs",
                                           "acos",
                                           "asin",
                                           "atan",
                                           "atan2",
                                           "ceil",
                                           "cos",
                                           "exp",
                                           "floor",
                                           "log",
                                           "max",
                                           "min",
                                           "pow",
                                           "random",
                                           "round",
                                           "sin",
                                           "sqrt",
                                           "tan",
                                           "document",
                                           "window",
                                           "navigator",
                                           "userAgent"};
    return identifiers;
}

const AbstractCodingHighlighter::ColorTable &AbstractCodingHighlighter::scriptColors()
{
    // Keyed by token class. Regular expressions have no class of their own and take the String
    // colour; brackets and ordinary identifiers get no entry and keep the default format.
    static const ColorTable colors{
        {Comment, QColor(QStringLiteral("#808080"))}, {Number, QColor(QStringLiteral("#008000"))},
        {String, QColor(QStringLiteral("#800000"))},  {Operator, QColor(QStringLiteral("#808000"))},
        {Keyword, QColor(QStringLiteral("#000080"))}, {KnownIdentifier, QColor(QStringLiteral("#008080"))}};
    return colors;
}

// Positions in the text are used directly as columns of the current block, so the text must start
// where the block starts, and the call must come while that block is being highlighted. The result
// is state + offset + 16 * depth: with offset 0, a line that ends inside a block comment at depth
// 2 gives 4 + 0 + 32 = 36. The depth is multiplied rather than shifted because shifting a negative
// number left is undefined before C++20.
int AbstractCodingHighlighter::highlightScript(const QString &text, int previousState, int stateOffset,
                                               ScriptDialect dialect, const ScriptTables &tables)
{
    int state = StartState;
    int depth = 0;
    const int previousPart = previousState & SCRIPT_STATE_MASK;
    // A number outside this tokenizer's range, or a negative one, starts afresh at depth 0. With
    // offset 6 the low bits 6 to 11 are accepted: 42 has low bits 10, which is state 4, a block
    // comment, and 42 >> 4 gives depth 2. An offset above 10 would push the highest state out of
    // the four bits.
    if (previousState >= 0 && previousPart >= stateOffset &&
        previousPart <= stateOffset + RegularExpressionState) {
        state = previousPart - stateOffset;
        depth = previousState >> SCRIPT_STATE_BITS;
    }
    const int length = text.length();
    // Gives a null character outside the line, so looking one place ahead or behind needs no
    // bounds check at the call.
    const auto charAt = [&](int i) {
        return i >= 0 && i < length ? text.at(i) : QChar();
    };
    const auto colour = [&](int from, int count, int tokenClass) {
        setFormat(from, count, tables.colors.value(tokenClass));
    };
    QList<int> braces;
    // Stays 0 for a block comment carried over from the line before, which is therefore coloured
    // from the first column.
    int start = 0;
    int i = 0;
    // Runs one step past the last character: the null character read there ends a number or
    // identifier that reaches the end of the line. For "42" the step at i = 2 colours the two
    // digits.
    while (i <= length) {
        const QChar ch = charAt(i);
        const QChar next = charAt(i + 1);
        switch (state) {
        case StartState:
            start = i;
            if (i == length || ch.isSpace()) {
                ++i;
            } else if (ch.isDigit()) {
                state = NumberState;
                ++i;
            } else if (ch.isLetter() || ch == QLatin1Char('_')) {
                state = IdentifierState;
                ++i;
            } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
                state = StringState;
                ++i;
            } else if (dialect == ScriptDialect::Htaccess && ch == QLatin1Char('#')) {
                colour(start, length - start, Comment);
                // Going past the length ends the loop, so quotes and braces inside the comment are
                // not looked at.
                i = length + 1;
            } else if (dialect == ScriptDialect::JavaScript && ch == QLatin1Char('/') &&
                       next == QLatin1Char('*')) {
                state = BlockCommentState;
                i += 2;
            } else if (dialect == ScriptDialect::JavaScript && ch == QLatin1Char('/') &&
                       next == QLatin1Char('/')) {
                colour(start, length - start, Comment);
                i = length + 1;
            } else if (ch == QLatin1Char('/') && next != QLatin1Char('*')) {
                // Outside JavaScript a double slash arrives here too; its second slash closes the
                // expression at once and both are coloured.
                state = RegularExpressionState;
                ++i;
            } else {
                if (!isBracket(ch))
                    colour(i, 1, Operator);
                // Reached only from StartState, so braces inside strings, comments and regular
                // expressions are not counted. "if (a) { }" records columns 7 and 9 and leaves the
                // depth unchanged.
                if (ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
                    braces << i;
                    depth += ch == QLatin1Char('{') ? 1 : -1;
                }
                ++i;
            }
            break;
        case NumberState:
            if (ch.isDigit()) {
                ++i;
            } else {
                // The position does not advance, so the character that ended the number is read
                // again in StartState. Only digits belong to a number: "3.14" becomes a number, an
                // operator and another number.
                colour(start, i - start, Number);
                state = StartState;
            }
            break;
        case IdentifierState:
            if (isIdentifierChar(ch)) {
                ++i;
            } else {
                const QString token = text.mid(start, i - start).trimmed();
                // Keywords are looked up first, so a word in both tables gets the keyword colour;
                // a word in neither stays uncoloured.
                if (tables.keywords.contains(token))
                    colour(start, i - start, Keyword);
                else if (tables.knownIdentifiers.contains(token))
                    colour(start, i - start, KnownIdentifier);
                state = StartState;
            }
            break;
        case StringState:
            // Only the kind of quote that opened the string closes it, and not right after a
            // backslash. In 'a\'b' the quote at index 3 is passed over and the one at index 5
            // closes, which colours 6 characters.
            if (ch == text.at(start) && charAt(i - 1) != QLatin1Char('\\')) {
                colour(start, i - start + 1, String);
                state = StartState;
            }
            ++i;
            break;
        case BlockCommentState:
            if (ch == QLatin1Char('*') && next == QLatin1Char('/')) {
                colour(start, i + 2 - start, Comment);
                state = StartState;
                i += 2;
            } else {
                ++i;
            }
            break;
        case RegularExpressionState:
            // The opening slash was already stepped over, so this is a later one; a slash after a
            // backslash belongs to the expression.
            if (ch == QLatin1Char('/') && charAt(i - 1) != QLatin1Char('\\')) {
                colour(start, i - start + 1, String);
                state = StartState;
            }
            ++i;
            break;
        }
    }
    // An open comment is coloured to the end of the line and carried on. Strings and regular
    // expressions end with their line: one left open stays uncoloured and the next line begins in
    // StartState.
    if (state == BlockCommentState)
        colour(start, length - start, Comment);
    else
        state = StartState;

    // A line without braces keeps the list it had.
    if (!braces.isEmpty()) {
        // The cast gives null both when the block has no data and when its data is of another
        // type; in either case a new object takes the place.
        auto *data = dynamic_cast<JSBlockData *>(currentBlockUserData());
        if (!data) {
            data = new JSBlockData;
            // The text block takes ownership of the object, so it is not deleted here.
            setCurrentBlockUserData(data);
        }
        data->setBracePositions(braces);
    }
    // The depth may be negative: the next line then starts afresh.
    return state + stateOffset + depth * (1 << SCRIPT_STATE_BITS);
}
