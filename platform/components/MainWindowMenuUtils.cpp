/*
 * Builds the menus and standard entries of the main windows. Each helper creates its action or
 * menu through Qt's own add functions, which make the bar or menu the owner, then sets the role
 * and connects the trigger.
 */
#include "MainWindowMenuUtils.h"

#include "CoreAppUrlUtils.h"
#include "LocalisationTools.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

// The lookup happens at run time, so only labels marked for translation in this class's context
// can be found; others come back unchanged.
QString MainWindowMenuUtils::menuTitle(const char *label)
{
    return tr(label);
}

QMenu *MainWindowMenuUtils::insertMenuTools(QMenuBar *bar)
{
    return bar->addMenu(menuTitle(MENU_LABEL_TOOLS));
}

QMenu *MainWindowMenuUtils::insertMenuDisplay(QMenuBar *bar)
{
    return bar->addMenu(menuTitle(MENU_LABEL_DISPLAY));
}

QMenu *MainWindowMenuUtils::insertMenuHelp(QMenuBar *bar)
{
    return bar->addMenu(menuTitle(MENU_LABEL_HELP));
}

QAction *MainWindowMenuUtils::insertQuitAction(QMainWindow *window, QMenu *menu)
{
    QAction *action = menu->addAction(tr("Quit"));
    action->setShortcuts(QKeySequence::Quit);
    // On macOS the role moves the entry to the application menu, whatever menu it was added to.
    action->setMenuRole(QAction::QuitRole);
    QObject::connect(action, &QAction::triggered, window, &QMainWindow::close);
    return action;
}

QAction *MainWindowMenuUtils::insertPreferenceAction(QMenu *menu, QObject *receiver,
                                                     const std::function<void()> &slot)
{
    QAction *action = menu->addAction(LocalisationTools::trQtMessages(0));
    action->setMenuRole(QAction::PreferencesRole);
    // With the receiver as context, the connection ends when it is destroyed.
    QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}

QAction *MainWindowMenuUtils::insertAboutAction(QMenu *menu, QObject *receiver,
                                                const std::function<void()> &slot)
{
    QAction *action = menu->addAction(tr("About"));
    action->setMenuRole(QAction::AboutRole);
    QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}

QAction *MainWindowMenuUtils::insertVisitOfficialProductWebsiteAction(QMainWindow *window, QMenu *menu)
{
    QAction *action = menu->addAction(tr("Visit the official website"));
    // Visibility is settled once, here, while the address is read again at each click.
    action->setVisible(!CoreAppUrlUtils::urlApplicationWebSite().isEmpty());
    QObject::connect(action, &QAction::triggered, window,
                     [] { QDesktopServices::openUrl(QUrl(CoreAppUrlUtils::urlApplicationWebSite())); });
    return action;
}
