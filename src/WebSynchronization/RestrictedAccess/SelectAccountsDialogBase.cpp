/*
 * Shows accounts to choose from and hands the selection back through the caller's list. That list
 * is used twice: its content fills the widget at the start, and accept() replaces it.
 */
#include "SelectAccountsDialogBase.h"

#include "AccountListWidgetItem.h"

#include <QListWidget>
#include <QVBoxLayout>

SelectAccountsDialogBase::SelectAccountsDialogBase(QWidget *parent, const QList<RestrictedAccount> *source,
                                                   QList<RestrictedAccount> *output,
                                                   AccountListWidget::Mode mode)
    : Dialog(parent), mList(new AccountListWidget(true, this)), mOutput(output)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mList);
    mList->setSourceAccounts(source);
    mList->setAccounts(output ? *output : QList<RestrictedAccount>(), mode);
    connect(mList->listWidget(), &QListWidget::itemDoubleClicked, this, &SelectAccountsDialogBase::accept);
    addDialogBox_OkCancel(layout);
}

void SelectAccountsDialogBase::accept()
{
    // Filled before the base call ends the dialog, so the caller finds the selection ready when
    // exec() returns. Cancelling never comes here.
    if (mOutput) {
        mOutput->clear();
        const QList<AccountListWidgetItem *> selected = mList->selectedAccountItems();
        for (const AccountListWidgetItem *item : selected)
            mOutput->append(item->account());
    }
    Dialog::accept();
}
