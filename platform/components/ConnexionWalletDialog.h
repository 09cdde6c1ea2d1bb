#pragma once

#include "ConnexionWallet.h"
#include "Dialog.h"
#include "ServerTesterConfig.h"

class QListWidget;
class QPushButton;

// The connection wallet: the server connections the user keeps in the
// user's settings (UserApplicationSettings::connexionWallet), their
// passwords in the password store, never in a file. New, Edit and Remove
// change the wallet and write the settings at once. In the pick mode the
// dialog also chooses one connection (OK, or a double click), of which
// getCurrentConnexion gives a copy. Every wallet tests servers with the
// default test configuration, set once at start-up.
class ConnexionWalletDialog : public Dialog
{
    Q_OBJECT

public:
    enum WalletMode { ModeManage = 0, ModePick = 1 };

    ConnexionWalletDialog(QWidget *parent, int walletMode, const ServerTesterConfig &testerConfig);

    static void setDefaultServerTesterConfig(const ServerTesterConfig &config);
    static ServerTesterConfig defaultServerTesterConfig();

    // Makes the entry of that hash (ServerSettings::hashSettings) current.
    void setHighlightedHash(const QString &hash);
    // A copy of the current entry; an empty connection when there is none.
    ServerSettings getCurrentConnexion() const;

private:
    ConnexionWallet &wallet() const;
    void refreshList(int current);
    void refreshButtons();
    void onNew();
    void onEdit();
    void onRemove();
    // Writes the user's settings; tells the user when they cannot be written.
    void saveWallet();

    int mWalletMode;
    ServerTesterConfig mTesterConfig;
    // The wallet when the program has no user settings object.
    mutable ConnexionWallet mOwnWallet;
    QListWidget *mList;
    QPushButton *mEditButton;
    QPushButton *mRemoveButton;
    QPushButton *mOkButton = nullptr;
};
