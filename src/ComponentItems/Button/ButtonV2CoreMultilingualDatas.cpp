#include "ButtonV2CoreMultilingualDatas.h"

#include "SContext.h"

void ButtonV2CoreMultilingualDatas::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("label"), mLabel);
    c.sync(QStringLiteral("tooltip"), mTooltip);
}
