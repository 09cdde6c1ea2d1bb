#pragma once

#include "CodeEditor/AbstractCodingHighlighter.h"

#include <QTextCharFormat>

// Colours HTML (the editor's highlighter kind 1): tags and their edges, known
// element names, double-quoted attribute values, comments and script blocks,
// whose lines are then tokenized as script (and so record their braces).
// Line states: 0 nothing open, 1 inside a tag, 2 inside a comment, 3 inside
// an attribute value, 4 to 9 inside a script block (4 plus the tokenizer's
// state, the brace depth above the low four bits).
class Highlighter_HTML : public AbstractCodingHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter_HTML(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    void highlightTags(const QString &text, int previousState, int *lineState);
    void highlightValues(const QString &text, int tagStart, int tagEnd, bool continuesValue, int *lineState);
    void highlightNames(const QString &text);
    // Colours every span from `open` to the next `close` (included), from the
    // line's start when the previous line ended inside one; a span left open
    // sets the line state to openState.
    void highlightSpans(const QString &text, bool continues, const QString &open, const QString &close,
                        const QTextCharFormat &format, int openState, int *lineState);

    ScriptTables mTables;
    QTextCharFormat mTagEdge;
    QTextCharFormat mInsideTag;
    QTextCharFormat mTagName;
    QTextCharFormat mAttributeValue;
    QTextCharFormat mComment;
    QTextCharFormat mScriptBlock;
};
