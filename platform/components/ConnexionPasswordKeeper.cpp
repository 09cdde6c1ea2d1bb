/*
 * Turns the outcome of writing a waiting password into an answer for the caller and, where needed,
 * a message for the user.
 */
#include "ConnexionPasswordKeeper.h"

#include "MessageBoxKalve.h"
#include "PasswordStore.h"
#include "ServerSettings.h"

#include <atomic>

bool ConnexionPasswordKeeper::keep(QWidget *parent, ServerSettings &settings)
{
    QString error;
    if (settings.writePendingPassword(&error))
        return true;
    // A failed write blocks the caller only when the store is persistent; otherwise the session
    // notice replaces the error and the caller goes on.
    if (PasswordStore::current()->isPersistent()) {
        MessageBoxKalve::warning(parent, QString(), tr("The password could not be stored: %1").arg(error));
        return false;
    }
    tellPasswordsEndWithTheProgram(parent);
    return true;
}

void ConnexionPasswordKeeper::tellPasswordsEndWithTheProgram(QWidget *parent)
{
    static std::atomic<bool> told{false};
    // exchange() sets the flag and returns its former value in one step, so only the first call
    // passes.
    if (told.exchange(true))
        return;
    MessageBoxKalve::warning(parent, QString(),
                             tr("No key store of the system answers, so the password is kept only until "
                                "the program quits. After that it will be asked again when you publish."));
}
