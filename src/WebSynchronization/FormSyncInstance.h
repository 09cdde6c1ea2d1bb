#pragma once

#include "WebSynchronization/BaseSynchronizableObject.h"

class ComponentGenerationContext;

// The publication record of the server script of one form: the script lies
// in "trvo_res/generated/php/" + the send-button uid + "/form.php".
class FormSyncInstance : public BaseSynchronizableObject
{
    S_OBJECT(FormSyncInstance)
public:
    // Generation version of form scripts.
    static constexpr int GENERATION_VERSION = 3;

    QString syncKey() const override { return versionedSyncKey(GENERATION_VERSION); }

    QString uuidSendButton() const { return mUuidSendButton; }
    // Stores the folder-safe form of the text (HTMLUtils::formatCompliantFolder).
    void setUuidSendButton(const QString &text);
    // The script's path from the site root.
    QString formPhpPath() const;
    // The script's address from the page being generated.
    QString formPhpUrl(const ComponentGenerationContext *context) const;
    // A FormGenerationObject writing the script.
    BaseGenerableObject *createGenerationObject() override;

    void sync() override;

private:
    QString mUuidSendButton;
};
