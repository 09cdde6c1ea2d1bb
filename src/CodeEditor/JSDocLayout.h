#pragma once

#include <QPlainTextDocumentLayout>

// The layout of the code editor's document: a plain-text layout that can be
// told to announce the document's size again, after lines were folded away
// or shown.
class JSDocLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit JSDocLayout(QTextDocument *document);

    void forceUpdate();
};
