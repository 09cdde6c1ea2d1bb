/*
 * Syncs an animation parameter as two texts, "key" and "val".
 */
#include "AnimValueProperty.h"

#include "SContext.h"

void AnimValueProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("val"), mValue);
}
