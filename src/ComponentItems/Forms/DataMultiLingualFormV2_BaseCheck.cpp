/*
 * Syncs the base record first, then the check input's label.
 */
#include "DataMultiLingualFormV2_BaseCheck.h"

#include "SContext.h"

void DataMultiLingualFormV2_BaseCheck::sync()
{
    DatasMultilingualComp::sync();
    context().sync(QStringLiteral("label"), mLabel);
}
