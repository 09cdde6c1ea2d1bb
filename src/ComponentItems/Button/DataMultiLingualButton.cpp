/*
 * Syncs one language's label and tool tip after the base record's data.
 */
#include "DataMultiLingualButton.h"

#include "SContext.h"

void DataMultiLingualButton::sync()
{
    DatasMultilingualComp::sync();
    SContext &c = context();
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("tooltip"), mTooltip);
}
