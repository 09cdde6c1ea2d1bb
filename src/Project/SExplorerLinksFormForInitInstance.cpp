#include "SExplorerLinksFormForInitInstance.h"

#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityLinkSendForm.h"

void SExplorerLinksFormForInitInstance::handle(Serializable *object)
{
    auto *link = dynamic_cast<EntityLink *>(object);
    if (!link || link->type() != LINK_SEND_FORM)
        return;
    auto *target = dynamic_cast<EntityLinkSendForm *>(link->linkTarget());
    if (!target)
        return;
    if (mMode == MODE_NAME_SCRIPTS) {
        target->formSyncInstance().setUuidSendButton(currentItemUid());
    } else if (mMode == MODE_RENEW_SCRIPTS) {
        setNewUpdateUuid(&target->formSyncInstance());
        setModified(true);
    }
}
