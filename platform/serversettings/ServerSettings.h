#pragma once

#include "FTPSettings.h"
#include "LegacyPassword.h"
#include "NumberRange.h"
#include "PendingPassword.h"
#include "Serializable.h"

// The connection to the server a site is published to, as a project keeps it:
// host, port, user, remote folder, the site's public address and an optional
// file of trusted certificates. The password is never part of it: it lives in
// the password store (PasswordStore::current()) under the key of the
// connection. A password found in an older document ("pwd") moves to the
// store when the document is read, and leaves the document once a persistent
// store holds it (LegacyPassword); a project document never writes it. What
// the user does to the password while editing a working copy of the
// connection waits in the record (never in the document) until its owner
// keeps the connection (writePendingPassword).
class ServerSettings : public Serializable
{
    S_OBJECT(ServerSettings)
public:
    // Whether the user lets the program log in to the server without
    // encryption when it refuses TLS ("plain_login": 0, 1, 2).
    enum class PlainLogin { NotAsked = 0, Allowed = 1, Refused = 2 };
    // What a port field accepts, for this server and for a mail server.
    static constexpr NumberRange PORT_RANGE{1, 65535};

    // Another host or port is another server: the answer about a login in
    // clear is asked again.
    QString host() const { return mHost; }
    void setHost(const QString &host);
    int port() const { return mPort; }
    void setPort(int port);
    QString user() const { return mUser; }
    void setUser(const QString &user) { mUser = user; }
    QString remoteFolder() const { return mRemoteFolder; }
    void setRemoteFolder(const QString &folder) { mRemoteFolder = folder; }
    QString publicAddress() const { return mPublicAddress; }
    void setPublicAddress(const QString &address) { mPublicAddress = address; }
    QString trustedCertificateFile() const { return mTrustedCertificateFile; }
    void setTrustedCertificateFile(const QString &file) { mTrustedCertificateFile = file; }
    PlainLogin plainLogin() const { return mPlainLogin; }
    void setPlainLogin(PlainLogin answer) { mPlainLogin = answer; }

    // The site's address, to which a page path is appended: the public
    // address with "https://" when it names no scheme and with a final "/";
    // empty when none is set.
    QString publicFullAdress() const;
    // What names the connection to the user: "user@host:port/folder", the
    // parts that are set; empty when no host is set.
    QString friendlyLabel() const;
    // Identifies the connection among others: a digest of the host, port,
    // user and remote folder (never the password). Equal connections have
    // equal hashes.
    QString hashSettings() const;
    // What the FTP client needs, the password read from the store, a login
    // in clear allowed when the user allowed it.
    FTPSettings ftpSettings() const;

    // The key of the connection's password in the store.
    QString passwordKey() const;
    // The password of the connection, the one waiting included
    // (PendingPassword::read); false with the reason when the store could
    // not be read.
    bool readPassword(QString *password, QString *error = nullptr) const;
    // The password the user typed for the connection as it is now (its
    // host, port and user), kept in this record only, until
    // writePendingPassword.
    void setPendingPassword(const QString &password) { mPendingPassword.setTyped(passwordKey(), password); }
    // Once the connection is kept: stores the password typed for its key
    // (PendingPassword::write). False with the reason when the password
    // will not outlive the program.
    bool writePendingPassword(QString *error = nullptr);
    // The server refused the password: the store forgets it, so that it is
    // asked again rather than sent again. A password stored under the key
    // since then is another, and stays. An older document's copy of it is
    // not written back: documentChanged tells that the document should be
    // written again without it. False with the reason.
    bool forgetRefusedPassword(const QString &refused, bool *documentChanged, QString *error = nullptr);
    // True when the last read found an older document's password, which
    // went to the store (for the session only when no key store keeps it):
    // a project document should be written again without it.
    bool foundLegacyPassword() const { return mLegacyPassword.found(); }
    // True when the last read found an older document's password and a
    // persistent store took it: a settings file may be written without it.
    bool movedLegacyPassword() const { return mLegacyPassword.moved(); }

    void sync() override;

private:
    QString mHost;
    int mPort = 21;
    QString mUser;
    QString mRemoteFolder;
    QString mPublicAddress;
    QString mTrustedCertificateFile;
    PlainLogin mPlainLogin = PlainLogin::NotAsked;
    LegacyPassword mLegacyPassword;
    PendingPassword mPendingPassword;
};
