/*
 * Syncs the base record first, then the entries as one string.
 */
#include "DataMultiLingualFormV2_InputSelect.h"

#include "SContext.h"

void DataMultiLingualFormV2_InputSelect::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("elements"), mElements);
}
