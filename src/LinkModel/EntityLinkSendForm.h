#pragma once

#include "DataMultilingualSendForm.h"
#include "DatasMultiPart/DatasMultilingual/DatasMultilingual.h"
#include "EntityLinkBase.h"
#include "LinkSendFormProps.h"
#include "WebSynchronization/FormSyncInstance.h"

// The target of a send-form link (the link of a classic form's send
// button): the publication record of the form's script, how the form is
// sent, and the success message per language.
class EntityLinkSendForm : public EntityLinkBase
{
    S_OBJECT(EntityLinkSendForm)
public:
    FormSyncInstance &formSyncInstance() { return mFormSyncInstance; }
    const FormSyncInstance &formSyncInstance() const { return mFormSyncInstance; }
    LinkSendFormProps &sendProperties() { return mSendProperties; }
    DatasMultilingual<DataMultilingualSendForm> &multilingual() { return mMultilingual; }

    // The target of the object when it is a send-form link with a send-form
    // target; null otherwise.
    static EntityLinkSendForm *ofSendFormLink(Serializable *object);

    void sync() override;

private:
    FormSyncInstance mFormSyncInstance;
    LinkSendFormProps mSendProperties;
    DatasMultilingual<DataMultilingualSendForm> mMultilingual;
};
