#pragma once

#include "BaseProjectSheet.h"

class PlainTextEdit;
class QLineEdit;
class RestrictedAccountListWidget;

// The project settings sheet of the restricted access: the project's users
// and groups, and the login form's four texts in the language being edited.
// The users list and the group dialogs work on the working copy's account
// list, rebuilt (users, then groups) whenever the users change, so that a
// user just added is offered as a group member at once.
class RestrictedAccessProjectSheet : public BaseProjectSheet
{
    Q_OBJECT

public:
    RestrictedAccessProjectSheet(const QString &title, ProjectData *workingCopy, QWidget *parent = nullptr);

    // Stores the texts; when they changed, the common PHP file is written
    // again at the next publication. Rebuilds the account list; accepts.
    bool validAndSave(SettingsSheetValidationStatus *status) override;

    RestrictedAccountListWidget *usersList() const { return mUsers; }
    RestrictedAccountListWidget *groupsList() const { return mGroups; }

public slots:
    void rebuildGlobalList();

private:
    void setupUi();

    // The language being edited when the sheet was built.
    QString mLang;
    RestrictedAccountListWidget *mUsers = nullptr;
    RestrictedAccountListWidget *mGroups = nullptr;
    PlainTextEdit *mWelcome = nullptr;
    QLineEdit *mLogin = nullptr;
    QLineEdit *mPassword = nullptr;
    PlainTextEdit *mError = nullptr;
};
