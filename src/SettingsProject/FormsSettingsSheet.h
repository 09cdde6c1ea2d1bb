#pragma once

#include "SettingsProject/BaseProjectSheet.h"

// "Social and communication": the defaults of the e-mails the site's forms
// send (sender, recipient, subject), the sendmail options of the mail
// script and, through SendEmailSettingsDialog, the SMTP sending. Every
// control writes the working copy at once; the SMTP dialog edits the
// working copy's settings in place, so Cancel of the settings dialog drops
// its changes too.
class FormsSettingsSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    FormsSettingsSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    void onEditSmtp();
};
