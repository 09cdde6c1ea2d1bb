/*
 * Turns a stored percentage into CSS opacity and syncs it with its slider range.
 */
#include "OpacityProperty.h"

#include "SContext.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

void OpacityProperty::writeCss(CssBlock &block) const
{
    if (!mEnabled)
        return;
    // Dividing by 100.0 keeps the fraction: 50 gives "0.5".
    block.setProperty(QStringLiteral("opacity"), QString::number(mValue / 100.0, 'g', 6));
}

void OpacityProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enable"), mEnabled);
    c.sync(QStringLiteral("val"), mValue, VALUE_RANGE);
}
