/*
 * Syncs the parallax switch and speed number, without limiting the speed.
 */
#include "ParallaxProperty.h"

#include "SContext.h"

void ParallaxProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("speed"), mSpeed);
}
