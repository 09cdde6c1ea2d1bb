/*
 * Saves and loads the floating switch and lock point after the base's data.
 */
#include "FloatingModeProperty.h"

#include "SContext.h"

void FloatingModeProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("lock_point"), mLockPoint);
}
