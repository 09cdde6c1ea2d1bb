#pragma once

#include "RestrictedAccount.h"

#include <QList>
#include <QWidget>

class AccountListWidgetItem;
class QListWidget;
class SearchLineEdit;

// A list of accounts, optionally under a search field. What it shows
// depends on its mode: the users, the groups, a group's members or a page's
// allowed accounts from a given list; or, to pick from, the users or all
// accounts of the source list (the project's accounts, not owned), filtered
// by the search text.
class AccountListWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Mode {
        None = -1,
        ProjectUsers = 0,
        ProjectGroups = 1,
        GroupMembers = 2,
        PageEntries = 3,
        PickPageEntries = 4,
        PickGroupMembers = 5
    };

    explicit AccountListWidget(bool withSearch, QWidget *parent = nullptr);

    // The project's accounts the picking modes show; must outlive the widget.
    void setSourceAccounts(const QList<RestrictedAccount> *source);
    // Shows the accounts of the mode from the list, or from the source list
    // in the picking modes (which then allow several selected items).
    void setAccounts(const QList<RestrictedAccount> &accounts, Mode mode);
    Mode mode() const { return mMode; }
    // Appends an item for the account; false, adding nothing, when an item
    // has the same uid or the same login.
    bool addAccountItem(const RestrictedAccount &account);
    // Shows the source accounts of the picking mode that match the search
    // text; all of them when none matches.
    void refresh();

    QList<RestrictedAccount> accounts() const;
    QStringList accountUids() const;
    QStringList logins() const;
    AccountListWidgetItem *currentAccountItem() const;
    QList<AccountListWidgetItem *> selectedAccountItems() const;
    QListWidget *listWidget() const { return mList; }
    SearchLineEdit *searchField() const { return mSearch; }

public slots:
    void onSearchChanged(const QString &text);

private:
    // Whether the account is shown in the mode.
    bool isShown(const RestrictedAccount &account) const;
    AccountListWidgetItem *itemAt(int row) const;

    Mode mMode = Mode::None;
    QString mSearchText;
    SearchLineEdit *mSearch = nullptr;
    QListWidget *mList;
    const QList<RestrictedAccount> *mSource = nullptr;
};
