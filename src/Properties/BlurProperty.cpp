#include "BlurProperty.h"

#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

void BlurProperty::writeCss(CssBlock &block) const
{
    if (!mEnabled)
        return;
    block.addFilter(QStringLiteral("blur(%1px)").arg(mValue));
}

void BlurProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    // This one key is "enabled" where the other effects say "enable".
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("val"), mValue, VALUE_RANGE);
}
