#pragma once

#include "CodeEditor/AbstractCodingHighlighter.h"

// Colours the directives of an Apache .htaccess file (the editor's
// highlighter kind 4) with the script tokenizer: '#' comments, regular
// expressions from a slash, and the directives as keywords.
class Highlighter_HTACCESS : public AbstractCodingHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter_HTACCESS(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    ScriptTables mTables;
};
