/*
 * Syncs one language's text under the key its subclass names.
 */
#include "DataMultiLingualFormInput.h"

#include "SContext.h"

void DataMultiLingualFormInput::sync()
{
    DatasMultilingualComp::sync();
    context().sync(textKey(), mText);
}
