#pragma once

#include "WebSynchronization/FormSyncInstance.h"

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
};
