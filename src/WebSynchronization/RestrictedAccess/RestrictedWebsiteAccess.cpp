/*
 * Finds accounts by uid with a linear scan, and syncs the account list.
 */
#include "RestrictedWebsiteAccess.h"

#include "SContext.h"

bool RestrictedWebsiteAccess::findAccount(const QString &uid, RestrictedAccount *account) const
{
    for (const RestrictedAccount &candidate : mAccounts) {
        if (candidate.getUID() == uid) {
            // A null account makes this a mere existence test; a miss leaves the record untouched.
            if (account)
                *account = candidate;
            return true;
        }
    }
    return false;
}

void RestrictedWebsiteAccess::sync()
{
    Serializable::sync();
    context().sync(QStringLiteral("accounts"), mAccounts);
}
