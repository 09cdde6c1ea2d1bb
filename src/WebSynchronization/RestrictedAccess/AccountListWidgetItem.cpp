/*
 * Keeps an account inside a list item as serialised text, with the uid and login stored beside it.
 * setAccount() writes these together, so uid() and login() can answer without rebuilding the
 * account, as account() has to.
 */
#include "AccountListWidgetItem.h"

#include "StringUtils.h"

AccountListWidgetItem::AccountListWidgetItem(const RestrictedAccount &account, QListWidget *list)
    : QListWidgetItem(list)
{
    setAccount(account);
}

void AccountListWidgetItem::setAccount(const RestrictedAccount &account)
{
    // The copy is what gets serialised, which leaves the caller's const account alone.
    RestrictedAccount copy = account;
    setText(StringUtils::capitalize(account.login()));
    setIcon(QIcon(account.isGroup() ? QStringLiteral(":/restricted_access/group.png")
                                    : QStringLiteral(":/restricted_access/user.png")));
    setData(AccountRole, copy.toString());
    setData(UidRole, account.getUID());
    setData(LoginRole, account.login());
}

RestrictedAccount AccountListWidgetItem::account() const
{
    RestrictedAccount account;
    account.fromString(data(AccountRole).toString());
    // For a stored login "anna" this gives "Anna", while login() still gives "anna".
    account.setLogin(StringUtils::capitalize(account.login()));
    return account;
}

QString AccountListWidgetItem::uid() const
{
    return data(UidRole).toString();
}

QString AccountListWidgetItem::login() const
{
    return data(LoginRole).toString();
}
