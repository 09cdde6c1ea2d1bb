/*
 * Gives the sticky record its starting colour and passes its fields to the context under fixed
 * keys.
 */
#include "StickyMenuProperties.h"

#include "SContext.h"

StickyMenuProperties::StickyMenuProperties()
{
    QColor pinned(Qt::gray);
    // An alpha of 0.8 leaves the gray slightly see-through until another colour is chosen.
    pinned.setAlphaF(0.8);
    mColBg.setColor(pinned);
}

void StickyMenuProperties::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("col_bg"), mColBg);
    c.sync(QStringLiteral("large_sticky"), mLargeSticky);
}
