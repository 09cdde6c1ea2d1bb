/*
 * Edits a login account on a working copy and writes it back in one step. The constructor fills
 * the login field from the account but leaves the password field empty, and prepares the other
 * logins for the duplicate check. accept() runs the checks, changes the copy, and assigns it to
 * the caller's account last, so a failed check or a cancelled dialog leaves that account as it
 * was. The two static helpers also serve the group dialog, so a change to them affects group names
 * too.
 */
#include "AccountEditDialog.h"

#include "EncryptedPassword.h"
#include "InputValidatorUtils.h"
#include "MessageBoxKalve.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QVBoxLayout>

// The account is held by reference until accept() writes to it, so it must outlive the dialog.
AccountEditDialog::AccountEditDialog(QWidget *parent, RestrictedAccount &account,
                                     const QStringList &otherLogins)
    : Dialog(parent)
    , mTarget(account)
    , mAccount(account)
    , mOtherLogins(otherLoginsThan(otherLogins, account.login()))
    , mLogin(new QLineEdit(this))
    , mPassword(new QLineEdit(this))
{
    setWindowTitle(tr("User access edition"));
    resize(350, 188);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout();
    layout->addLayout(grid);
    grid->addWidget(new QLabel(tr("Login"), this), 0, 0);
    mLogin->setObjectName(QStringLiteral("editLogin"));
    mLogin->setMaximumWidth(200);
    applyLoginRules(mLogin);
    mLogin->setText(account.login());
    grid->addWidget(mLogin, 0, 1);
    grid->addWidget(new QLabel(tr("Password"), this), 1, 0);
    mPassword->setObjectName(QStringLiteral("editPassword"));
    mPassword->setMaximumWidth(120);
    mPassword->setEchoMode(QLineEdit::Password);
    mPassword->setValidator(InputValidatorUtils::classicPasswordValidator(mPassword));
    // Only a hash is held, so an existing password cannot be displayed; the placeholder tells that
    // there is one.
    if (account.password().hasHash())
        mPassword->setPlaceholderText(tr("Unchanged"));
    grid->addWidget(mPassword, 1, 1);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connectDialogBox_OkCancel(box);
    setTabOrder(mLogin, mPassword);
}

void AccountEditDialog::applyLoginRules(QLineEdit *field)
{
    // The validator matches the whole text, so typing a space, a hyphen or an accented letter is
    // refused.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_]+")), field));
    field->setMaxLength(MAX_LOGIN_LENGTH);
}

// Without its own login in the list, an account can be accepted under an unchanged name. For the
// logins "Anna" and "Bob" and the own login "anna", the result is "bob" alone.
QStringList AccountEditDialog::otherLoginsThan(const QStringList &logins, const QString &ownLogin)
{
    QStringList others;
    for (const QString &login : logins)
        if (login.compare(ownLogin, Qt::CaseInsensitive) != 0)
            others.append(login.toLower());
    return others;
}

bool AccountEditDialog::validatePassword()
{
    const QString password = mPassword->text();
    // An empty field means no new password; accept() has already refused it for an account without
    // a hash.
    if (password.isEmpty())
        return true;
    // The minimum counts characters but the maximum counts UTF-8 bytes: "été123" has 6 characters
    // and 8 bytes, so it just meets the minimum.
    const int bytes = password.toUtf8().size();
    if (password.length() >= MIN_PASSWORD_LENGTH && bytes <= EncryptedPassword::MAX_BYTES)
        return true;
    MessageBoxKalve::warning(this, QString(),
                             tr("The password must hold at least %1 characters and at most %2 bytes "
                                "(an accented letter takes two bytes or more).")
                                 .arg(MIN_PASSWORD_LENGTH)
                                 .arg(EncryptedPassword::MAX_BYTES));
    mPassword->setFocus();
    mPassword->selectAll();
    return false;
}

void AccountEditDialog::accept()
{
    if (!InputValidatorUtils::validateNoEmpty(mLogin))
        return;
    // A password is required only while the account has none.
    if (!mAccount.password().hasHash() && !InputValidatorUtils::validateNoEmpty(mPassword))
        return;
    // The checks stop at the first that fails, and nothing has been changed up to here.
    if (!InputValidatorUtils::validateRangeLength(mLogin, MIN_LOGIN_LENGTH, MAX_LOGIN_LENGTH) ||
        !validatePassword() ||
        !InputValidatorUtils::validateNoExists(mLogin, mOtherLogins, Qt::CaseInsensitive))
        return;
    // Changes the working copy only: setValue() below can still fail, and the caller's account
    // must then be untouched.
    mAccount.setLogin(mLogin->text().simplified());
    if (!mPassword->text().isEmpty()) {
        QString error;
        if (!mAccount.password().setValue(mPassword->text(), &error)) {
            MessageBoxKalve::warning(this, QString(), error);
            return;
        }
        // Reached only when the password was hashed; after a failure the text stays in the field
        // to be corrected.
        mPassword->clear();
    }
    mTarget = mAccount;
    Dialog::accept();
}
