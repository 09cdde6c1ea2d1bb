#pragma once

#include "WebSynchronization/BaseSynchronizableObject.h"

// The publication record of the site's "sitemap.xml".
class SitemapSyncInstance : public BaseSynchronizableObject
{
    S_OBJECT(SitemapSyncInstance)
public:
    // A SitemapGenerationObject writing the file.
    BaseGenerableObject *createGenerationObject() override;
};
