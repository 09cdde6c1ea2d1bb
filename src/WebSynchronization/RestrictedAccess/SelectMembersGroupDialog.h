#pragma once

#include "SelectAccountsDialogBase.h"

// Picks the users of the project to add to a group.
class SelectMembersGroupDialog : public SelectAccountsDialogBase
{
    Q_OBJECT
public:
    SelectMembersGroupDialog(QWidget *parent, const QList<RestrictedAccount> *source,
                             QList<RestrictedAccount> *output);
};
