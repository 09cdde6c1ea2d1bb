#include "GenerationScreenList.h"
#include "Project/ProjectData.h"
#include "Project/Screens/VirtualScreenSettings.h"

#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"

#include <algorithm>

void GenerationScreenList::build(Project *project)
{
    mPairs.clear();
    mProject = project;
    QMap<ScreenResponsive, bool> workSet;
    for (const ScreenResponsive &work : workScreens()) {
        mPairs.append(GenerationScreenPair(work, work));
        workSet.insert(work, true);
    }
    // Ascending widths, so that of two equally near work screens the narrower wins.
    const QList<ScreenResponsive> ascendingWork = workSet.keys();
    if (project) {
        for (const VirtualScreenSettings &virtualScreen :
             project->projectData().respScreenSettings().virtualScreens()) {
            // A key outside the table has width 0: nothing can be generated
            // for it, nor scaled from it.
            const ScreenResponsive target = virtualScreen.screenTarget();
            if (target.width() <= 0 || workSet.contains(target))
                continue;
            ScreenResponsive source = virtualScreen.screenSource();
            if (source.width() <= 0)
                source = ScreenResponsive::nearestScreen(target, ascendingWork);
            mPairs.append(GenerationScreenPair(target, source));
        }
    }
    std::stable_sort(
        mPairs.begin(), mPairs.end(),
        [](const GenerationScreenPair &a, const GenerationScreenPair &b) { return a.target() < b.target(); });
}

void GenerationScreenList::initForEditing()
{
    mProject = ProjectProxyGlobal::currentProject();
    const ScreenResponsive current = ScreenRespManager::instance()->current();
    mPairs = {GenerationScreenPair(current, current)};
}

Project *GenerationScreenList::project() const
{
    return mProject;
}

QList<ScreenResponsive> GenerationScreenList::workScreens() const
{
    if (!mProject)
        return {};
    return mProject->projectData().respScreenSettings().workScreens();
}
