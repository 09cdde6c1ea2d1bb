#pragma once

#include "BaseSettingsSheet.h"
#include "WebSynchronization/RestrictedAccess/RestrictedAccount.h"

#include <QList>

class PagePropertiesDatas;
class QGroupBox;
class RestrictedAccountListWidget;

// The page settings sheet of the page's protection: whether it is on and
// which of the project's accounts may see the page. Edits the dialog's
// working copy of the page properties (not owned). An allowed uid that
// names no account of the project is left out, and so dropped on save.
class RestrictedAccessPageSheet : public BaseSettingsSheet
{
    Q_OBJECT

public:
    RestrictedAccessPageSheet(const QString &title, PagePropertiesDatas *properties,
                              QWidget *parent = nullptr);

    // Stores the ticked state and the listed accounts; always accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

    QGroupBox *enabledBox() const { return mEnabled; }
    RestrictedAccountListWidget *restrictedList() const { return mList; }

private:
    PagePropertiesDatas *mProperties;
    // The open project's accounts when the sheet was built: what the list picks from.
    QList<RestrictedAccount> mProjectAccounts;
    QGroupBox *mEnabled;
    RestrictedAccountListWidget *mList;
};
