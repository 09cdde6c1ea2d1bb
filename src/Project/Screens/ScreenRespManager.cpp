#include "ScreenRespManager.h"
#include "Project/ProjectData.h"

#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <algorithm>

namespace {

// The widest screen of the list, or an empty screen for an empty list.
ScreenResponsive widest(QList<ScreenResponsive> screens)
{
    if (screens.isEmpty())
        return ScreenResponsive();
    std::stable_sort(screens.begin(), screens.end(), &ScreenResponsive::widerFirst);
    return screens.first();
}

} // namespace

ScreenRespManager::ScreenRespManager()
{
    connect(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::loaded, this,
            &ScreenRespManager::onProjectLoad);
}

ScreenRespManager::~ScreenRespManager() = default;

ScreenResponsive ScreenRespManager::current()
{
    if (!mCurrent.isValid())
        mCurrent = widest(workScreens());
    return mCurrent;
}

void ScreenRespManager::changeScreen(ScreenResponsive screen)
{
    // No test of the old screen against the new one: listeners reload even
    // when the same screen is asked for again.
    const ScreenResponsive before = current();
    emit screenAboutToChange();
    emit screenChangeProcessing(before, screen);
    mCurrent = screen;
    emit screenChanged();
}

QList<ScreenResponsive> ScreenRespManager::workScreens() const
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return {};
    return project->projectData().respScreenSettings().workScreens();
}

void ScreenRespManager::onProjectLoad()
{
    const ScreenResponsive screen = widest(workScreens());
    if (screen.isValid())
        mCurrent = screen;
    emit loaded();
}
