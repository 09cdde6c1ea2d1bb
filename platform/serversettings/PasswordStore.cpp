/*
 * Holds the atomic pointer to the store in use and turns to an in-memory store while it is null.
 */
#include "PasswordStore.h"

#include "MemoryPasswordStore.h"

#include <atomic>

namespace {

MemoryPasswordStore &processStore()
{
    // Built on the first call, so even code running before main() gets it.
    static MemoryPasswordStore store;
    return store;
}

std::atomic<PasswordStore *> &installedStore()
{
    static std::atomic<PasswordStore *> store{nullptr};
    return store;
}

} // namespace

PasswordStore *PasswordStore::current()
{
    PasswordStore *store = installedStore().load();
    return store ? store : &processStore();
}

void PasswordStore::setCurrent(PasswordStore *store)
{
    installedStore().store(store);
}
