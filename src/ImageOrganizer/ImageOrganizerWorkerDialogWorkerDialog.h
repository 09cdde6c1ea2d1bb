#pragma once

#include "ImageOrganizer/ImageOrganizerWorker.h"
#include "ThreadWorkerDialog.h"

// The modal progress dialog of the image organizer's job: the picture editors
// hand it the record, run exec() and read the uids of the pictures written.
// Cancel stops the job after the current picture.
class ImageOrganizerWorkerDialogWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit ImageOrganizerWorkerDialogWorkerDialog(QWidget *parent = nullptr);

    void setInfos(const InfoProcessingImageOrganizerWorkerDialog &infos) { mInfos = infos; }
    // Runs imageOrganizerWorker on the record; the result of ThreadWorkerDialog::exec.
    int exec() override;

    // The uids of the pictures the last run wrote.
    QStringList addedUuids() const { return mAddedUuids; }
    // Names the pictures the last run could not add; empty when all were.
    QString errorMessage() const { return mErrorMessage; }

private:
    InfoProcessingImageOrganizerWorkerDialog mInfos;
    QStringList mAddedUuids;
    QString mErrorMessage;
};
