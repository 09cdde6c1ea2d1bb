#pragma once

#include "FileUtils.h"
#include "GeneralGui/MainWindow.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"

#include <QTemporaryDir>

#include <memory>

// The main window over a copy of a fixture project, opened as the project
// manager opens one (the real loading job), the home folder a temporary one.
// The window is made first and not shown; the project closes with the fixture.
class SiteWindow
{
public:
    SiteWindow() : mWindow(std::make_unique<MainWindow>()) {}
    ~SiteWindow()
    {
        mWindow.reset();
        ProjectProxyGlobal::instance()->closeProject();
    }
    SiteWindow(const SiteWindow &) = delete;
    SiteWindow &operator=(const SiteWindow &) = delete;

    // Copies the fixture project folder and opens the copy; false with the reason.
    bool open(const QString &fixtureFolder, QString *error)
    {
        if (!FileUtils::copyDir(fixtureFolder, mProjectDir.path())) {
            *error = QStringLiteral("cannot copy ") + fixtureFolder;
            return false;
        }
        return ProjectProxyGlobal::instance()->openProject(nullptr, InfoProcessingProjectInit(),
                                                           projectFolder(mProjectDir), error);
    }
    MainWindow *window() const { return mWindow.get(); }

private:
    ScopedHome mHome;
    QTemporaryDir mProjectDir;
    std::unique_ptr<MainWindow> mWindow;
};
