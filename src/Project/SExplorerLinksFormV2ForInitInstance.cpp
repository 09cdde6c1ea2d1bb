/*
 * Naming copies the uid of the explored item into the settings without marking a change; renewing
 * an update uid does mark one.
 */
#include "SExplorerLinksFormV2ForInitInstance.h"

#include "ComponentItems/Forms/SendFormV2Props.h"

void SExplorerLinksFormV2ForInitInstance::handle(Serializable *object)
{
    auto *props = dynamic_cast<SendFormV2Props *>(object);
    if (!props)
        return;
    if (mMode == MODE_NAME_FORMS) {
        props->syncInstance().setUuidSendButton(currentItemUid());
    } else if (mMode == MODE_RENEW_SCRIPTS) {
        setNewUpdateUuid(&props->syncInstance());
        setModified(true);
    }
}
