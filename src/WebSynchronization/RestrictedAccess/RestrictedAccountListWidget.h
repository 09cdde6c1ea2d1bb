#pragma once

#include "AccountListWidget.h"

#include <QWidget>

class ViewButtonBox;

// An account list with add, remove and edit buttons beside it. Adding or
// editing opens the dialog of the mode: the user or group dialog for the
// project's users and groups, a picker over the source list (the project's
// accounts, not owned) for a group's members or a page's allowed accounts.
// Emits modified() after every add, edit or remove.
class RestrictedAccountListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RestrictedAccountListWidget(QWidget *parent = nullptr);

    void setSourceAccounts(const QList<RestrictedAccount> *source);
    void setAccounts(const QList<RestrictedAccount> &accounts, AccountListWidget::Mode mode);

    QList<RestrictedAccount> accounts() const { return mList->accounts(); }
    QStringList accountUids() const { return mList->accountUids(); }
    QStringList logins() const { return mList->logins(); }
    AccountListWidget *accountList() const { return mList; }
    ViewButtonBox *buttonBox() const { return mButtons; }

public slots:
    void onAddElement();
    void onRemoveElement();
    void onEditElement();

signals:
    void modified();

private:
    AccountListWidget *mList;
    ViewButtonBox *mButtons;
    AccountListWidget::Mode mMode = AccountListWidget::Mode::None;
    const QList<RestrictedAccount> *mSource = nullptr;
};
