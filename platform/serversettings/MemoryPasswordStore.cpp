#include "MemoryPasswordStore.h"

bool MemoryPasswordStore::readPassword(const QString &key, QString *password, QString *)
{
    QMutexLocker lock(&mMutex);
    if (password)
        *password = mPasswords.value(key);
    return true;
}

bool MemoryPasswordStore::writePassword(const QString &key, const QString &password, QString *)
{
    QMutexLocker lock(&mMutex);
    mPasswords.insert(key, password);
    return true;
}
