#pragma once

#include "FileUtils.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/ProjectPublicationSettings.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QTemporaryDir>

#include <memory>

// A copy of the fixture project in projectDir, loaded and set to publish to
// localFolder, with its resource packs signed as when a window opens it;
// null (with a warning) when the copy or the load fails.
inline std::unique_ptr<Project>
openForLocalPublication(const QString &fixture, const QTemporaryDir &projectDir, const QString &localFolder)
{
    if (!FileUtils::copyDir(fixture, projectDir.path())) {
        qWarning("cannot copy %s", qUtf8Printable(fixture));
        return nullptr;
    }
    std::unique_ptr<Project> project = loadProject(projectFolder(projectDir));
    if (!project)
        return nullptr;
    project->staticResourcesHandler()->computeSignaturePacks();
    emit project->loaded();
    ProjectPublicationSettings &publication = project->projectData().publicationSettings();
    publication.setTypePublication(2);
    publication.localSettings().setLocalFolder(localFolder);
    return project;
}

// One generation run of the type (Project::GENERATION_...) in every active
// language, as the publication job runs it; the site's folder, or empty (with
// a warning) when the run fails.
inline QString generateSite(Project *project, int type)
{
    SynchronizationProjectContext run;
    run.setGenerationType(type);
    run.setLanguages(project->langSettings(), project->langSettings().activeLanguageCodes());
    if (!run.exec(project, AppSettings::instance(), nullptr)) {
        qWarning("%s", qUtf8Printable(run.errorMessage()));
        return QString();
    }
    return project->generationFolderPath(type);
}

// One local publication, as above.
inline QString publishLocalSite(Project *project)
{
    return generateSite(project, Project::GENERATION_LOCAL);
}
