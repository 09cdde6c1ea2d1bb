#pragma once

#include "SelectAccountsDialogBase.h"

// Picks the users and groups of the project to allow on a page.
class SelectRestrictedListDialog : public SelectAccountsDialogBase
{
    Q_OBJECT
public:
    SelectRestrictedListDialog(QWidget *parent, const QList<RestrictedAccount> *source,
                               QList<RestrictedAccount> *output);
};
