/*
 * Works out which screens to write and where their values come from. Both build() and
 * initForEditing() replace the pairs and the project, so the later call decides what the getters
 * return.
 */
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
    // workScreens() reads mProject, so the project has to be stored first; a null project gives no
    // work screens and an empty list.
    const QList<ScreenResponsive> work = workScreens();
    QMap<ScreenResponsive, bool> workSet;
    for (const ScreenResponsive &screen : work) {
        mPairs.append(GenerationScreenPair(screen, screen));
        workSet.insert(screen, true);
    }
    if (project) {
        for (const VirtualScreenSettings &virtualScreen :
             project->projectData().respScreenSettings().virtualScreens()) {
            // A key outside the table has width 0: nothing can be generated
            // for it, nor scaled from it.
            const ScreenResponsive target = virtualScreen.screenTarget();
            if (target.width() <= 0 || workSet.contains(target))
                continue;
            mPairs.append(GenerationScreenPair(target, virtualScreen.sourceAmong(work)));
        }
    }
    // Virtual screens were appended after the work screens, so the order is made here: work
    // screens 1024 and 320 with a virtual 768 end as 320, 768, 1024.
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

// Null once the project has been destroyed, since the QPointer clears itself.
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
