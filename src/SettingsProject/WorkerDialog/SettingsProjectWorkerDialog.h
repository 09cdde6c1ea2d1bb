#pragma once

#include "SettingsProject/WorkerDialog/InfoProcessingProjectSettings.h"
#include "ThreadWorkerDialog.h"

class Project;

// The modal progress dialog of the work that follows accepted project
// settings: runs SettingsProjectJob over the project on a worker thread.
//
//   SettingsProjectWorkerDialog dialog(parent, project);
//   dialog.setInfos(infos);
//   dialog.exec();
//   if (!dialog.isSuccess()) ... dialog.errorMessage()
class SettingsProjectWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    SettingsProjectWorkerDialog(QWidget *parent, Project *project);

    void setInfos(const InfoProcessingProjectSettings &infos) { mInfos = infos; }
    int exec() override;

    // Whether the project and its pages were written, else the first file
    // that could not be and why.
    bool isSuccess() const { return mSuccess; }
    QString errorMessage() const { return mErrorMessage; }

private:
    Project *mProject;
    InfoProcessingProjectSettings mInfos;
    bool mSuccess = false;
    QString mErrorMessage;
};
