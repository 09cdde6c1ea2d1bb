#include "AnimationProperty.h"

#include "SContext.h"

void AnimationProperty::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("enabled"), mEnabled);
    c.sync(QStringLiteral("key"), mKey);
    c.sync(QStringLiteral("duration"), mDuration);
    c.sync(QStringLiteral("values"), mValues);
}
