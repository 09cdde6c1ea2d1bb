#pragma once

#include "WebSynchronization/FormV2SyncInstance.h"

// The send settings of a second-generation form. Holds the form's
// publication record ("sync_instance"), which the generation walk registers
// with the page it was met in.
class SendFormV2Props : public Serializable
{
    S_OBJECT(SendFormV2Props)
public:
    FormV2SyncInstance &syncInstance() { return mSyncInstance; }

    void sync() override;

private:
    FormV2SyncInstance mSyncInstance;
};
