/*
 * Packs the folders into the job's variant map and has the base dialog run the job, with a
 * progress bar and a cancel button.
 */
#include "MigrationMosslagWorkerDialog.h"

#include "MigrationMosslagWorker.h"

MigrationMosslagWorkerDialog::MigrationMosslagWorkerDialog(QWidget *parent)
    : ThreadWorkerDialog(parent, tr("custom processing"))
{
    setWorkerOptions(ProgressBar | CancelButton);
}

int MigrationMosslagWorkerDialog::exec()
{
    // The key must stay the one migrationMosslagWorker looks up.
    QVariantMap map{{QStringLiteral("infos"), QVariant::fromValue(mInfo)}};
    return ThreadWorkerDialog::exec(map, &migrationMosslagWorker);
}

void launchMosslatMigration(QWidget *parent, const InfoProcessingMigrationMosslag &info)
{
    MigrationMosslagWorkerDialog dialog(parent);
    dialog.setInfo(info);
    dialog.exec();
}
