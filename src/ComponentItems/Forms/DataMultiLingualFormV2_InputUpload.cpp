/*
 * Syncs the base record, then the button texts as a nested object.
 */
#include "DataMultiLingualFormV2_InputUpload.h"

#include "SContext.h"

void DataMultiLingualFormV2_InputUpload::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("button_mlang"), mButtonMlang);
}
