#pragma once

#include "PasswordStore.h"

#include <QHash>
#include <QMutex>

// Passwords kept in memory until the program quits: not persistent, so a
// write answers false with the reason, the password held all the same.
class MemoryPasswordStore : public PasswordStore
{
public:
    bool readPassword(const QString &key, QString *password, QString *error = nullptr) override;
    bool writePassword(const QString &key, const QString &password, QString *error = nullptr) override;
    bool removePassword(const QString &key, QString *error = nullptr) override;
    bool isPersistent() const override { return false; }

    // The reason a write into memory answers false.
    static QString notPersistentReason();

private:
    QMutex mMutex;
    QHash<QString, QString> mPasswords;
};
