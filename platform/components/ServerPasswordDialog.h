#pragma once

#include "Dialog.h"

class LineEdit;
class ServerSettings;

// Asks the password of a server connection that has none in the password
// store (a project brought from another computer, an archive, a session
// without a key store, a password the server refused, another host, port or
// user), before anything is sent to the server. OK, which an empty field
// leaves disabled, keeps the typed password as the project settings keep it
// (ConnexionPasswordKeeper) under the connection's key; Cancel changes
// nothing.
class ServerPasswordDialog : public Dialog
{
    Q_OBJECT

public:
    // The connection (not owned) must outlive the dialog.
    ServerPasswordDialog(QWidget *parent, ServerSettings *settings);

    // True when the connection has a password in the store, is not asked
    // for one (no host or no user set: the FTP client refuses it before
    // connecting) or the user typed one; false when the user cancelled.
    static bool askIfUnknown(QWidget *parent, ServerSettings *settings);

    void accept() override;

private:
    ServerSettings *mSettings;
    LineEdit *mPassword;
};
