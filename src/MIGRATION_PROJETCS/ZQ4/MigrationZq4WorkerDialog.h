#pragma once

#include "InfoMigrationZq4WorkerDialog.h"
#include "ThreadWorkerDialog.h"

#include <QStringList>

// The ZQ4 migration behind a modal worker dialog, whose Cancel stops it.
class MigrationZq4WorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit MigrationZq4WorkerDialog(QWidget *parent);

    void setProcessingInfos(const InfoMigrationZq4WorkerDialog &infos) { mInfos = infos; }
    int exec() override;

    bool isSuccess() const { return mSuccess; }
    QString errorMessage() const { return mErrorMessage; }
    QStringList warnings() const { return mWarnings; }
    // Whether the migration stopped at the user's request.
    bool isInterrupted() const { return mInterrupted; }

private:
    InfoMigrationZq4WorkerDialog mInfos;
    bool mSuccess = false;
    bool mInterrupted = false;
    QString mErrorMessage;
    QStringList mWarnings;
};

// Migrates the site of infos.sourceFolder into infos.destinationFolder.
// False when the new project was not made: with error, or with an empty
// error when the user stopped the migration. warnings lists what was left
// out.
bool launchZq4Migration(QWidget *parent, const InfoMigrationZq4WorkerDialog &infos, QString *error,
                        QStringList *warnings);
