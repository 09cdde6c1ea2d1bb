#pragma once

#include "PasswordStore.h"

#include <QHash>
#include <QMutex>

// Passwords kept in memory until the program quits.
class MemoryPasswordStore : public PasswordStore
{
public:
    bool readPassword(const QString &key, QString *password, QString *error = nullptr) override;
    bool writePassword(const QString &key, const QString &password, QString *error = nullptr) override;

private:
    QMutex mMutex;
    QHash<QString, QString> mPasswords;
};
