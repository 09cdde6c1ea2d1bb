#include "EntityLinkSendForm.h"

#include "EntityLink.h"
#include "SContext.h"

void EntityLinkSendForm::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mlng"), mMultilingual);
    c.sync(QStringLiteral("form_sync_instance"), mFormSyncInstance);
    c.sync(QStringLiteral("form_send_properties"), mSendProperties);
}

EntityLinkSendForm *EntityLinkSendForm::ofSendFormLink(Serializable *object)
{
    auto *link = dynamic_cast<EntityLink *>(object);
    if (!link || link->type() != LINK_SEND_FORM)
        return nullptr;
    return dynamic_cast<EntityLinkSendForm *>(link->linkTarget());
}
