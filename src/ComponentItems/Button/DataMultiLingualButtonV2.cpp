/*
 * Syncs the older texts as one nested object, after the base.
 */
#include "DataMultiLingualButtonV2.h"

#include "SContext.h"

void DataMultiLingualButtonV2::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("core_datas"), mCoreDatas);
}
