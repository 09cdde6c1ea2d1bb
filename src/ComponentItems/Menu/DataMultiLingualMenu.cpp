/*
 * Syncs the base record first, then the labels by entry.
 */
#include "DataMultiLingualMenu.h"

#include "SContext.h"

void DataMultiLingualMenu::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("entries"), mEntries);
}
