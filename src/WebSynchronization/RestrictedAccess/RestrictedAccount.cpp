/*
 * Implements the search test and the storage of an account, whose fields are saved under fixed
 * keys.
 */
#include "RestrictedAccount.h"

#include "SContext.h"

RestrictedAccount::RestrictedAccount() : Serializable(true) {}

bool RestrictedAccount::matches(const QString &filter) const
{
    return filter.isEmpty() || mLogin.contains(filter, Qt::CaseInsensitive) ||
           mPublicLabel.contains(filter, Qt::CaseInsensitive);
}

void RestrictedAccount::sync()
{
    Serializable::sync();
    // The key strings belong to the stored form: after renaming one, values saved under the old
    // key are no longer found.
    SContext &c = context();
    c.sync(QStringLiteral("type"), mType);
    c.syncName(QStringLiteral("pub_label"), mPublicLabel);
    c.syncName(QStringLiteral("login"), mLogin);
    c.sync(QStringLiteral("pwd"), mPassword);
    c.sync(QStringLiteral("grp_members"), mGroupMembers);
}
