#pragma once

#include "SmtpEmailSettings.h"

#include <QVariant>

// How a site's form scripts send mail: through an SMTP server when it is
// enabled, else through PHP's mail function, with or without the sendmail
// options.
class SendEmailSettings : public Serializable
{
    S_OBJECT(SendEmailSettings)
public:
    SmtpEmailSettings &smtp() { return mSmtp; }
    const SmtpEmailSettings &smtp() const { return mSmtp; }
    bool useSendmailOptions() const { return mUseSendmailOptions; }
    void setUseSendmailOptions(bool on) { mUseSendmailOptions = on; }
    // For the control bound to the flag.
    bool *useSendmailOptionsPointer() { return &mUseSendmailOptions; }

    // The settings as the form script reads them: 'smtp' (SmtpEmailSettings::
    // toVariant) and 'phpmailer' with 'UseSendmailOptions' (0 or 1).
    QVariant toVariant() const;

    void sync() override;

private:
    SmtpEmailSettings mSmtp;
    bool mUseSendmailOptions = false;
};
