/*
 * Syncs the roll-over switch and effect number together with both contents, whichever effect is
 * chosen.
 */
#include "RollOverProperty.h"

#include "SContext.h"

void RollOverProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("type_effect"), mTypeEffect);
    c.sync(QStringLiteral("img"), mImage);
    c.sync(QStringLiteral("text"), mText);
}
