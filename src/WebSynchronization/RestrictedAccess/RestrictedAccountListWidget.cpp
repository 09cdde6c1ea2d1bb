/*
 * Wires the buttons beside an account list to slots that open modal dialogs and write the accepted
 * results back into the list. setAccounts() stores the mode, and the add and edit slots branch on
 * it to choose the dialog. Until it is called the mode is None, and both slots then do nothing but
 * emit modified(). The source list has to be set before a group dialog or a picker opens, since
 * each receives that pointer as it stands.
 */
#include "RestrictedAccountListWidget.h"

#include "AccountEditDialog.h"
#include "AccountListWidgetItem.h"
#include "GroupAccountEditDialog.h"
#include "SelectMembersGroupDialog.h"
#include "SelectRestrictedListDialog.h"
#include "ViewButtonBox.h"

#include <QHBoxLayout>
#include <QListWidget>

RestrictedAccountListWidget::RestrictedAccountListWidget(QWidget *parent)
    : QWidget(parent), mList(new AccountListWidget(false, this)), mButtons(new ViewButtonBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mList);
    layout->addWidget(mButtons);
    mButtons->addButton(ViewButtonBox::Add);
    mButtons->addButton(ViewButtonBox::Remove);
    mButtons->addButton(ViewButtonBox::Edit);
    mButtons->connectWidgetSelection(mList->listWidget());
    mButtons->connectDoubleClicForEdition(mList->listWidget());
    connect(mButtons, &ViewButtonBox::requestAddElement, this, &RestrictedAccountListWidget::onAddElement);
    connect(mButtons, &ViewButtonBox::requestRemoveSelection, this,
            &RestrictedAccountListWidget::onRemoveElement);
    connect(mButtons, &ViewButtonBox::requestEditSelection, this,
            &RestrictedAccountListWidget::onEditElement);
}

// Only the pointer is kept, so the caller's list must stay alive as long as this widget can open a
// dialog on it.
void RestrictedAccountListWidget::setSourceAccounts(const QList<RestrictedAccount> *source)
{
    mSource = source;
    mList->setSourceAccounts(source);
}

void RestrictedAccountListWidget::setAccounts(const QList<RestrictedAccount> &accounts,
                                              AccountListWidget::Mode mode)
{
    mMode = mode;
    mList->setAccounts(accounts, mode);
    // Edit goes because onEditElement() opens a dialog in the ProjectUsers and ProjectGroups modes
    // only.
    if (mode == AccountListWidget::Mode::GroupMembers || mode == AccountListWidget::Mode::PageEntries)
        mButtons->removeButton(ViewButtonBox::Edit);
    // The two picking modes show a bare list: PickPageEntries gives false here, ProjectUsers gives
    // true.
    const bool withButtons =
        mode != AccountListWidget::Mode::PickPageEntries && mode != AccountListWidget::Mode::PickGroupMembers;
    mButtons->setVisible(withButtons);
    mButtons->setEnabled(withButtons);
}

void RestrictedAccountListWidget::onAddElement()
{
    switch (mMode) {
    case AccountListWidget::Mode::ProjectUsers: {
        RestrictedAccount account;
        // The type is set before the dialog opens, and the record reaches the list only once the
        // dialog is accepted.
        account.setType(RestrictedAccount::USER);
        AccountEditDialog dialog(this, account, logins());
        if (dialog.exec() == QDialog::Accepted)
            mList->addAccountItem(account);
        break;
    }
    case AccountListWidget::Mode::ProjectGroups: {
        RestrictedAccount account;
        account.setType(RestrictedAccount::GROUP);
        GroupAccountEditDialog dialog(this, mSource, account, logins());
        if (dialog.exec() == QDialog::Accepted)
            mList->addAccountItem(account);
        break;
    }
    case AccountListWidget::Mode::GroupMembers:
    case AccountListWidget::Mode::PageEntries: {
        // Starts empty because the picker shows the content of its output list when it opens, and
        // replaces it with the selection on acceptance.
        QList<RestrictedAccount> picked;
        int result = 0;
        if (mMode == AccountListWidget::Mode::GroupMembers) {
            SelectMembersGroupDialog dialog(this, mSource, &picked);
            result = dialog.exec();
        } else {
            SelectRestrictedListDialog dialog(this, mSource, &picked);
            result = dialog.exec();
        }
        if (result == QDialog::Accepted)
            for (const RestrictedAccount &account : qAsConst(picked))
                mList->addAccountItem(account);
        break;
    }
    // None and the picking modes end here without adding anything.
    default:
        break;
    }
    // Also reached after a cancelled dialog, so the signal alone does not prove that the list
    // changed.
    emit modified();
}

void RestrictedAccountListWidget::onEditElement()
{
    AccountListWidgetItem *item = mList->currentAccountItem();
    if (item &&
        (mMode == AccountListWidget::Mode::ProjectUsers || mMode == AccountListWidget::Mode::ProjectGroups)) {
        // The dialog gets a local copy, so cancelling leaves the item with its former account.
        RestrictedAccount account = item->account();
        QStringList others = logins();
        int result = 0;
        if (mMode == AccountListWidget::Mode::ProjectUsers) {
            AccountEditDialog dialog(this, account, others);
            result = dialog.exec();
        } else {
            GroupAccountEditDialog dialog(this, mSource, account, others);
            result = dialog.exec();
        }
        if (result == QDialog::Accepted)
            item->setAccount(account);
    }
    emit modified();
}

void RestrictedAccountListWidget::onRemoveElement()
{
    // Without a current item this deletes a null pointer, which does nothing, and modified() is
    // still emitted.
    delete mList->currentAccountItem();
    emit modified();
}
