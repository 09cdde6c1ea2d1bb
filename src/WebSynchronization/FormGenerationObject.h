#pragma once

#include "WebSynchronization/BaseGenerableObject.h"

#include <QVariantHash>

class FormSyncInstance;

// Writes the server script of one classic form, "form.php" in the form's
// folder: the mail script made from the site's template for a form sent the
// standard way, or the user's own script. A form the run cannot send (its
// link was not met, or its own script is empty or switched off) gets a
// script that answers a JSON error, and the run warns about it, so that no
// stale script stays on the server. A publication also writes the site's
// mail settings beside the script, in a folder the web server refuses.
class FormGenerationObject : public BaseGenerableObject
{
public:
    // The instance lives in the send link of the form; not owned.
    explicit FormGenerationObject(FormSyncInstance *instance);

    bool generate(SynchronizationProjectContext *context) override;
    QString typeName() const override { return QStringLiteral("FormGenerationObject"); }

    // The folder of the form's private files, and the mail settings file and
    // the web server's rule that guard it, from the site root.
    QString privateFolder() const;
    QString mailSettingsPath() const;
    QString privateHtaccessPath() const;

private:
    // The template's variables for the standard mail script.
    QVariantHash templateValues() const;

    FormSyncInstance *mInstance;
    SynchronizationProjectContext *mContext = nullptr;
};
