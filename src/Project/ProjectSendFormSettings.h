#pragma once

#include "SXmlSubtree.h"
#include "Serializable.h"

// The defaults of the e-mails that the site's forms send, and how the
// site's form script sends mail. The mail-sending settings are kept as
// they were read until they are edited here.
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
    const SXmlSubtree &emailSettings() const { return mEmailSettings; }

    void sync() override;

private:
    QString mDefaultFrom;
    QString mDefaultTo;
    QString mDefaultSubject;
    SXmlSubtree mEmailSettings;
};
