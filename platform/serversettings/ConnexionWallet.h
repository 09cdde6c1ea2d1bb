#pragma once

#include "ServerSettings.h"

#include <QList>

// The server connections the user keeps for all projects, in the user's
// settings. Like every ServerSettings, an entry holds no password: each
// connection's password lives in the password store under its key.
class ConnexionWallet : public Serializable
{
    S_OBJECT(ConnexionWallet)
public:
    QList<ServerSettings> &connexions() { return mConnexions; }
    const QList<ServerSettings> &connexions() const { return mConnexions; }
    // The first entry whose ServerSettings::hashSettings is the hash; -1 when none is.
    int indexOfHash(const QString &hash) const;
    // True when the last read moved the password of an entry from the file
    // into a persistent password store: the file may be written without it.
    bool movedLegacyPasswords() const;

    void sync() override;

private:
    QList<ServerSettings> mConnexions;
};
