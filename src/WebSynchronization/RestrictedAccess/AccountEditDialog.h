#pragma once

#include "Dialog.h"
#include "RestrictedAccount.h"

#include <QStringList>

class QLineEdit;

// Edits a user account: its login and its password. The password field
// starts empty: left empty it keeps the account's password, which is only
// required when the account has none yet. A new password is hashed at once;
// its clear text is never stored nor shown. The caller's record is written
// only when the dialog is accepted.
class AccountEditDialog : public Dialog
{
    Q_OBJECT
public:
    static constexpr int MIN_LOGIN_LENGTH = 3;
    static constexpr int MAX_LOGIN_LENGTH = 15;
    static constexpr int MIN_PASSWORD_LENGTH = 6;

    // otherLogins: the logins of the accounts listed beside this one.
    AccountEditDialog(QWidget *parent, RestrictedAccount &account, const QStringList &otherLogins);

    void accept() override;

    // Gives a login or group name field its rules: letters, digits and
    // underscores, at most MAX_LOGIN_LENGTH characters.
    static void applyLoginRules(QLineEdit *field);
    // The logins lower-cased, without those equal to the own login when case is ignored.
    static QStringList otherLoginsThan(const QStringList &logins, const QString &ownLogin);

private:
    bool validatePassword();

    RestrictedAccount &mTarget;
    RestrictedAccount mAccount;
    QStringList mOtherLogins;
    QLineEdit *mLogin;
    QLineEdit *mPassword;
};
