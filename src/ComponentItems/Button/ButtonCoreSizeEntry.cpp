/*
 * Lists the holder's size on each work screen of a project, in the order of the project's screens;
 * without a project or a holder the list is empty.
 */
#include "ButtonCoreSizeEntry.h"

#include "DatasMultiPart/DataItemBase.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"

QList<ButtonCoreSizeEntry> ButtonCoreSizeEntry::ofComponent(Project *project, DataItemBase *holder)
{
    QList<ButtonCoreSizeEntry> entries;
    if (!project || !holder)
        return entries;
    for (const ScreenResponsive &screen : project->projectData().respScreenSettings().workScreens()) {
        // A screen for which no record comes back is left out.
        if (DataResponsiveComp *record = holder->responsiveComp(ScreenKey(screen)))
            entries.append(ButtonCoreSizeEntry(screen, record->geometry().size()));
    }
    return entries;
}
