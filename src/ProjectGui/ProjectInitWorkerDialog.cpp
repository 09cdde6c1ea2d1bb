/*
 * Runs the project loading job in the base dialog's worker and keeps its outcome for the getters.
 * One map carries the input to the job and the outcome back.
 */
#include "ProjectInitWorkerDialog.h"

#include "Project/ProjectLoadingJob.h"
#include "Project/ProjectProxyGlobal.h"

ProjectInitWorkerDialog::ProjectInitWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, tr("Project loading"), ThreadWorkerDialog::ProgressBar)
{}

int ProjectInitWorkerDialog::exec()
{
    Project *project = mProject ? mProject : ProjectProxyGlobal::currentProject();
    QVariantMap map = ProjectLoadingJob::jobMap(project, mInfos);
    const int result = ThreadWorkerDialog::exec(map, &ProjectLoadingJob::loadingJob);
    // Read from the same map that was handed to the job, so it has to come after the base exec().
    // Each run overwrites the results of the one before.
    const ProjectLoadingJob::Outcome outcome = ProjectLoadingJob::outcome(map);
    mSuccess = outcome.success;
    mErrorMessage = outcome.errorMessage;
    mWarningMessage = outcome.warningMessage;
    return result;
}
