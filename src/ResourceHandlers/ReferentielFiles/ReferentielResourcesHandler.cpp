#include "ReferentielResourcesHandler.h"

#include "Project/Project.h"

ReferentielResourcesHandler::ReferentielResourcesHandler(Project *project)
    : QObject(project), mProject(project)
{}

QString ReferentielResourcesHandler::resourcesXmlPath() const
{
    return mProject->subFolderPath(Project::FOLDER_RESOURCES) + QStringLiteral("resources.xml");
}

void ReferentielResourcesHandler::removeUnusedResources()
{
    // The index of imported resources, and with it the purge, comes with the
    // resource import; until then no resource is ever removed.
}
