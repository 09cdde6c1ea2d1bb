#pragma once

#include "BaseSynchronizableObject.h"

// The publication record of the site's ".htaccess" file.
class HtaccessProjectSyncInstance : public BaseSynchronizableObject
{
    S_OBJECT(HtaccessProjectSyncInstance)
public:
    static constexpr int GENERATION_VERSION = 1;

    QString syncKey() const override { return versionedSyncKey(GENERATION_VERSION); }
    // A HtaccessGenerationObject writing the file.
    BaseGenerableObject *createGenerationObject() override;
};
