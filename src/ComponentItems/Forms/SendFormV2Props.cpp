#include "SendFormV2Props.h"

#include "SContext.h"

void SendFormV2Props::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("field_from"), mFieldFrom);
    c.sync(QStringLiteral("field_to"), mFieldTo);
    c.sync(QStringLiteral("field_mail_object"), mFieldMailObject);
    c.sync(QStringLiteral("type_send"), mTypeSend);
    c.sync(QStringLiteral("custom_php"), mCustomPhp);
    c.sync(QStringLiteral("sync_instance"), mSyncInstance);
}
