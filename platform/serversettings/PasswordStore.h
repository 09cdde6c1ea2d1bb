#pragma once

#include <QString>

// Where the passwords of server connections are kept, under a key naming
// the connection. Never the project folder: a project travels, its
// passwords do not. The application installs the system key store at
// start-up; until then an in-memory store answers, which keeps nothing
// after the program quits. Implementations may be called from any thread.
class PasswordStore
{
public:
    virtual ~PasswordStore() = default;

    // The password stored under the key, empty when none is. False with the
    // reason when the store could not be read.
    virtual bool readPassword(const QString &key, QString *password, QString *error = nullptr) = 0;
    // Stores the password under the key (an empty one too). True only when
    // the password will still be there after the program quits; false with
    // the reason otherwise. A store that is not persistent (isPersistent())
    // keeps it all the same until the program quits.
    virtual bool writePassword(const QString &key, const QString &password, QString *error = nullptr) = 0;
    // Removes the password stored under the key (none stored is no
    // failure); false with the reason.
    virtual bool removePassword(const QString &key, QString *error = nullptr) = 0;
    // Whether the passwords written now outlive the program, as far as the
    // store knows from its last answer.
    virtual bool isPersistent() const = 0;

    // The store in use.
    static PasswordStore *current();
    // Makes the store (not owned, must outlive its use) the one in use;
    // null goes back to the process-wide in-memory store.
    static void setCurrent(PasswordStore *store);
};
