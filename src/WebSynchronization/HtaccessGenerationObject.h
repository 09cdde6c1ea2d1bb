#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

class HtaccessProjectSyncInstance;

// Writes the site's ".htaccess" for a publication (never for a preview)
// when the project's .htaccess record is switched on: the online shop's
// clean-URL block when asked for, then the user's directives. Otherwise it
// records no file, so that a file published before is removed.
class HtaccessGenerationObject : public BaseGenerableObject
{
public:
    // The instance lives in the project document; not owned.
    explicit HtaccessGenerationObject(HtaccessProjectSyncInstance *instance);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("HtaccessGenerationObject"); }

    // The file's path from the site root.
    static QString filePath() { return QStringLiteral(".htaccess"); }

private:
    HtaccessProjectSyncInstance *mInstance;
};
