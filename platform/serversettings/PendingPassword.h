#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What becomes of an account's password once the dialog that edits a working
// copy of the account is accepted. A password the user typed belongs to the
// key (host, port and user) it was typed for: it is the account's password
// only while the account has that key, and is dropped when the account ends
// under another one. A password field left empty keeps the password of the
// key the account has then: the one typed for it earlier, else the one
// stored under it, else, when the host, port or user changed, the one stored
// under a key the account had before, which follows the account to its new
// key. It waits in the record (never in a document) and reaches the password
// store only through write(), which the owner of the working copy calls on
// its OK; dropping the copy leaves the store as it was.
class PendingPassword
{
public:
    // The user typed the password of the account whose key is key.
    void setTyped(const QString &key, const QString &password);
    // The account's key changed from previousKey, the field left empty: a
    // password stored there may follow (read, write).
    void follow(const QString &previousKey);
    // Whether the user typed a password for the key.
    bool isTyped(const QString &key) const { return mTyped.contains(key); }
    // The password the account has under key while it waits: the one typed
    // for key, else the one stored under key, else the one stored under the
    // latest key followed. False with the reason when the store could not be
    // read.
    bool read(const QString &key, QString *password, QString *error = nullptr) const;
    // Stores the password typed for key, or moves there the one stored under
    // the latest key followed that holds one (PasswordStore::movePassword);
    // nothing waits then. False with the reason when the password will not
    // outlive the program.
    bool write(const QString &key, QString *error = nullptr);

private:
    // The latest key followed, other than key, that holds a stored password
    // (empty when none does); false with the reason when the store could not
    // be read.
    bool followedKey(const QString &key, QString *found, QString *error) const;

    QHash<QString, QString> mTyped;
    // The keys the account had before, oldest first.
    QStringList mPreviousKeys;
};
