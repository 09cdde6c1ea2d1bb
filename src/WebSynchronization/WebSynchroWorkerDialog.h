#pragma once

#include "ThreadWorkerDialog.h"
#include "WebSynchronization/InfoProcessingWebSynchro.h"

class Project;

// The modal progress dialog of a publication run: runs the publication job
// (webSynchroWorker) over the open project on a worker thread, with a
// progress bar and a Cancel button, and shows the error of a failed run.
// Before an FTP publication whose password is not in the password store, it
// asks the user for it (ServerPasswordDialog).
//
//   WebSynchroWorkerDialog dialog(parent);
//   dialog.setInfos(infos);   // the generation type of the run
//   dialog.exec();
class WebSynchroWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit WebSynchroWorkerDialog(QWidget *parent = nullptr);

    // The record of the next run.
    void setInfos(const InfoProcessingWebSynchro &infos) { mInfos = infos; }
    // Runs the job over the open project. An interrupted run, and one whose
    // password question was cancelled, returns 0 without a message; the warning of a run that went on is
    // shown; a failed run shows its error, then returns 0.
    int exec() override;

    bool isSuccess() const { return mSuccess; }
    QString errorMessage() const { return mErrorMessage; }
    bool isInterrupted() const { return mInterrupted; }
    QString warningMessage() const { return mWarningMessage; }
    // The files the run sent to the FTP server and removed from it.
    int sentFiles() const { return mSentFiles; }
    int removedFiles() const { return mRemovedFiles; }

private:
    // Asks the FTP password when the run needs one the store lacks; false
    // when the user cancelled.
    bool askUnknownPassword(Project *project);

    InfoProcessingWebSynchro mInfos;
    bool mSuccess = false;
    QString mErrorMessage;
    bool mInterrupted = false;
    QString mWarningMessage;
    int mSentFiles = 0;
    int mRemovedFiles = 0;
};
