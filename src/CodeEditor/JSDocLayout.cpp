/*
 * Emits the document's current size on demand, whether it changed or not.
 */
#include "JSDocLayout.h"

JSDocLayout::JSDocLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

void JSDocLayout::forceUpdate()
{
    emit documentSizeChanged(documentSize());
}
