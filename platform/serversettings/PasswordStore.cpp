#include "PasswordStore.h"

#include "LogRecord.h"
#include "MemoryPasswordStore.h"

#include <atomic>

namespace {

MemoryPasswordStore &processStore()
{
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

bool PasswordStore::movePassword(const QString &previousKey, const QString &key, QString *error)
{
    if (previousKey == key)
        return true;
    PasswordStore *store = current();
    QString password;
    if (!store->readPassword(previousKey, &password, error))
        return false;
    QString own;
    if (password.isEmpty() || (store->readPassword(key, &own) && !own.isEmpty()))
        return true;
    if (!store->writePassword(key, password, error))
        return false;
    QString reason;
    if (!store->removePassword(previousKey, &reason))
        LOG_RECORD(LogRecord::Failure)
            << "The password of " << previousKey << " could not be removed: " << reason;
    return true;
}
