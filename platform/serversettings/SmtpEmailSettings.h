#pragma once

#include "LegacyPassword.h"
#include "PendingPassword.h"
#include "Serializable.h"

#include <QVariantMap>

// The SMTP server through which a site's form scripts send their mail. The
// password is never part of it: it lives in the password store
// (PasswordStore::current()) under the key of the account. A password found
// in an older document ("pwd") moves to the store when the document is read,
// and leaves the document once a persistent store holds it (LegacyPassword);
// a project document never writes it. What the user does to the password
// while editing a working copy of the settings waits in the record (never in
// the document) until its owner keeps the settings (writePendingPassword).
class SmtpEmailSettings : public Serializable
{
    S_OBJECT(SmtpEmailSettings)
public:
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    QString host() const { return mHost; }
    void setHost(const QString &host) { mHost = host; }
    // "ssl", "tls" or empty.
    QString protocol() const { return mProtocol; }
    void setProtocol(const QString &protocol) { mProtocol = protocol; }
    int port() const { return mPort; }
    void setPort(int port) { mPort = port; }
    bool isAuthenticated() const { return mAuthenticated; }
    void setAuthenticated(bool on) { mAuthenticated = on; }
    QString user() const { return mUser; }
    void setUser(const QString &user) { mUser = user; }

    // The key of the account's password in the store.
    QString passwordKey() const;
    // The password of the account, the one waiting included
    // (PendingPassword::read); false with the reason when the store could
    // not be read.
    bool readPassword(QString *password, QString *error = nullptr) const;
    // The password the user typed for the account as it is now (its host,
    // port and user), kept in this record only, until writePendingPassword.
    void setPendingPassword(const QString &password) { mPendingPassword.setTyped(passwordKey(), password); }
    // Whether a password typed for the account as it is now waits (the form
    // scripts carry it).
    bool hasPendingPassword() const { return mPendingPassword.isTyped(passwordKey()); }
    // Once the settings are kept: stores the password typed for the
    // account's key (PendingPassword::write).
    // False with the reason when the password will not outlive the program.
    bool writePendingPassword(QString *error = nullptr);
    // True when the last read found an older document's password, which
    // went to the store (for the session only when no key store keeps it):
    // a project document should be written again without it.
    bool foundLegacyPassword() const { return mLegacyPassword.found(); }

    // 'enabled', 'host', 'protocol', 'port', 'b_auth', 'user' and 'pwd' (the
    // password read from the store), the flags as the integers 0 and 1.
    QVariantMap toVariant() const;

    void sync() override;

private:
    bool mEnabled = false;
    QString mHost;
    QString mProtocol;
    int mPort = 25;
    bool mAuthenticated = false;
    QString mUser;
    LegacyPassword mLegacyPassword;
    PendingPassword mPendingPassword;
};
