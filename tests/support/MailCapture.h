#pragma once

#include "FileUtils.h"
#include "ProjectTestHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Stands in for the mail program of PHP's mail function: a script in a
// temporary folder that writes the mail it is given into "mail.eml" beside
// it, and a line into "sent.log" for each mail. PHP runs it when its
// sendmail_path setting names it.
class MailCapture
{
public:
    MailCapture()
    {
        mReady = mFolder.isValid() &&
                 FileUtils::writeFileContent(sendmail(), "#!/bin/sh\ncat > '" + mailFile().toUtf8() +
                                                             "'\necho >> '" + countFile().toUtf8() + "'\n") &&
                 QFile::setPermissions(sendmail(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                       QFileDevice::ExeGroup);
    }

    bool isReady() const { return mReady; }
    // The folder holding the script and the mail.
    QString folder() const { return mFolder.path(); }
    // The script, and PHP's setting that makes it the mail program.
    QString sendmail() const { return mFolder.path() + "/sendmail.sh"; }
    QString sendmailSetting() const { return "sendmail_path=" + sendmail(); }
    QString mailFile() const { return mFolder.path() + "/mail.eml"; }
    bool hasMail() const { return QFileInfo::exists(mailFile()); }
    // The last mail, its lines ended by line feeds.
    QString mail() const { return QString::fromUtf8(fileContent(mailFile())).replace("\r\n", "\n"); }
    // The mails given since the last clear().
    int mailCount() const { return fileContent(countFile()).count('\n'); }
    // Forgets the mails.
    void clear() const
    {
        QFile::remove(mailFile());
        QFile::remove(countFile());
    }

private:
    QString countFile() const { return mFolder.path() + "/sent.log"; }

    QTemporaryDir mFolder;
    bool mReady = false;
};
