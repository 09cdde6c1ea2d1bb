#pragma once

#include <QCoreApplication>

class QWidget;
class ServerSettings;

// Keeps the password the user just typed for a server connection in the
// password store, and tells the user what became of it: why a key store that
// answers refused it, or, once while the program runs, that without a key
// store the password lasts only until the program quits.
class ConnexionPasswordKeeper
{
    Q_DECLARE_TR_FUNCTIONS(ConnexionPasswordKeeper)

public:
    // Writes the password waiting in the connection (ServerSettings::
    // writePendingPassword). False, the user told why over the parent, when
    // a key store that answers refused it; without a key store the password
    // is kept for the session and the answer is true.
    static bool keep(QWidget *parent, ServerSettings &settings);
    // Tells the user, once while the program runs, that passwords end with it.
    static void tellPasswordsEndWithTheProgram(QWidget *parent);
};
