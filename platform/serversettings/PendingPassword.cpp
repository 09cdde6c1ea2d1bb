/*
 * Looks a key up among the typed passwords first, and turns to the store in use only when none was
 * typed for it.
 */
#include "PendingPassword.h"

#include "PasswordStore.h"

#include <utility>

void PendingPassword::setTyped(const QString &key, const QString &password)
{
    mTyped.insert(key, password);
}

bool PendingPassword::read(const QString &key, QString *password, QString *error) const
{
    const auto typed = mTyped.constFind(key);
    if (typed != mTyped.constEnd()) {
        *password = typed.value();
        return true;
    }
    return PasswordStore::current()->readPassword(key, password, error);
}

bool PendingPassword::write(const QString &key, QString *error)
{
    // Empties the whole hash: with passwords typed for h:21 and then h:22, a write for h:22 drops
    // the other.
    const QHash<QString, QString> typed = std::exchange(mTyped, {});
    const auto found = typed.constFind(key);
    return found == typed.constEnd() || PasswordStore::current()->writePassword(key, found.value(), error);
}
