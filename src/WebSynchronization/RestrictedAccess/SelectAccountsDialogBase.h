#pragma once

#include "AccountListWidget.h"
#include "Dialog.h"

#include <QList>

// A picker of accounts: the accounts of the source list (not owned) that
// the mode shows, under a search field. Accepting it puts the selected
// accounts into the output list (emptied first), which the caller owns and
// must keep alive while the dialog runs; a double click accepts.
class SelectAccountsDialogBase : public Dialog
{
    Q_OBJECT
public:
    AccountListWidget *accountList() const { return mList; }

    void accept() override;

protected:
    SelectAccountsDialogBase(QWidget *parent, const QList<RestrictedAccount> *source,
                             QList<RestrictedAccount> *output, AccountListWidget::Mode mode);

private:
    AccountListWidget *mList;
    QList<RestrictedAccount> *mOutput;
};
