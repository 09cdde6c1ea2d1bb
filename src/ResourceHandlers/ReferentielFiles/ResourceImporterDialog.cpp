#include "ResourceImporterDialog.h"

#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "ReferentielResourcesHandler.h"
#include "ThreadWorker.h"

namespace {

const QString RESOURCE_IMPORT_KEY_FILTERING = QStringLiteral("filtering");
const QString RESOURCE_IMPORT_KEY_PROJECT = QStringLiteral("project");
const QString RESOURCE_IMPORT_KEY_SETTINGS = QStringLiteral("settings");
const QString RESOURCE_IMPORT_KEY_SOURCES = QStringLiteral("sources");
const QString RESOURCE_IMPORT_KEY_RESULT = QStringLiteral("result");

} // namespace

ResourceImporterDialog::ResourceImporterDialog(QWidget *parent, int type)
    : ThreadWorkerDialog(parent, tr("Resource importation"),
                         ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar),
      mFiltering(type)
{
    qRegisterMetaType<ResourceAddedStatus>("ResourceAddedStatus");
}

int ResourceImporterDialog::exec()
{
    QVariantMap map;
    map.insert(RESOURCE_IMPORT_KEY_FILTERING, mFiltering);
    map.insert(RESOURCE_IMPORT_KEY_PROJECT, QVariant::fromValue<void *>(ProjectProxyGlobal::currentProject()));
    map.insert(RESOURCE_IMPORT_KEY_SETTINGS, QVariant::fromValue<void *>(AppSettings::instance()));
    map.insert(RESOURCE_IMPORT_KEY_SOURCES, mSources);
    const int code = ThreadWorkerDialog::exec(map, &ResourceImporterDialog::resourceImporterWorker);
    mResults.clear();
    for (const QVariant &value : map.value(RESOURCE_IMPORT_KEY_RESULT).toList())
        mResults.append(value.value<ResourceAddedStatus>());
    return code;
}

void ResourceImporterDialog::resourceImporterWorker(QVariantMap &map, ThreadWorker *worker)
{
    const int type = map.value(RESOURCE_IMPORT_KEY_FILTERING).toInt();
    const QStringList sources = map.value(RESOURCE_IMPORT_KEY_SOURCES).toStringList();
    auto *project = static_cast<Project *>(map.value(RESOURCE_IMPORT_KEY_PROJECT).value<void *>());
    auto *settings = static_cast<AppSettings *>(map.value(RESOURCE_IMPORT_KEY_SETTINGS).value<void *>());
    const ImageParametersAppSettings parameters =
        settings ? settings->imageParameters() : ImageParametersAppSettings();

    QVariantList results;
    ReferentielResourcesHandler *handler = project ? project->resourcesHandler() : nullptr;
    for (int i = 0; i < sources.size(); ++i) {
        ResourceAddedStatus status(sources.at(i));
        if (!handler)
            status.setError(tr("No open project"));
        else if (worker && worker->isInterruptionRequested())
            status.setError(tr("Importation cancelled"));
        else
            status = handler->add(type, sources.at(i), parameters);
        results.append(QVariant::fromValue(status));
        if (worker)
            worker->emitWorkingProgress(i + 1, sources.size());
    }
    if (handler)
        handler->save();
    map.insert(RESOURCE_IMPORT_KEY_RESULT, results);
}
