/*
 * Passes each line and the previous line's state to highlightScript, and stores the returned state
 * for the next line.
 */
#include "Highlighter_JS.h"

Highlighter_JS::Highlighter_JS(QTextDocument *document)
    : AbstractCodingHighlighter(document), mTables{scriptKeywords(), scriptKnownIdentifiers(), scriptColors()}
{}

void Highlighter_JS::highlightBlock(const QString &text)
{
    setCurrentBlockState(highlightScript(text, previousBlockState(), 0, ScriptDialect::JavaScript, mTables));
}
