#pragma once

#include "MemoryPasswordStore.h"

#include <QString>

#include <atomic>

// The system key store (Secret Service, KWallet... through QtKeychain),
// under the service name given. When the store does not answer (none runs,
// access refused, no answer in time) the passwords are kept in memory until
// the program quits, and the store is not asked again: a write then
// answers false, the password held in memory all the same.
//
// Any thread may call it, but the library's jobs are created, run and
// finished on the application's main thread only: the library queues them
// on one object that lives in the thread of the first job, and its answers
// come through that thread's event loop. A call made on the main thread
// waits for its job in a local event loop; a call from another thread hands
// its request to the main thread and waits for the answer without an event
// loop. Both wait the answer timeout at most: a main thread blocked
// meanwhile (waiting for the very thread that asks) makes the store give way
// to memory, never hangs the program. Without an
// application object (or once it is being destroyed) the call is answered
// from memory, the store asked again by the next one.
class KeychainPasswordStore : public PasswordStore
{
public:
    static constexpr int ANSWER_TIMEOUT_MS = 15000;

    explicit KeychainPasswordStore(const QString &service, int answerTimeoutMs = ANSWER_TIMEOUT_MS);

    bool readPassword(const QString &key, QString *password, QString *error = nullptr) override;
    bool writePassword(const QString &key, const QString &password, QString *error = nullptr) override;
    bool removePassword(const QString &key, QString *error = nullptr) override;
    // False once the store failed to answer and memory took over.
    bool isPersistent() const override { return !mInMemory; }

private:
    void fallBackToMemory(const QString &reason);

    QString mService;
    int mAnswerTimeoutMs;
    MemoryPasswordStore mMemory;
    std::atomic<bool> mInMemory{false};
};
