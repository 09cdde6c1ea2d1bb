#pragma once

#include "WebSynchronization/FormSyncInstance.h"

class BasePage;

// The publication record of the server script of a second-generation form:
// the form identifier (its send-button uid, naming the script's folder as
// for classic forms) and the update uid, under the same generation version.
class FormV2SyncInstance : public FormSyncInstance
{
    S_OBJECT(FormV2SyncInstance)
public:
    // A FormV2GenerationObject writing the script: second-generation forms
    // have a generator of their own, not the classic form's.
    BaseGenerableObject *createGenerationObject() override;

    // The script of a form lying on a template holds the fields of every page
    // that shows the template, each under the page's key; the page names
    // itself in the script's address.
    static QString pageKey(const BasePage *page);
    // The script's address from a page showing the template the form lies on.
    QString formPhpUrl(const ComponentGenerationContext *context, const BasePage *showingPage) const;
    using FormSyncInstance::formPhpUrl;
};
