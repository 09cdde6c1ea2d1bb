#pragma once

#include <QString>

// What becomes of an account's password once the dialog that edits a working
// copy of the account is accepted: the password the user typed, or, none
// typed, the password stored under the account's key before its host, port
// or user changed, which follows the account to its new key. It waits in the
// record (never in a document) and reaches the password store only through
// write(), which the owner of the working copy calls on its OK; dropping the
// copy leaves the store as it was.
class PendingPassword
{
public:
    // The user typed the password of the account.
    void setTyped(const QString &password);
    // The account's key changed from previousKey, the field left empty: the
    // password stored there follows, unless a typed one already waits. The
    // first key followed stays the one the password comes from.
    void follow(const QString &previousKey);
    bool isTyped() const { return mTyped; }
    // The password the account has for the user while it waits: the typed
    // one, else the one stored under key, else the one that follows from the
    // previous key. False with the reason when the store could not be read.
    bool read(const QString &key, QString *password, QString *error = nullptr) const;
    // Stores the typed password under key, or moves the one stored under the
    // previous key there (PasswordStore::movePassword); nothing waits then.
    // False with the reason when the password will not outlive the program.
    bool write(const QString &key, QString *error = nullptr);

private:
    QString mPassword;
    bool mTyped = false;
    QString mPreviousKey;
};
