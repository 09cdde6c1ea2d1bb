/*
 * Joins the SMTP settings and the sendmail flag in two shapes: the script's map nests the flag
 * under 'phpmailer', the document holds it beside 'smtp'.
 */
#include "SendEmailSettings.h"

#include "SContext.h"

QVariant SendEmailSettings::toVariant() const
{
    const QVariantMap phpMailer{{QStringLiteral("UseSendmailOptions"), mUseSendmailOptions ? 1 : 0}};
    return QVariantMap{{QStringLiteral("smtp"), mSmtp.toVariant()}, {QStringLiteral("phpmailer"), phpMailer}};
}

void SendEmailSettings::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("smtp"), mSmtp);
    c.sync(QStringLiteral("UseSendmailOptions"), mUseSendmailOptions);
}
