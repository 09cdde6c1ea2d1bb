#pragma once

#include "RestrictedAccount.h"
#include "Serializable.h"

#include <QList>

// The accounts of the restricted access of the site.
class RestrictedWebsiteAccess : public Serializable
{
    S_OBJECT(RestrictedWebsiteAccess)
public:
    const QList<RestrictedAccount> &accounts() const { return mAccounts; }
    QList<RestrictedAccount> &accounts() { return mAccounts; }
    void setAccounts(const QList<RestrictedAccount> &accounts) { mAccounts = accounts; }
    // Copies the account with that uid into the record; false when there is none.
    bool findAccount(const QString &uid, RestrictedAccount *account) const;

    void sync() override;

private:
    QList<RestrictedAccount> mAccounts;
};
