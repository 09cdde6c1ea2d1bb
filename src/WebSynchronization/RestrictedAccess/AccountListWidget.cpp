/*
 * Shows accounts as list items and reads them back from those items. setAccounts() sets the mode
 * and fills the list, from its argument or, in the picking modes, from the source list; isShown()
 * decides by the mode which kinds of account appear. A change of the search text goes through
 * onSearchChanged() to refresh(), which rebuilds the items from the source list. Each item is
 * added through addAccountItem(), which keeps uids and logins unique in the list.
 */
#include "AccountListWidget.h"

#include "AccountListWidgetItem.h"
#include "SearchLineEdit.h"

#include <QListWidget>
#include <QVBoxLayout>

// Without a search field mSearch stays null, and searchField() returns null.
AccountListWidget::AccountListWidget(bool withSearch, QWidget *parent)
    : QWidget(parent), mList(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (withSearch) {
        mSearch = new SearchLineEdit(this);
        mSearch->setMaximumWidth(250);
        layout->addWidget(mSearch);
        connect(mSearch, &SearchLineEdit::searchTextChanged, this, &AccountListWidget::onSearchChanged);
    }
    mList->setIconSize(QSize(24, 24));
    mList->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout->addWidget(mList);
}

// Only stores the pointer. The list is not rebuilt, so call this before setAccounts() in a picking
// mode.
void AccountListWidget::setSourceAccounts(const QList<RestrictedAccount> *source)
{
    mSource = source;
}

// The two member modes show users only, so a group is not offered as a member of another group.
// Before a mode is set, nothing is shown.
bool AccountListWidget::isShown(const RestrictedAccount &account) const
{
    switch (mMode) {
    case Mode::ProjectUsers:
    case Mode::GroupMembers:
    case Mode::PickGroupMembers:
        return account.isUser();
    case Mode::ProjectGroups:
        return account.isGroup();
    case Mode::PageEntries:
    case Mode::PickPageEntries:
        return true;
    case Mode::None:
        break;
    }
    return false;
}

void AccountListWidget::setAccounts(const QList<RestrictedAccount> &accounts, Mode mode)
{
    mMode = mode;
    mList->clear();
    const bool picking = mode == Mode::PickPageEntries || mode == Mode::PickGroupMembers;
    if (!picking) {
        for (const RestrictedAccount &account : accounts)
            if (isShown(account))
                addAccountItem(account);
        return;
    }
    // The list has been cleared already, so a picking mode without a source shows an empty list.
    // The accounts argument is not used from here on.
    if (!mSource)
        return;
    mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const RestrictedAccount &account : *mSource)
        if (isShown(account))
            addAccountItem(account);
}

bool AccountListWidget::addAccountItem(const RestrictedAccount &account)
{
    // Compares with the login as stored, not with the capitalised text, and case counts: "Anna"
    // and "anna" with different uids both get an item.
    for (int row = 0; row < mList->count(); ++row) {
        const AccountListWidgetItem *item = itemAt(row);
        if (item && (item->uid() == account.getUID() || item->login() == account.login()))
            return false;
    }
    // The item adds itself to the list it is given, and the list then owns it.
    new AccountListWidgetItem(account, mList);
    return true;
}

void AccountListWidget::onSearchChanged(const QString &text)
{
    // A text of blanks only becomes empty, and an empty filter matches every account.
    mSearchText = text.simplified();
    refresh();
}

void AccountListWidget::refresh()
{
    mList->clear();
    if (!mSource)
        return;
    QList<RestrictedAccount> shown;
    for (const RestrictedAccount &account : *mSource)
        if (isShown(account))
            shown.append(account);
    bool matched = false;
    // The add call must stand on the left of ||: with matched first, it would be skipped after the
    // first match and the list would hold a single account.
    for (const RestrictedAccount &account : qAsConst(shown))
        if (account.matches(mSearchText))
            matched = addAccountItem(account) || matched;
    // A search that finds nothing shows every account rather than nothing.
    if (!matched)
        for (const RestrictedAccount &account : qAsConst(shown))
            addAccountItem(account);
}

// The cast relies on the list holding AccountListWidgetItem objects only, as addAccountItem()
// creates them; code that uses listWidget() must keep to this. A row out of range gives null.
AccountListWidgetItem *AccountListWidget::itemAt(int row) const
{
    return static_cast<AccountListWidgetItem *>(mList->item(row));
}

// Each account is rebuilt from its item's data and has a capitalised login, whereas logins() gives
// the logins as stored.
QList<RestrictedAccount> AccountListWidget::accounts() const
{
    QList<RestrictedAccount> result;
    for (int row = 0; row < mList->count(); ++row)
        result.append(itemAt(row)->account());
    return result;
}

QStringList AccountListWidget::accountUids() const
{
    QStringList uids;
    for (int row = 0; row < mList->count(); ++row)
        uids.append(itemAt(row)->uid());
    return uids;
}

QStringList AccountListWidget::logins() const
{
    QStringList logins;
    for (int row = 0; row < mList->count(); ++row)
        logins.append(itemAt(row)->login());
    return logins;
}

// Null when the list has no current item.
AccountListWidgetItem *AccountListWidget::currentAccountItem() const
{
    return static_cast<AccountListWidgetItem *>(mList->currentItem());
}

QList<AccountListWidgetItem *> AccountListWidget::selectedAccountItems() const
{
    QList<AccountListWidgetItem *> items;
    const QList<QListWidgetItem *> selected = mList->selectedItems();
    for (QListWidgetItem *item : selected)
        items.append(static_cast<AccountListWidgetItem *>(item));
    return items;
}
