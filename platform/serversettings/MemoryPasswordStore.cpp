/*
 * Keeps passwords in a hash that each call reads or changes under one mutex, so calls from several
 * threads take turns.
 */
#include "MemoryPasswordStore.h"

#include <QCoreApplication>

QString MemoryPasswordStore::notPersistentReason()
{
    return QCoreApplication::translate("PasswordStore",
                                       "No key store of the system answers: the password is kept only "
                                       "until the program quits.");
}

bool MemoryPasswordStore::readPassword(const QString &key, QString *password, QString *)
{
    QMutexLocker lock(&mMutex);
    // A key with no entry gives an empty string and still answers true, so the caller cannot tell
    // it from a stored empty password.
    if (password)
        *password = mPasswords.value(key);
    return true;
}

bool MemoryPasswordStore::writePassword(const QString &key, const QString &password, QString *error)
{
    QMutexLocker lock(&mMutex);
    mPasswords.insert(key, password);
    if (error)
        *error = notPersistentReason();
    return false;
}

bool MemoryPasswordStore::removePassword(const QString &key, QString *)
{
    QMutexLocker lock(&mMutex);
    mPasswords.remove(key);
    return true;
}
