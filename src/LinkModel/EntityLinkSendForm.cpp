#include "EntityLinkSendForm.h"

#include "SContext.h"

void EntityLinkSendForm::sync()
{
    EntityLinkBase::sync();
    SContext &c = context();
    c.sync(QStringLiteral("mlng"), mMultilingual);
    c.sync(QStringLiteral("form_sync_instance"), mFormSyncInstance);
    c.sync(QStringLiteral("form_send_properties"), mSendProperties);
}
