/*
 * Carries a publication run through one QVariantMap: jobMap packs the inputs, then
 * webSynchroWorker unpacks them, drives a SynchronizationProjectContext and writes the outcome
 * into the same map. WebSynchroWorkerDialog reads that outcome by the same key texts, spelled
 * there as literals, so a key renamed here must be renamed there too.
 */
#include "WebSynchroWorker.h"

#include "Project/Languages/ProjectLangSettings.h"
#include "Project/Project.h"
#include "UserApplicationSettings.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

namespace {

const QString KEY_INFOS = QStringLiteral("infos");
const QString KEY_PROJECT = QStringLiteral("project");
const QString KEY_SETTINGS = QStringLiteral("settings");
const QString KEY_SUCCESS = QStringLiteral("success");
const QString KEY_ERROR = QStringLiteral("error_message");
const QString KEY_INTERRUPTED = QStringLiteral("is_interrupted");
const QString KEY_WARNING = QStringLiteral("warning_message");
const QString KEY_SENT = QStringLiteral("sent_files");
const QString KEY_REMOVED = QStringLiteral("removed_files");

} // namespace

namespace WebSynchroJob {

QVariantMap jobMap(const InfoProcessingWebSynchro &infos, Project *project, UserApplicationSettings *settings)
{
    qRegisterMetaType<InfoProcessingWebSynchro>("InfoProcessingWebSynchro");
    QVariantMap map;
    map.insert(KEY_INFOS, QVariant::fromValue(infos));
    // The pointers travel as void *, so the worker must cast back to exactly these types. The map
    // does not own the objects: both must outlive the run.
    map.insert(KEY_PROJECT, QVariant::fromValue<void *>(project));
    map.insert(KEY_SETTINGS, QVariant::fromValue<void *>(settings));
    return map;
}

} // namespace WebSynchroJob

void webSynchroWorker(QVariantMap &map, ThreadWorker *worker)
{
    auto *project = static_cast<Project *>(map.value(KEY_PROJECT).value<void *>());
    auto *settings = static_cast<UserApplicationSettings *>(map.value(KEY_SETTINGS).value<void *>());
    const InfoProcessingWebSynchro infos = map.value(KEY_INFOS).value<InfoProcessingWebSynchro>();

    SynchronizationProjectContext context;
    context.setGenerationType(infos.generationType);
    // Without a project only the language setup is skipped; exec still runs and its result is
    // reported.
    if (project) {
        ProjectLangSettings &languages = project->langSettings();
        context.setLanguages(languages, languages.activeLanguageCodes());
    }
    const bool success = context.exec(project, settings, worker);
    // These four entries are written whatever the outcome, so an interrupted run still reports its
    // warnings and file counts.
    map.insert(KEY_INTERRUPTED, false);
    map.insert(KEY_WARNING, context.warnings().join(QLatin1Char('\n')));
    map.insert(KEY_SENT, context.sentFiles());
    map.insert(KEY_REMOVED, context.removedFiles());
    // Interruption outranks the result of exec: even if that was true, success becomes false, and
    // the error text stays empty.
    if (context.isInterrupted()) {
        map.insert(KEY_SUCCESS, false);
        map.insert(KEY_ERROR, QString());
        map.insert(KEY_INTERRUPTED, true);
    } else {
        map.insert(KEY_SUCCESS, success);
        map.insert(KEY_ERROR, context.errorMessage());
    }
}
