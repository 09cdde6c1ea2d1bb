/*
 * Runs a publication behind a progress dialog. The password question comes first, on the caller's
 * thread, because widgets may not be used from a worker thread; then the job map goes through
 * ThreadWorkerDialog to webSynchroWorker, and its results are copied into the members the getters
 * return.
 */
#include "WebSynchroWorkerDialog.h"

#include "MessageBoxKalve.h"
#include "Project/AppSettings.h"
#include "Project/Project.h"
#include "Project/ProjectData.h"
#include "Project/ProjectProxyGlobal.h"
#include "ServerPasswordDialog.h"
#include "WebSynchronization/WebSynchroWorker.h"

WebSynchroWorkerDialog::WebSynchroWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, tr("Synchro processing"),
                         ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar)
{}

bool WebSynchroWorkerDialog::askUnknownPassword(Project *project)
{
    // Only type 2 with a project leads to the question; anything else counts as answered and lets
    // exec go on.
    if (!project || mInfos.generationType != 2)
        return true;
    ServerSettings &server = project->projectData().publicationSettings().serverSettings();
    return ServerPasswordDialog::askIfUnknown(parentWidget(), &server);
}

int WebSynchroWorkerDialog::exec()
{
    Project *project = ProjectProxyGlobal::currentProject();
    // A cancelled question ends the run as the user's stop does: nothing to tell.
    if (!askUnknownPassword(project)) {
        // No job runs on this path, so the outcome is set by hand.
        mSuccess = false;
        mErrorMessage.clear();
        mInterrupted = true;
        return 0;
    }
    QVariantMap map = WebSynchroJob::jobMap(mInfos, project, AppSettings::instance());
    const int result = ThreadWorkerDialog::exec(map, &webSynchroWorker);
    // A key absent from the map reads as false, an empty text or 0.
    mSuccess = map.value(QStringLiteral("success")).toBool();
    mErrorMessage = map.value(QStringLiteral("error_message")).toString();
    mInterrupted = map.value(QStringLiteral("is_interrupted")).toBool();
    mWarningMessage = map.value(QStringLiteral("warning_message")).toString();
    mSentFiles = map.value(QStringLiteral("sent_files")).toInt();
    mRemovedFiles = map.value(QStringLiteral("removed_files")).toInt();
    if (mInterrupted)
        return 0;
    // Independent of success: a failed run that also has warnings shows two boxes, this one first.
    if (!mWarningMessage.isEmpty())
        MessageBoxKalve::warning(this, QString(), mWarningMessage, QMessageBox::Ok);
    if (!mSuccess) {
        MessageBoxKalve::warning(this, QString(), tr("An error occurred:\n%1").arg(mErrorMessage),
                                 QMessageBox::Ok);
        return 0;
    }
    return result;
}
