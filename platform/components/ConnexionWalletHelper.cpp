/*
 * Adds a menu action that runs the wallet dialog modally in its manage mode.
 */
#include "ConnexionWalletHelper.h"

#include "ConnexionWalletDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

QAction *ConnexionWalletHelper::insertConnexionWalletAction(QWidget *parent, QMenu *menu)
{
    QAction *action =
        menu->addAction(QCoreApplication::translate("ConnexionWalletHelper", "Connection wallet"));
    // The default test configuration is read at each trigger, so one set after the menu was built
    // still counts.
    QObject::connect(action, &QAction::triggered, parent, [parent] {
        ConnexionWalletDialog wallet(parent, ConnexionWalletDialog::ModeManage,
                                     ConnexionWalletDialog::defaultServerTesterConfig());
        wallet.exec();
    });
    return action;
}
