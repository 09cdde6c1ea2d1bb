#include "WebSynchroWorkerDialog.h"

#include "MessageBoxKalve.h"
#include "Project/AppSettings.h"
#include "Project/ProjectProxyGlobal.h"
#include "WebSynchronization/WebSynchroWorker.h"

WebSynchroWorkerDialog::WebSynchroWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, tr("Synchro processing"),
                         ThreadWorkerDialog::CancelButton | ThreadWorkerDialog::ProgressBar)
{}

int WebSynchroWorkerDialog::exec()
{
    QVariantMap map =
        WebSynchroJob::jobMap(mInfos, ProjectProxyGlobal::currentProject(), AppSettings::instance());
    const int result = ThreadWorkerDialog::exec(map, &webSynchroWorker);
    mSuccess = map.value(QStringLiteral("success")).toBool();
    mErrorMessage = map.value(QStringLiteral("error_message")).toString();
    mInterrupted = map.value(QStringLiteral("is_interrupted")).toBool();
    mWarningMessage = map.value(QStringLiteral("warning_message")).toString();
    mSentFiles = map.value(QStringLiteral("sent_files")).toInt();
    mRemovedFiles = map.value(QStringLiteral("removed_files")).toInt();
    if (mInterrupted)
        return 0;
    if (!mWarningMessage.isEmpty())
        MessageBoxKalve::warning(this, QString(), mWarningMessage, QMessageBox::Ok);
    if (!mSuccess) {
        MessageBoxKalve::warning(this, QString(),
                                 tr("Error occured , please visit info console\n%1").arg(mErrorMessage),
                                 QMessageBox::Ok);
        return 0;
    }
    return result;
}
