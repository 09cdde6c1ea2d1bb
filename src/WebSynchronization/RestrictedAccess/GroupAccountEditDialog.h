#pragma once

#include "Dialog.h"
#include "RestrictedAccount.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class RestrictedAccountListWidget;

// Edits a group account: its name and its member users, picked from the
// project's accounts (the source list, not owned). A member uid that names
// no account of the source list is left out of the list and so dropped
// when the dialog is accepted. The caller's record is written only then.
class GroupAccountEditDialog : public Dialog
{
    Q_OBJECT
public:
    // otherNames: the names of the groups listed beside this one.
    GroupAccountEditDialog(QWidget *parent, const QList<RestrictedAccount> *source,
                           RestrictedAccount &account, const QStringList &otherNames);

    RestrictedAccountListWidget *membersList() const { return mMembers; }

    void accept() override;

private:
    RestrictedAccount &mTarget;
    RestrictedAccount mAccount;
    QStringList mOtherNames;
    QLineEdit *mName;
    RestrictedAccountListWidget *mMembers;
};
