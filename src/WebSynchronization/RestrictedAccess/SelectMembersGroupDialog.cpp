/*
 * Fixes the shared picker to the PickGroupMembers mode and gives it a title;
 * SelectAccountsDialogBase handles the selection.
 */
#include "SelectMembersGroupDialog.h"

SelectMembersGroupDialog::SelectMembersGroupDialog(QWidget *parent, const QList<RestrictedAccount> *source,
                                                   QList<RestrictedAccount> *output)
    : SelectAccountsDialogBase(parent, source, output, AccountListWidget::Mode::PickGroupMembers)
{
    setWindowTitle(tr("Select members of group"));
}
