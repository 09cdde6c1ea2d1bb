/*
 * Runs a project load as a job whose input and results share one variant map. The caller packs the
 * project and options with jobMap(), loadingJob() loads the project and writes its results into
 * the same map, and outcome() turns those into a struct. After a successful load the job also
 * applies a forced layout, gathers warnings and computes the signature packs of the static
 * resources.
 */
#include "ProjectLoadingJob.h"
#include "Project/ProjectData.h"

#include "CoreApplicationUtils.h"
#include "Project/Project.h"
#include "ResourceHandlers/StaticResources/StaticWebResourcesHandler.h"

#include <QCoreApplication>

namespace {

const QString PROJECT_LOADING_KEY_PROJECT = QStringLiteral("project");
const QString PROJECT_LOADING_KEY_INFOS = QStringLiteral("infos");
const QString PROJECT_LOADING_KEY_SUCCESS = QStringLiteral("success");
const QString PROJECT_LOADING_KEY_ERROR = QStringLiteral("error_message");
const QString PROJECT_LOADING_KEY_WARNING = QStringLiteral("warning_message");

// The warning shown when the project was written by a newer program; empty
// otherwise. Its text keeps the loading dialog's translation context.
QString newerVersionWarning(const QString &projectVersion)
{
    const qint64 projectNumber = CoreApplicationUtils::versionToNumber(projectVersion);
    // A project version whose number is zero or negative gives no warning, and neither does an
    // equal or older one: with the application at number 500, a project at 500 passes silently and
    // one at 501 is reported.
    if (projectNumber <= 0 || CoreApplicationUtils::applicationVersionNumber() >= projectNumber)
        return QString();
    return QCoreApplication::translate("ProjectInitWorkerDialog", "not recommended use old ZQ version !") +
           QLatin1Char('\n') + QStringLiteral("Project saved with : ") + projectVersion + QLatin1Char('\n') +
           QStringLiteral("Current application : ") + CoreApplicationUtils::applicationVersion();
}

} // namespace

QVariantMap ProjectLoadingJob::jobMap(Project *project, const InfoProcessingProjectInit &infos)
{
    // The options travel to the worker thread in the map.
    qRegisterMetaType<InfoProcessingProjectInit>("InfoProcessingProjectInit");
    QVariantMap map;
    // The map carries only the address and does not own the project, so the project must stay
    // alive until the job has ended. The job casts the pointer back to the same type.
    map.insert(PROJECT_LOADING_KEY_PROJECT, QVariant::fromValue<void *>(project));
    map.insert(PROJECT_LOADING_KEY_INFOS, QVariant::fromValue(infos));
    return map;
}

void ProjectLoadingJob::loadingJob(QVariantMap &map, ThreadWorker *worker)
{
    const QVariant infosValue = map.value(PROJECT_LOADING_KEY_INFOS);
    const InfoProcessingProjectInit infos = infosValue.canConvert<InfoProcessingProjectInit>()
                                                ? infosValue.value<InfoProcessingProjectInit>()
                                                : InfoProcessingProjectInit();
    auto *project = static_cast<Project *>(map.value(PROJECT_LOADING_KEY_PROJECT).value<void *>());
    // All three results are set before the load, so the map holds each of them however the job
    // ends; the failure branch then overwrites only success and error.
    map.insert(PROJECT_LOADING_KEY_SUCCESS, true);
    map.insert(PROJECT_LOADING_KEY_ERROR, QString());
    map.insert(PROJECT_LOADING_KEY_WARNING, QString());

    QString error;
    // A null project fails here without being dereferenced and gets its own message.
    if (!project || !project->load(&error, worker)) {
        map.insert(PROJECT_LOADING_KEY_SUCCESS, false);
        map.insert(PROJECT_LOADING_KEY_ERROR, project ? error : QStringLiteral("No project to load"));
        return;
    }
    // The forced layout comes after the load because it replaces the value in the loaded project
    // data. Marking the project as modified makes the next closing write it.
    if (infos.forceTypeLayout) {
        project->projectData().setProjectTypeLayout(infos.typeLayout);
        project->setMarkedAsModified();
    }
    QStringList warnings;
    const QString versionWarning = newerVersionWarning(project->loadedVersion());
    if (!versionWarning.isEmpty())
        warnings << versionWarning;
    if (!project->loadWarnings().isEmpty())
        warnings << project->loadWarnings();
    // A blank line separates the version warning from the project's own load warnings; with
    // neither, the text is empty.
    map.insert(PROJECT_LOADING_KEY_WARNING, warnings.join(QStringLiteral("\n\n")));
    project->staticResourcesHandler()->computeSignaturePacks();
}

// A missing key reads as false or as an empty text, so a map on which the job never ran reports a
// failure without a message.
ProjectLoadingJob::Outcome ProjectLoadingJob::outcome(const QVariantMap &map)
{
    Outcome outcome;
    outcome.success = map.value(PROJECT_LOADING_KEY_SUCCESS).toBool();
    outcome.errorMessage = map.value(PROJECT_LOADING_KEY_ERROR).toString();
    outcome.warningMessage = map.value(PROJECT_LOADING_KEY_WARNING).toString();
    return outcome;
}
