#pragma once

#include <QCoreApplication>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QObject;

// The menu titles and standard entries every main window of the program
// shares. The titles are untranslated source texts of this class's context
// (menuTitle translates them); each insert helper adds its entry to the
// menu, which owns it, and returns it.
class MainWindowMenuUtils
{
    Q_DECLARE_TR_FUNCTIONS(MainWindowMenuUtils)
public:
    static constexpr const char *MENU_LABEL_FILE = QT_TRANSLATE_NOOP("MainWindowMenuUtils", "File");
    static constexpr const char *MENU_LABEL_EDITION = QT_TRANSLATE_NOOP("MainWindowMenuUtils", "Edit");
    static constexpr const char *MENU_LABEL_TOOLS = QT_TRANSLATE_NOOP("MainWindowMenuUtils", "Tools");
    static constexpr const char *MENU_LABEL_DISPLAY = QT_TRANSLATE_NOOP("MainWindowMenuUtils", "Display");
    static constexpr const char *MENU_LABEL_HELP = QT_TRANSLATE_NOOP("MainWindowMenuUtils", "Help");

    static QString menuTitle(const char *label);

    // Each adds a menu with its title at the end of the bar.
    static QMenu *insertMenuTools(QMenuBar *bar);
    static QMenu *insertMenuDisplay(QMenuBar *bar);
    static QMenu *insertMenuHelp(QMenuBar *bar);

    // "Quit" (QKeySequence::Quit): closes the window, which asks what its
    // close asks.
    static QAction *insertQuitAction(QMainWindow *window, QMenu *menu);
    // The preferences entry; slot runs in receiver's thread while it lives.
    static QAction *insertPreferenceAction(QMenu *menu, QObject *receiver, const std::function<void()> &slot);
    // "About": likewise.
    static QAction *insertAboutAction(QMenu *menu, QObject *receiver, const std::function<void()> &slot);
    // "Visit the official website": opens the product's web site in the
    // browser; not shown when no address is known.
    static QAction *insertVisitOfficialProductWebsiteAction(QMainWindow *window, QMenu *menu);
};
