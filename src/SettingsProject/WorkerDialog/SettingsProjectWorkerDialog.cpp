/*
 * Packs the project and the change record into a map, has the worker run the settings job on it,
 * then takes the outcome from that map.
 */
#include "SettingsProjectWorkerDialog.h"

#include "SettingsProject/WorkerDialog/SettingsProjectJob.h"

SettingsProjectWorkerDialog::SettingsProjectWorkerDialog(QWidget *parent, Project *project)
    : ThreadWorkerDialog(parent, tr("Project settings processing"), ThreadWorkerDialog::ProgressBar)
    , mProject(project)
{}

int SettingsProjectWorkerDialog::exec()
{
    QVariantMap map = SettingsProjectJob::jobMap(mProject, mInfos);
    const int result = ThreadWorkerDialog::exec(map, &SettingsProjectJob::run);
    // A key absent from the map would read as false, hence as a failure.
    mSuccess = map.value(QStringLiteral("success")).toBool();
    mErrorMessage = map.value(QStringLiteral("error_message")).toString();
    return result;
}
