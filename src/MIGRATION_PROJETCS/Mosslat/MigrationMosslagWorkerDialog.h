#pragma once

#include "ThreadWorkerDialog.h"

#include <QPair>

// The migration of a Mosslat project into a project of this program, run
// behind a modal worker dialog: the source project folder and the folder of
// the new project are its processing information.
class MigrationMosslagWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit MigrationMosslagWorkerDialog(QWidget *parent);

    void setProcessingInfos(const QPair<QString, QString> &folders) { mFolders = folders; }
    int exec() override;

    bool isSuccess() const { return mSuccess; }
    QString errorMessage() const { return mErrorMessage; }

private:
    QPair<QString, QString> mFolders;
    bool mSuccess = false;
    QString mErrorMessage;
};

// Runs the migration of the Mosslat project of folders.first into
// folders.second (ending in "/") behind a modal worker dialog.
void launchMosslatMigration(QWidget *parent, const QPair<QString, QString> &folders);
