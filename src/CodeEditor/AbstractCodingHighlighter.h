#pragma once

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSyntaxHighlighter>

// Base of the code editor's highlighters; a highlighter is a child of the
// document it colours. It holds the tables that the script highlighters share
// (filled once, on the GUI thread, when the first one is built) and the
// character tokenizer of script lines, which also records the offsets of each
// line's curly braces (JSBlockData) for brace matching and folding.
class AbstractCodingHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Token classes of the tokenizer, by their ids in the colour table.
    enum TokenClass { Comment = 2, Number = 3, String = 4, Operator = 5, Keyword = 7, KnownIdentifier = 8 };
    using ColorTable = QHash<int, QColor>;

    explicit AbstractCodingHighlighter(QTextDocument *document);

    // The process-wide tables: the script keywords, the identifiers of the
    // language and of the browser, and the colour of each token class.
    static const QSet<QString> &scriptKeywords();
    static const QSet<QString> &scriptKnownIdentifiers();
    static const ColorTable &scriptColors();

protected:
    // The words and colours a tokenizer works with.
    struct ScriptTables
    {
        QSet<QString> keywords;
        QSet<QString> knownIdentifiers;
        ColorTable colors;
    };
    // JavaScript has "//" and "/* */" comments; .htaccess has '#' comments.
    enum class ScriptDialect { JavaScript, Htaccess };

    // Colours the current line as script and records its braces. The line
    // state holds the tokenizer state, plus stateOffset, in its low four bits
    // and the brace depth above them; the walk goes on from previousState
    // when its state part is a tokenizer state, else from the start state at
    // depth 0. Returns the line state at the end of the line.
    int highlightScript(const QString &text, int previousState, int stateOffset, ScriptDialect dialect,
                        const ScriptTables &tables);
};
