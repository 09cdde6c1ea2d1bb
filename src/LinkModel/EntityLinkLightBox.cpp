#include "EntityLinkLightBox.h"

#include "SContext.h"

void EntityLinkLightBox::sync()
{
    EntityLinkBase::sync();
    context().sync(QStringLiteral("lightbox"), mLightbox);
}
