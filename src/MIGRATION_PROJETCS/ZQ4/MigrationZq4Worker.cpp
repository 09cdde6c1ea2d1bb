#include "MigrationZq4Worker.h"

#include "MigrationZq4MainProcess.h"

void migrationZq4Worker(QVariantMap &map, ThreadWorker *worker)
{
    MigrationZq4MainProcess process;
    process.setInfos(map.value(QStringLiteral("infos")).value<InfoMigrationZq4WorkerDialog>());
    process.setWorker(worker);
    const bool success = process.processFolder();
    map.insert(QStringLiteral("success"), success);
    map.insert(QStringLiteral("error_message"), process.errorMessage());
    map.insert(QStringLiteral("warnings"), process.warnings());
    map.insert(QStringLiteral("is_interrupted"), process.isInterrupted());
}
