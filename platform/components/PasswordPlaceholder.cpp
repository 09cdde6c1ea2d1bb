/*
 * Picks the hint in order: a store that is not persistent wins, and a failed read counts as a kept
 * password.
 */
#include "PasswordPlaceholder.h"

#include "PasswordStore.h"

QString PasswordPlaceholder::text(bool read, const QString &stored)
{
    if (!PasswordStore::current()->isPersistent())
        return tr("No key store: kept only until the program quits");
    if (read && stored.isEmpty())
        return tr("No password is stored yet");
    return tr("Empty: the stored password is kept");
}
