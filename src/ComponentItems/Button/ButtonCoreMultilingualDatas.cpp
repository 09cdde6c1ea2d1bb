/*
 * Ties one language's label and tool tip to the keys "label" and "tooltip".
 */
#include "ButtonCoreMultilingualDatas.h"

#include "SContext.h"

void ButtonCoreMultilingualDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("tooltip"), mTooltip);
}
