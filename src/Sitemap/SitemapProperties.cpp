/*
 * Keeps the sitemap switch under "enabled", after the base class's own data.
 */
#include "SitemapProperties.h"

#include "SContext.h"

void SitemapProperties::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("enabled"), mEnabled);
}
