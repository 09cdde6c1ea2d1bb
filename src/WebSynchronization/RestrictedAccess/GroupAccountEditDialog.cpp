/*
 * Edits a group's name and members on a working copy of the account. The constructor turns the
 * stored member uids into accounts by looking them up in the source list, and the list widget
 * shows them. accept() goes the other way: it reads the uids back from the widget, puts them in
 * the copy and assigns the copy to the caller's account, which must outlive the dialog.
 */
#include "GroupAccountEditDialog.h"

#include "AccountEditDialog.h"
#include "InputValidatorUtils.h"
#include "RestrictedAccountListWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

GroupAccountEditDialog::GroupAccountEditDialog(QWidget *parent, const QList<RestrictedAccount> *source,
                                               RestrictedAccount &account, const QStringList &otherNames)
    : Dialog(parent)
    , mTarget(account)
    , mAccount(account)
    , mOtherNames(AccountEditDialog::otherLoginsThan(otherNames, account.login()))
    , mName(new QLineEdit(this))
    , mMembers(new RestrictedAccountListWidget(this))
{
    setWindowTitle(tr("Group access edition"));
    resize(442, 368);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Group name"), this));
    mName->setObjectName(QStringLiteral("editName"));
    mName->setMaximumWidth(200);
    AccountEditDialog::applyLoginRules(mName);
    mName->setText(account.login());
    layout->addWidget(mName);
    layout->addWidget(new QLabel(tr("Group members"), this));
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    mMembers->setMinimumSize(200, 200);
    row->addWidget(mMembers);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QList<RestrictedAccount> members;
    const QStringList uids = account.groupMembers();
    // Keeps the order of the stored uids and takes the first account with each uid. With a null
    // source no member is found and the list starts empty.
    for (const QString &uid : uids) {
        if (!source)
            break;
        for (const RestrictedAccount &candidate : *source) {
            if (candidate.getUID() == uid) {
                members.append(candidate);
                break;
            }
        }
    }
    mMembers->setSourceAccounts(source);
    // For this mode AccountListWidget shows users only, so a stored uid that names a group gets no
    // item there.
    mMembers->setAccounts(members, AccountListWidget::Mode::GroupMembers);
    addDialogBox_OkCancel(layout);
}

void GroupAccountEditDialog::accept()
{
    if (!InputValidatorUtils::validateNoEmpty(mName) ||
        !InputValidatorUtils::validateNoExists(mName, mOtherNames, Qt::CaseInsensitive))
        return;
    // The checks come first, so a refused name leaves even the working copy unchanged.
    mAccount.setLogin(mName->text().simplified());
    // Replaces the whole member list with what the widget holds now, in its order.
    mAccount.setGroupMembers(mMembers->accountUids());
    mTarget = mAccount;
    Dialog::accept();
}
