/*
 * Syncs the inherited per-language fields first, then the code record.
 */
#include "DataMultiLingualHtml.h"

#include "SContext.h"

void DataMultiLingualHtml::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("html"), mHtml);
}
