#pragma once

#include "GeneralGui/MainWindow.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "SiteWindow.h"
#include "TestDeadlines.h"
#include "TestSettings.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// The main window over a copy of a fixture project, as the user finds it once
// the project is open: shown, active, a page current. The settings of the
// process lie in a temporary folder while it lives; the project closes with
// it, before the settings go.
class ActiveSiteWindow
{
public:
    ActiveSiteWindow() : mSettings(mConfigDir.path()) {}
    ActiveSiteWindow(const ActiveSiteWindow &) = delete;
    ActiveSiteWindow &operator=(const ActiveSiteWindow &) = delete;

    // Shows the window, opens the copy in it and waits until the window is
    // active again; false with the reason.
    bool open(const QString &fixtureFolder, QString *error)
    {
        MainWindow *main = window();
        main->show();
        if (!mSite.open(fixtureFolder, error))
            return false;
        if (!ManagerCurrentPage::instance()->currentPage()) {
            *error = QStringLiteral("no page is current");
            return false;
        }
        // Active again once the loading dialog has gone.
        QCoreApplication::sendPostedEvents();
        QApplication::setActiveWindow(main);
        if (!QTest::qWaitForWindowActive(main, TEST_WAIT_MS)) {
            *error = QStringLiteral("the window is not active");
            return false;
        }
        return true;
    }
    MainWindow *window() const { return mSite.window(); }

private:
    QTemporaryDir mConfigDir;
    TestSettings mSettings;
    SiteWindow mSite;
};
