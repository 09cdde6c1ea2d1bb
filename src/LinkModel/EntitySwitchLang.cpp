#include "EntitySwitchLang.h"

#include "SContext.h"

void EntitySwitchLang::sync()
{
    EntityLinkBase::sync();
    context().sync(QStringLiteral("lang"), mLang);
}
