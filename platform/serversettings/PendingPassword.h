#pragma once

#include <QHash>
#include <QString>

// What becomes of an account's password once the dialog that edits a working
// copy of the account is accepted. A password belongs to the key (host, port
// and user) it was typed for: it is the account's password only while the
// account has that key. A password field left empty keeps the password of
// the key the account has then: the one typed for it earlier, else the one
// stored under it, else none; a password never passes from one key to
// another. It waits in the record (never in a document) and reaches the
// password store only through write(), which the owner of the working copy
// calls on its OK; dropping the copy leaves the store as it was.
class PendingPassword
{
public:
    // The user typed the password of the account whose key is key.
    void setTyped(const QString &key, const QString &password);
    // Whether the user typed a password for the key.
    bool isTyped(const QString &key) const { return mTyped.contains(key); }
    // The password the account has under key while it waits: the one typed
    // for key, else the one stored under key. False with the reason when the
    // store could not be read.
    bool read(const QString &key, QString *password, QString *error = nullptr) const;
    // Stores the password typed for key, when one was; nothing waits then.
    // False with the reason when the password will not outlive the program.
    bool write(const QString &key, QString *error = nullptr);

private:
    QHash<QString, QString> mTyped;
};
