#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

#include <QString>

class PageCommonPhpSyncInstance;

// Writes the site's common PHP file of the protected pages: every user by
// uid with the lower-cased login, the bcrypt hash of the password (empty
// when the user has none, who then cannot sign in) and the uids the user is
// known by (its groups', then its own), a fresh run id ("unid") that ends
// the sessions of earlier publications, and the login form's texts per
// language. Every value is written as an escaped PHP literal. Only a
// publication writes it; a preview records the key with no file.
class PageCommonPhpGenerationObject : public BaseGenerableObject
{
public:
    // The instance lives in the project document; not owned.
    explicit PageCommonPhpGenerationObject(PageCommonPhpSyncInstance *instance);

    // The file's path from the site root.
    static QString commonPhpFilePath();

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("PageCommonPhpGenerationObject"); }
};
