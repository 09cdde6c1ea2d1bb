#include "ProjectPageLayoutMode.h"

#include "ApplicationUtils.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

namespace {

// The open project's mode in the developer mode; classic otherwise (and
// without open project).
int typeLayout()
{
    if (!ApplicationUtils::detectIsTamlo())
        return PAGE_LAYOUT_CLASSIC;
    const Project *project = ProjectProxyGlobal::currentProject();
    return project ? project->typeLayout() : PAGE_LAYOUT_CLASSIC;
}

} // namespace

bool isProjectClassicMode()
{
    return typeLayout() == PAGE_LAYOUT_CLASSIC;
}

bool isProjectClassicOrPixelMode()
{
    const int layout = typeLayout();
    return layout == PAGE_LAYOUT_CLASSIC || layout == PAGE_LAYOUT_PIXEL;
}

bool isProjectGridMode()
{
    return typeLayout() == PAGE_LAYOUT_GRID;
}
