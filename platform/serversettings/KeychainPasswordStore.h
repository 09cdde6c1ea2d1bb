#pragma once

#include "MemoryPasswordStore.h"

#include <QString>

#include <atomic>

// The system key store (Secret Service, KWallet... through QtKeychain),
// under the service name given. When the store does not answer (none runs,
// access refused, no answer in time) the passwords are kept in memory until
// the program quits, and the store is not asked again: a write then
// answers false, the password held in memory all the same.
class KeychainPasswordStore : public PasswordStore
{
public:
    static constexpr int ANSWER_TIMEOUT_MS = 15000;

    explicit KeychainPasswordStore(const QString &service);

    bool readPassword(const QString &key, QString *password, QString *error = nullptr) override;
    bool writePassword(const QString &key, const QString &password, QString *error = nullptr) override;
    bool removePassword(const QString &key, QString *error = nullptr) override;
    // False once the store failed to answer and memory took over.
    bool isPersistent() const override { return !mInMemory; }

private:
    void fallBackToMemory(const QString &reason);

    QString mService;
    MemoryPasswordStore mMemory;
    std::atomic<bool> mInMemory{false};
};
