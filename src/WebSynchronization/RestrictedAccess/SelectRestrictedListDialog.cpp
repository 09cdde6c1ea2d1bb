/*
 * Fixes the shared picker to the PickPageEntries mode and gives it a title; filling the output
 * list is left to SelectAccountsDialogBase.
 */
#include "SelectRestrictedListDialog.h"

SelectRestrictedListDialog::SelectRestrictedListDialog(QWidget *parent,
                                                       const QList<RestrictedAccount> *source,
                                                       QList<RestrictedAccount> *output)
    : SelectAccountsDialogBase(parent, source, output, AccountListWidget::Mode::PickPageEntries)
{
    setWindowTitle(tr("Select restricted access list"));
}
