#pragma once

#include "ServerTesterConfig.h"

class QWebPage;
class QWidget;

// The program's start-up, step by step. main() runs, in this order:
// initApplicationIdentity(), a QtCurlInitializer kept for the whole run,
// initProductAddresses(), registerStartupRoutines(), the QApplication built
// on StartupArguments, then run().
class ApplicationStartup
{
public:
    // Application code, company, name, version, revision and icon; high-DPI mode.
    static void initApplicationIdentity();
    // The product's web site, documentation and contact addresses.
    static void initProductAddresses();

    // On the constructed QApplication: the window icon, the interface
    // language (refused: returns 0 at once, no window is built), the check
    // of the data folder, the server tests, the version check, the interface
    // fonts, the main window and its hidden version check-up page, then the
    // event loop unless the window switcher asks to quit (returns 0). The
    // main window is destroyed before it returns the exit code.
    static int run();

    // Tells the user, in one message, of the files the data folder lacks
    // (ApplicationUtils::missingDataFiles): texts of the interface or of the
    // sites, files every site needs; or that there is no data folder, naming
    // where it was looked for. Nothing when it is complete.
    static void warnOfMissingData();
    // The default test of the user's servers.
    static ServerTesterConfig serverTesterConfig();
    static void registerInterfaceFonts();
    // The hidden page holding the version check-up page, owned by window;
    // none when no check-up address is configured.
    static QWebPage *loadCheckupPage(QWidget *window);
};
