#pragma once

#include "Dialog.h"
#include "ServerTesterConfig.h"

class CheckBox;
class LineEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class ServerSettings;

// Edits one server connection in place: host, port, user, password, remote
// folder (one that publication would refuse is shown as such while it is
// typed, and refused by OK), the site's public address, a file of trusted certificates and the
// user's answer about a login without encryption, with a Test button that
// runs the server tests of the configuration on what the fields say. OK
// writes the fields into the connection (not owned) with what becomes of its
// password: the typed one, for the host, port and user shown, or, the field
// left empty, the one those already have (typed earlier or stored), else
// none: the password of another host, port or user never passes to them
// (ServerSettings::setPendingPassword, PendingPassword). The empty field's
// hint follows the host, port and user shown. A wallet entry is
// kept at once, its password written into the password store then; a
// working copy's password waits in the copy until its owner keeps it, so
// that the store changes only when the owner's dialog is accepted. When no
// key store keeps passwords beyond the program's end, the field says so and
// the user is told once. Cancel changes nothing.
class ConnexionEditDialog : public Dialog
{
    Q_OBJECT

public:
    // What the connection is: an entry of the wallet, kept as soon as the
    // dialog is accepted, or a working copy that its owner keeps later.
    enum DisplayMode { DisplayWalletEntry = 0, DisplayWorkingCopy = 1 };

    ConnexionEditDialog(QWidget *parent, ServerSettings *settings, int displayMode,
                        const ServerTesterConfig &testerConfig);

    int displayMode() const { return mDisplayMode; }

    void accept() override;

private:
    // The connection as the fields describe it, its password left as it is.
    ServerSettings shownConnection() const;
    // The same with what becomes of its password (not written yet).
    ServerSettings fieldSettings() const;
    // Tells in the empty password field what OK keeps for the connection
    // shown.
    void showWhatAnEmptyPasswordKeeps();
    void onChooseCertificate();
    // Shows why publication would refuse the typed remote folder; false then.
    bool checkRemoteFolder();
    // Runs the server tests on a worker thread behind a progress dialog and
    // shows their report.
    void onTest();

    ServerSettings *mSettings;
    int mDisplayMode;
    ServerTesterConfig mTesterConfig;
    LineEdit *mHost;
    QSpinBox *mPort;
    LineEdit *mUser;
    LineEdit *mPassword;
    LineEdit *mRemoteFolder;
    QLabel *mRemoteFolderError;
    LineEdit *mPublicAddress;
    LineEdit *mTrustedCertificate;
    CheckBox *mPlainLogin;
    QPushButton *mTestButton;
    QLabel *mTestResult;
};
