/*
 * Exchanges the default sender, recipient and subject of form mails with the project document,
 * followed by the nested mail settings as one entry.
 */
#include "ProjectSendFormSettings.h"

#include "SContext.h"

void ProjectSendFormSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("default_form_field_from"), mDefaultFrom);
    c.sync(QStringLiteral("default_form_field_to"), mDefaultTo);
    c.sync(QStringLiteral("default_form_field_mail_subject"), mDefaultSubject);
    c.sync(QStringLiteral("email_settings"), mEmailSettings);
}
