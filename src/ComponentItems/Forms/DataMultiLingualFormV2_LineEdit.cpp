/*
 * Syncs the base record first, then this language's placeholder text.
 */
#include "DataMultiLingualFormV2_LineEdit.h"

#include "SContext.h"

void DataMultiLingualFormV2_LineEdit::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("placeholder"), mPlaceholder);
}
