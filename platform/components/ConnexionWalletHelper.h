#pragma once

class QAction;
class QMenu;
class QWidget;

// The menu entry of the connection wallet, the server connections the user
// keeps. This version keeps none yet: the entry says so.
class ConnexionWalletHelper
{
public:
    // Adds "Connection wallet" to the menu; parent is the message's parent.
    static QAction *insertConnexionWalletAction(QWidget *parent, QMenu *menu);
};
