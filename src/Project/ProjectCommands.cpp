/*
 * Prepares the open project so that later generations write certain things again; no command
 * generates anything itself. Three of them walk the project's items with an explorer that lives
 * only for the call, while the search command works through the project's own resets and is the
 * only one that calls a save.
 */
#include "ProjectCommands.h"

#include "Project/Project.h"
#include "Project/SExplorerLinksFormForInitInstance.h"
#include "Project/SExplorerLinksFormV2ForInitInstance.h"
#include "Project/SExplorerProjectRefresher.h"

namespace ProjectCommands {

void forceRebuildWebsite(Project *project)
{
    SExplorerProjectRefresher refresher;
    project->visitItems(&refresher);
    project->clearGeneratedFiles();
}

void forcePublicationRebuild(Project *project, ServerRecord server)
{
    SExplorerProjectRefresher refresher;
    project->visitItems(&refresher);
    project->clearPublishedFiles(server);
}

bool forceTextIndexationRebuild(Project *project, QString *error)
{
    // Both resets must come before the save, so that the pages are written in their emptied state.
    project->resetFullText();
    project->clearFullTextSyncInstances();
    return project->saveModifiedPages(error);
}

void initFormLinks(Project *project)
{
    // The two explorers cover different form links, so both walks are needed for a full renewal.
    SExplorerLinksFormForInitInstance explorer(SExplorerLinksFormForInitInstance::MODE_RENEW_SCRIPTS);
    project->visitItems(&explorer);
    SExplorerLinksFormV2ForInitInstance forms(SExplorerLinksFormV2ForInitInstance::MODE_RENEW_SCRIPTS);
    project->visitItems(&forms);
}

} // namespace ProjectCommands
