#include "PendingPassword.h"

#include "PasswordStore.h"

void PendingPassword::setTyped(const QString &key, const QString &password)
{
    mTyped.insert(key, password);
}

void PendingPassword::follow(const QString &previousKey)
{
    mPreviousKeys.removeAll(previousKey);
    mPreviousKeys.append(previousKey);
}

bool PendingPassword::followedKey(const QString &key, QString *found, QString *error) const
{
    found->clear();
    PasswordStore *store = PasswordStore::current();
    for (auto it = mPreviousKeys.crbegin(); it != mPreviousKeys.crend(); ++it) {
        if (*it == key)
            continue;
        QString password;
        if (!store->readPassword(*it, &password, error))
            return false;
        if (!password.isEmpty()) {
            *found = *it;
            return true;
        }
    }
    return true;
}

bool PendingPassword::read(const QString &key, QString *password, QString *error) const
{
    const auto typed = mTyped.constFind(key);
    if (typed != mTyped.constEnd()) {
        *password = typed.value();
        return true;
    }
    PasswordStore *store = PasswordStore::current();
    if (!store->readPassword(key, password, error))
        return false;
    // A key that has a password of its own keeps it (PasswordStore::movePassword).
    if (!password->isEmpty())
        return true;
    QString previousKey;
    if (!followedKey(key, &previousKey, error))
        return false;
    return previousKey.isEmpty() || store->readPassword(previousKey, password, error);
}

bool PendingPassword::write(const QString &key, QString *error)
{
    const PendingPassword pending = *this;
    *this = PendingPassword();
    const auto typed = pending.mTyped.constFind(key);
    if (typed != pending.mTyped.constEnd())
        return PasswordStore::current()->writePassword(key, typed.value(), error);
    QString previousKey;
    if (!pending.followedKey(key, &previousKey, error))
        return false;
    return previousKey.isEmpty() || PasswordStore::movePassword(previousKey, key, error);
}
