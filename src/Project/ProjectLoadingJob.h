#pragma once

#include "Project/InfoProcessingProjectInit.h"

#include <QString>
#include <QVariantMap>

class Project;
class ThreadWorker;

// The loading of a project as a job on a job map: loads the project, applies
// the options and checks the version of the program that wrote the project.
// Run at once, or on a worker thread behind ProjectInitWorkerDialog.
class ProjectLoadingJob
{
public:
    // What a run reports.
    struct Outcome
    {
        bool success = false;
        QString errorMessage;
        QString warningMessage;
    };

    // "project" (a Project as a void pointer) and "infos".
    static QVariantMap jobMap(Project *project, const InfoProcessingProjectInit &infos);
    // The job: reads the map of jobMap and adds "success", "error_message"
    // and "warning_message".
    static void loadingJob(QVariantMap &map, ThreadWorker *worker);
    static Outcome outcome(const QVariantMap &map);
};
