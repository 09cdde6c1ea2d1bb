#include "EntityLinkLightBoxImage.h"

#include "SContext.h"

void EntityLinkLightBoxImage::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("img"), mImg);
    c.sync(QStringLiteral("img_usage"), mImgUsage);
    c.sync(QStringLiteral("lightbox"), mLightbox);
}
