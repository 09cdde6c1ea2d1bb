#pragma once

class QAction;
class QMenu;
class QWidget;

// The menu entry of the connection wallet, the server connections the user
// keeps (ConnexionWalletDialog).
class ConnexionWalletHelper
{
public:
    // Adds "Connection wallet" to the menu; it opens the wallet over parent.
    static QAction *insertConnexionWalletAction(QWidget *parent, QMenu *menu);
};
