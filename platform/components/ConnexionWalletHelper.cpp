#include "ConnexionWalletHelper.h"

#include "MessageBoxKalve.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

QAction *ConnexionWalletHelper::insertConnexionWalletAction(QWidget *parent, QMenu *menu)
{
    const QString text = QCoreApplication::translate("ConnexionWalletHelper", "Connection wallet");
    QAction *action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, parent,
                     [parent, text] { MessageBoxKalve::showNotAvailableYet(parent, text); });
    return action;
}
