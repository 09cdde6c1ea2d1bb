#pragma once

#include "EncryptedPassword.h"
#include "Serializable.h"

#include <QStringList>

// A login account of the restricted access: a user, or a group of users.
// Groups and pages name accounts by their uid.
class RestrictedAccount : public Serializable
{
    S_OBJECT(RestrictedAccount)
public:
    enum Type { USER = 0, GROUP = 1 };

    RestrictedAccount();

    bool isUser() const { return mType == USER; }
    bool isGroup() const { return mType == GROUP; }
    void setType(int type) { mType = type; }
    // A user's login or a group's name.
    QString login() const { return mLogin; }
    void setLogin(const QString &login) { mLogin = login; }
    QString publicLabel() const { return mPublicLabel; }
    // A user's password, held only as its hash.
    EncryptedPassword &password() { return mPassword; }
    const EncryptedPassword &password() const { return mPassword; }
    // For a group: the uids of its member users.
    QStringList groupMembers() const { return mGroupMembers; }
    void setGroupMembers(const QStringList &uids) { mGroupMembers = uids; }

    // True for an empty filter, or when the filter occurs, ignoring case, in
    // the login or else in the public label.
    bool matches(const QString &filter) const;

    void sync() override;

private:
    int mType = USER;
    QString mPublicLabel;
    QString mLogin;
    EncryptedPassword mPassword;
    QStringList mGroupMembers;
};
