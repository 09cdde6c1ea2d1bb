#include "EntityRefAnchor.h"

#include "SContext.h"

void EntityRefAnchor::sync()
{
    EntityLinkBase::sync();
    context().sync(QStringLiteral("uuid_anchor"), mUuidAnchor);
}
