#include "PendingPassword.h"

#include "PasswordStore.h"

void PendingPassword::setTyped(const QString &password)
{
    mPassword = password;
    mTyped = true;
}

void PendingPassword::follow(const QString &previousKey)
{
    if (!mTyped && mPreviousKey.isEmpty())
        mPreviousKey = previousKey;
}

bool PendingPassword::read(const QString &key, QString *password, QString *error) const
{
    if (mTyped) {
        *password = mPassword;
        return true;
    }
    PasswordStore *store = PasswordStore::current();
    if (!store->readPassword(key, password, error))
        return false;
    // A key that has a password of its own keeps it (PasswordStore::movePassword).
    if (!password->isEmpty() || mPreviousKey.isEmpty() || mPreviousKey == key)
        return true;
    return store->readPassword(mPreviousKey, password, error);
}

bool PendingPassword::write(const QString &key, QString *error)
{
    const PendingPassword pending = *this;
    *this = PendingPassword();
    if (pending.mTyped)
        return PasswordStore::current()->writePassword(key, pending.mPassword, error);
    if (pending.mPreviousKey.isEmpty())
        return true;
    return PasswordStore::movePassword(pending.mPreviousKey, key, error);
}
