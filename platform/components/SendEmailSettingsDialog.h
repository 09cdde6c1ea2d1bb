#pragma once

#include "Dialog.h"

class CheckBox;
class LineEdit;
class QComboBox;
class QSpinBox;
class SendEmailSettings;

// Edits the SMTP sending of a site's forms in place: the switch, host,
// protocol, port, authentication, user and password. OK writes the fields
// into the settings (not owned); a typed password waits in the settings, for
// the host, port and user shown (SmtpEmailSettings::setPendingPassword),
// until their owner keeps them, and an empty password field keeps the
// password those already have (typed earlier or stored), else the stored one
// of the former host, port or user, which follows the account to its new key
// (followPassword, PendingPassword). Cancel changes nothing.
class SendEmailSettingsDialog : public Dialog
{
    Q_OBJECT

public:
    SendEmailSettingsDialog(QWidget *parent, SendEmailSettings *settings);

    void accept() override;

private:
    SendEmailSettings *mSettings;
    CheckBox *mEnabled;
    LineEdit *mHost;
    QComboBox *mProtocol;
    QSpinBox *mPort;
    CheckBox *mAuthenticated;
    LineEdit *mUser;
    LineEdit *mPassword;
};
