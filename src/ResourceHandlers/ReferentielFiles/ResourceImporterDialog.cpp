/*
 * Packs the chosen or current project, the type and the paths into a job map and runs the import
 * worker on it.
 */
#include "ResourceImporterDialog.h"

#include "Project/ProjectProxyGlobal.h"
#include "ResourceImportJob.h"

ResourceImporterDialog::ResourceImporterDialog(QWidget *parent, int type)
    : ThreadWorkerDialog(parent, tr("Resource importation"),
                         ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar)
    , mFiltering(type)
{}

int ResourceImporterDialog::exec()
{
    Project *project = mProject ? mProject : ProjectProxyGlobal::currentProject();
    QVariantMap map = ResourceImportJob::jobMap(project, mFiltering, mSources);
    const int code = ThreadWorkerDialog::exec(map, &ResourceImportJob::resourceImporterWorker);
    // The worker fills the map during exec(), so the results can be read only once it has
    // returned.
    mResults = ResourceImportJob::results(map);
    return code;
}
