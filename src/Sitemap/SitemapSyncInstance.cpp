/*
 * Makes the sitemap's generator, which keeps this instance as a plain pointer.
 */
#include "SitemapSyncInstance.h"

#include "Sitemap/SitemapGenerationObject.h"

BaseGenerableObject *SitemapSyncInstance::createGenerationObject()
{
    return new SitemapGenerationObject(this);
}
