/*
 * Hands the base state and then the six sending settings to the serialization context, each under
 * its own fixed key.
 */
#include "LinkSendFormProps.h"

#include "SContext.h"

void LinkSendFormProps::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("selected_inputs"), mSelectedInputs);
    c.sync(QStringLiteral("field_from"), mFieldFrom);
    c.sync(QStringLiteral("field_to"), mFieldTo);
    c.sync(QStringLiteral("field_mail_object"), mFieldMailObject);
    c.sync(QStringLiteral("type_send"), mTypeSend);
    c.sync(QStringLiteral("custom_php"), mCustomPhp);
}
