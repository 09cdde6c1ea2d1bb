#pragma once

#include "WebSynchronization/BaseSynchronizableObject.h"

// The publication record of the site's common PHP file (accounts and login texts).
class PageCommonPhpSyncInstance : public BaseSynchronizableObject
{
    S_OBJECT(PageCommonPhpSyncInstance)
public:
    // A PageCommonPhpGenerationObject writing the file.
    BaseGenerableObject *createGenerationObject() override;
};
