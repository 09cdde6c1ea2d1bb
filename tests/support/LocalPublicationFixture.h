#pragma once

#include "FileUtils.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"
#include "WebSynchronization/ProjectPublicationSettings.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <memory>

// The project copied into projectDir, loaded and set to publish to
// localFolder, with its resource packs signed as when a window opens it;
// null (with a warning) when the load fails.
inline std::unique_ptr<Project> openCopyForLocalPublication(const QTemporaryDir &projectDir,
                                                            const QString &localFolder)
{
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

// A copy of the fixture project in projectDir, opened as
// openCopyForLocalPublication opens it; null (with a warning) when the copy
// or the load fails.
inline std::unique_ptr<Project>
openForLocalPublication(const QString &fixture, const QTemporaryDir &projectDir, const QString &localFolder)
{
    if (!FileUtils::copyDir(fixture, projectDir.path())) {
        qWarning("cannot copy %s", qUtf8Printable(fixture));
        return nullptr;
    }
    return openCopyForLocalPublication(projectDir, localFolder);
}

// One run of the publication job of the type (Project::GENERATION_PREVIEW,
// ..._LOCAL) in every active language, as the tool bar runs it; the folder it
// generated into, or empty when the run fails, with the run's message in
// error (a warning without error).
inline QString publishSite(Project *project, int generationType, QString *error = nullptr)
{
    SynchronizationProjectContext run;
    run.setGenerationType(generationType);
    run.setLanguages(project->langSettings(), project->langSettings().activeLanguageCodes());
    if (!run.exec(project, AppSettings::instance(), nullptr)) {
        if (error)
            *error = run.errorMessage();
        else
            qWarning("%s", qUtf8Printable(run.errorMessage()));
        return QString();
    }
    return project->generationFolderPath(generationType);
}

// The text of every style sheet under the generated folder, one after the other.
inline QString publishedStyleSheets(const QString &folder)
{
    QString sheets;
    QDirIterator it(folder, {QStringLiteral("*.css")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sheets += QString::fromUtf8(fileContent(it.next()));
    return sheets;
}

// One local publication in every active language, as the publication job runs
// it; the site's folder, or empty when the run fails (as publishSite).
inline QString publishLocalSite(Project *project, QString *error = nullptr)
{
    return publishSite(project, Project::GENERATION_LOCAL, error);
}
