#pragma once

#include "Dialog.h"

class CheckBox;
class LineEdit;
class QComboBox;
class QSpinBox;
class SendEmailSettings;
class SmtpEmailSettings;

// Edits the SMTP sending of a site's forms in place: the switch, host,
// protocol, port, authentication, user and password. OK writes the fields
// into the settings (not owned); a typed password waits in the settings, for
// the host, port and user shown (SmtpEmailSettings::setPendingPassword),
// until their owner keeps them, and an empty password field keeps the
// password those already have (typed earlier or stored), else none: the
// password of another host, port or user never passes to them
// (PendingPassword). The empty field's hint follows the host, port and user
// shown. Cancel changes nothing.
class SendEmailSettingsDialog : public Dialog
{
    Q_OBJECT

public:
    SendEmailSettingsDialog(QWidget *parent, SendEmailSettings *settings);

    void accept() override;

private:
    // Writes the fields into the account, its password left as it is.
    void writeFields(SmtpEmailSettings &smtp) const;
    // Tells in the empty password field what OK keeps for the account shown.
    void showWhatAnEmptyPasswordKeeps();

    SendEmailSettings *mSettings;
    CheckBox *mEnabled;
    LineEdit *mHost;
    QComboBox *mProtocol;
    QSpinBox *mPort;
    CheckBox *mAuthenticated;
    LineEdit *mUser;
    LineEdit *mPassword;
};
