#pragma once

#include "WebSynchronization/InfoProcessingWebSynchro.h"

#include <QVariantMap>

class Project;
class ThreadWorker;
class UserApplicationSettings;

// The publication job: one generation run of the project, on the worker
// thread of WebSynchroWorkerDialog while the GUI thread waits.
//
// Its map: "infos" (InfoProcessingWebSynchro), "project" (Project) and
// "settings" (UserApplicationSettings) as plain pointers in; "success",
// "error_message", "is_interrupted", "warning_message" (what the user
// should know of a run that went on; empty when nothing), "sent_files" and
// "removed_files" (the files the FTP stage sent to the server and removed
// from it; 0 for other runs) out.
namespace WebSynchroJob {

QVariantMap jobMap(const InfoProcessingWebSynchro &infos, Project *project,
                   UserApplicationSettings *settings);

} // namespace WebSynchroJob

// Runs the job of the map; the worker may be null (no progress, no
// interruption).
void webSynchroWorker(QVariantMap &map, ThreadWorker *worker);
