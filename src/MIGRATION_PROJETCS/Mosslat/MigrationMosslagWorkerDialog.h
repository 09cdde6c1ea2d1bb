#pragma once

#include "InfoProcessingMigrationMosslag.h"
#include "ThreadWorkerDialog.h"

// The reading of a Mosslat project behind a modal worker dialog, whose
// Cancel stops it.
class MigrationMosslagWorkerDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    explicit MigrationMosslagWorkerDialog(QWidget *parent);

    void setInfo(const InfoProcessingMigrationMosslag &info) { mInfo = info; }
    int exec() override;

private:
    InfoProcessingMigrationMosslag mInfo;
};

// Reads the Mosslat project of info.sourceFolder behind a modal worker
// dialog; nothing is written, info.targetFolder included.
void launchMosslatMigration(QWidget *parent, const InfoProcessingMigrationMosslag &info);
