#pragma once

#include "CodeEditor/AbstractCodingHighlighter.h"

// Colours JavaScript (the editor's highlighter kind 2) and records the braces
// of every line.
class Highlighter_JS : public AbstractCodingHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter_JS(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    ScriptTables mTables;
};
