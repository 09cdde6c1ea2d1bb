/*
 * Acts only on send links and passes over other objects; renewing a script marks a change, while
 * naming it leaves the modified flag alone.
 */
#include "SExplorerLinksFormForInitInstance.h"

#include "LinkModel/EntityLinkSendForm.h"

void SExplorerLinksFormForInitInstance::handle(Serializable *object)
{
    EntityLinkSendForm *target = EntityLinkSendForm::ofSendFormLink(object);
    if (!target)
        return;
    if (mMode == MODE_NAME_SCRIPTS) {
        target->formSyncInstance().setUuidSendButton(currentItemUid());
    } else if (mMode == MODE_RENEW_SCRIPTS) {
        setNewUpdateUuid(&target->formSyncInstance());
        setModified(true);
    }
}
