#pragma once

#include "Project/InfoProcessingProjectInit.h"
#include "ThreadWorkerDialog.h"

// The loading of the open project: a modal worker dialog whose job loads the
// project on the worker thread, applies the options and checks the version
// of the program that wrote the project. Its results are readable once exec()
// has returned.
class ProjectInitWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit ProjectInitWorkerDialog(QWidget *parent);

    void setInfos(const InfoProcessingProjectInit &infos) { mInfos = infos; }
    // Loads the proxy's open project.
    int exec() override;

    bool isSuccess() const { return mSuccess; }
    QString errorMessage() const { return mErrorMessage; }
    QString warningMessage() const { return mWarningMessage; }

    // The job: "project" (a Project as a void pointer) and "infos" in;
    // "success", "error_message" and "warning_message" out.
    static void loadingJob(QVariantMap &map, ThreadWorker *worker);

private:
    InfoProcessingProjectInit mInfos;
    bool mSuccess = false;
    QString mErrorMessage;
    QString mWarningMessage;
};
