#pragma once

#include "MemoryPasswordStore.h"

// The tests' password store: in memory, answering as a system key store
// that works, so that a test runs as on a machine whose key store answers.
// The tests of a machine without one install a MemoryPasswordStore
// (ScopedPasswordStore).
class PersistentMemoryPasswordStore : public MemoryPasswordStore
{
public:
    bool writePassword(const QString &key, const QString &password, QString *error = nullptr) override
    {
        MemoryPasswordStore::writePassword(key, password);
        if (error)
            error->clear();
        return true;
    }
    bool isPersistent() const override { return true; }
};
