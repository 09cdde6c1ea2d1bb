#pragma once

#include "SendEmailSettings.h"
#include "Serializable.h"

// The defaults of the e-mails that the site's forms send, and how the
// site's form script sends mail.
class ProjectSendFormSettings : public Serializable
{
    S_OBJECT(ProjectSendFormSettings)
public:
    QString defaultFrom() const { return mDefaultFrom; }
    void setDefaultFrom(const QString &from) { mDefaultFrom = from; }
    QString defaultTo() const { return mDefaultTo; }
    void setDefaultTo(const QString &to) { mDefaultTo = to; }
    QString defaultSubject() const { return mDefaultSubject; }
    void setDefaultSubject(const QString &subject) { mDefaultSubject = subject; }
    // For the controls bound to the defaults.
    QString *defaultFromPointer() { return &mDefaultFrom; }
    QString *defaultToPointer() { return &mDefaultTo; }
    QString *defaultSubjectPointer() { return &mDefaultSubject; }
    SendEmailSettings &emailSettings() { return mEmailSettings; }
    const SendEmailSettings &emailSettings() const { return mEmailSettings; }

    void sync() override;

private:
    QString mDefaultFrom;
    QString mDefaultTo;
    QString mDefaultSubject;
    SendEmailSettings mEmailSettings;
};
