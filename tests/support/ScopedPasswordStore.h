#pragma once

#include "PasswordStore.h"

// Makes the store (not owned) the one in use while it lives, then puts the
// previous one back.
class ScopedPasswordStore
{
public:
    explicit ScopedPasswordStore(PasswordStore *store) : mPrevious(PasswordStore::current())
    {
        PasswordStore::setCurrent(store);
    }
    ~ScopedPasswordStore() { PasswordStore::setCurrent(mPrevious); }
    ScopedPasswordStore(const ScopedPasswordStore &) = delete;
    ScopedPasswordStore &operator=(const ScopedPasswordStore &) = delete;

private:
    PasswordStore *mPrevious;
};
