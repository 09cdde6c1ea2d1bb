/*
 * Syncs the base fields, then the group's label in the mail.
 */
#include "FormRadioGroupProperty.h"

#include "SContext.h"

void FormRadioGroupProperty::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("mail_label"), mMailLabel);
}
