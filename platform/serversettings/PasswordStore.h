#pragma once

#include <QString>

// Where the passwords of server connections are kept, under a key naming
// the connection. Never the project folder: a project travels, its
// passwords do not. The application installs the system key store at
// start-up; until then, and in every test, an in-memory store answers.
// Implementations may be called from any thread.
class PasswordStore
{
public:
    virtual ~PasswordStore() = default;

    // The password stored under the key, empty when none is. False with the
    // reason when the store could not be read.
    virtual bool readPassword(const QString &key, QString *password, QString *error = nullptr) = 0;
    // Stores the password under the key (an empty one too). False with the
    // reason when it could not be stored.
    virtual bool writePassword(const QString &key, const QString &password, QString *error = nullptr) = 0;

    // The store in use.
    static PasswordStore *current();
    // Makes the store (not owned, must outlive its use) the one in use;
    // null goes back to the process-wide in-memory store.
    static void setCurrent(PasswordStore *store);
};
