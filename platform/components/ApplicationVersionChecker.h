#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QMenu;

// The version check of the application. Nothing is fetched from the network
// unless a check-up address is configured: the build sets it
// (TRVO_VERSION_CHECK_URL, empty by default) and only http and https
// addresses are taken.
class ApplicationVersionChecker
{
public:
    // Replaces the configured address; any other scheme than http or https
    // leaves no address.
    static void setCheckupAddress(const QString &address);
    // The check-up page's address, empty when none is configured.
    static QString urlCheckup();
    // Notes the start of this version in the log; the outcome is not reported.
    static void applicationStartCheck();
    // "Check for updates": opens the check-up page in the browser; not shown
    // while no address is configured.
    static QAction *insertCheckUpdateAction(QMainWindow *window, QMenu *menu);
};
