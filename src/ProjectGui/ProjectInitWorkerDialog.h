#pragma once

#include "Project/InfoProcessingProjectInit.h"
#include "ThreadWorkerDialog.h"

class Project;

// The loading of a project (ProjectLoadingJob) as a modal worker dialog. Its
// results are readable once exec() has returned.
class ProjectInitWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit ProjectInitWorkerDialog(QWidget *parent);

    // The project loaded; the open project (ProjectProxyGlobal) unless set. Not owned.
    void setProject(Project *project) { mProject = project; }
    void setInfos(const InfoProcessingProjectInit &infos) { mInfos = infos; }
    int exec() override;

    bool isSuccess() const { return mSuccess; }
    QString errorMessage() const { return mErrorMessage; }
    QString warningMessage() const { return mWarningMessage; }

private:
    Project *mProject = nullptr;
    InfoProcessingProjectInit mInfos;
    bool mSuccess = false;
    QString mErrorMessage;
    QString mWarningMessage;
};
