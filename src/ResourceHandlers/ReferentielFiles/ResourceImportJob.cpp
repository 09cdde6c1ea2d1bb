/*
 * Carries an import through one QVariantMap: jobMap() packs the input, resourceImporterWorker()
 * hands each path to the project's resources handler and puts the statuses into the same map, and
 * results() unpacks them. A file that fails gets an error status and the loop goes on with the
 * next.
 */
#include "ResourceImportJob.h"

#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "ReferentielResourcesHandler.h"
#include "ThreadWorker.h"

#include <QCoreApplication>

namespace {

const QString RESOURCE_IMPORT_KEY_FILTERING = QStringLiteral("filtering");
const QString RESOURCE_IMPORT_KEY_PROJECT = QStringLiteral("project");
const QString RESOURCE_IMPORT_KEY_SETTINGS = QStringLiteral("settings");
const QString RESOURCE_IMPORT_KEY_SOURCES = QStringLiteral("sources");
const QString RESOURCE_IMPORT_KEY_RESULT = QStringLiteral("result");

} // namespace

QVariantMap ResourceImportJob::jobMap(Project *project, int type, const QStringList &sources)
{
    // The results travel back in the map from the worker thread.
    qRegisterMetaType<ResourceAddedStatus>("ResourceAddedStatus");
    QVariantMap map;
    map.insert(RESOURCE_IMPORT_KEY_FILTERING, type);
    // Only the bare pointer travels, so the project must outlive the job.
    map.insert(RESOURCE_IMPORT_KEY_PROJECT, QVariant::fromValue<void *>(project));
    map.insert(RESOURCE_IMPORT_KEY_SETTINGS, QVariant::fromValue<void *>(AppSettings::instance()));
    map.insert(RESOURCE_IMPORT_KEY_SOURCES, sources);
    return map;
}

void ResourceImportJob::resourceImporterWorker(QVariantMap &map, ThreadWorker *worker)
{
    const int type = map.value(RESOURCE_IMPORT_KEY_FILTERING).toInt();
    const QStringList sources = map.value(RESOURCE_IMPORT_KEY_SOURCES).toStringList();
    auto *project = static_cast<Project *>(map.value(RESOURCE_IMPORT_KEY_PROJECT).value<void *>());
    // The picture parameters are copied once before the loop, so all files of a job share them;
    // without settings the defaults apply.
    auto *settings = static_cast<AppSettings *>(map.value(RESOURCE_IMPORT_KEY_SETTINGS).value<void *>());
    const ImageParametersAppSettings parameters =
        settings ? settings->imageParameters() : ImageParametersAppSettings();

    // The texts keep the import dialog's translation context: the user reads them there.
    QVariantList results;
    ReferentielResourcesHandler *handler = project ? project->resourcesHandler() : nullptr;
    // Each source yields one status even without a project or after a cancel, which keeps results
    // and sources aligned. With three sources and a cancel during the second, the second is
    // finished and the third is marked cancelled.
    for (int i = 0; i < sources.size(); ++i) {
        ResourceAddedStatus status(sources.at(i));
        if (!handler)
            status.setError(QCoreApplication::translate("ResourceImporterDialog", "No open project"));
        else if (worker && worker->isInterruptionRequested())
            status.setError(QCoreApplication::translate("ResourceImporterDialog", "Importation cancelled"));
        else
            status = handler->add(type, sources.at(i), parameters);
        results.append(QVariant::fromValue(status));
        // Counts files dealt with, so the first of three reports 1 of 3, and cancelled ones count
        // too.
        if (worker)
            worker->emitWorkingProgress(i + 1, sources.size());
    }
    // add() leaves the index unsaved; saving here also after a cancel records the files imported
    // before it.
    if (handler)
        handler->save();
    map.insert(RESOURCE_IMPORT_KEY_RESULT, results);
}

// A map without a result gives an empty list.
QList<ResourceAddedStatus> ResourceImportJob::results(const QVariantMap &map)
{
    QList<ResourceAddedStatus> results;
    for (const QVariant &value : map.value(RESOURCE_IMPORT_KEY_RESULT).toList())
        results.append(value.value<ResourceAddedStatus>());
    return results;
}
