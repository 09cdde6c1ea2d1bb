#pragma once

#include "WebSynchronization/BaseSynchronizableObject.h"

// The publication record of one page or template document.
class PageSyncInstance : public BaseSynchronizableObject
{
    S_OBJECT(PageSyncInstance)
public:
    // Generation version of pages: a new value regenerates every page.
    static constexpr int GENERATION_VERSION = 7;

    QString syncKey() const override { return versionedSyncKey(GENERATION_VERSION); }
    // A PageGenerationObject writing the page.
    BaseGenerableObject *createGenerationObject() override;
};
