#pragma once

#include "FTPSettings.h"
#include "Serializable.h"

// The connection to the server a site is published to, as a project keeps
// it: host, port, user, remote folder, the site's public address and an
// optional file of trusted certificates. The password is never part of it:
// it lives in the password store (PasswordStore::current()) under the key
// of the connection. A password found in an older document ("pwd") moves
// to the store when the document is read, and is not written back.
class ServerSettings : public Serializable
{
    S_OBJECT(ServerSettings)
public:
    QString host() const { return mHost; }
    void setHost(const QString &host) { mHost = host; }
    int port() const { return mPort; }
    void setPort(int port) { mPort = port; }
    QString user() const { return mUser; }
    void setUser(const QString &user) { mUser = user; }
    QString remoteFolder() const { return mRemoteFolder; }
    void setRemoteFolder(const QString &folder) { mRemoteFolder = folder; }
    QString publicAddress() const { return mPublicAddress; }
    void setPublicAddress(const QString &address) { mPublicAddress = address; }
    QString trustedCertificateFile() const { return mTrustedCertificateFile; }
    void setTrustedCertificateFile(const QString &file) { mTrustedCertificateFile = file; }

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
    // What the FTP client needs, the password read from the store.
    FTPSettings ftpSettings() const;

    // The key of the connection's password in the store.
    QString passwordKey() const;
    // False with the reason when the store could not be read or written.
    bool readPassword(QString *password, QString *error = nullptr) const;
    bool storePassword(const QString &password, QString *error = nullptr) const;
    // True when the last read found an older document's password and moved
    // it to the store: the document should be written again without it.
    bool movedLegacyPassword() const { return mMovedLegacyPassword; }

    void sync() override;

private:
    QString mHost;
    int mPort = 21;
    QString mUser;
    QString mRemoteFolder;
    QString mPublicAddress;
    QString mTrustedCertificateFile;
    bool mMovedLegacyPassword = false;
};
