#include "MigrationZq4Worker.h"

#include "MigrationZq4MainProcess.h"

void migrationZq4Worker(QVariantMap &map)
{
    MigrationZq4MainProcess process;
    process.setInfos(map.value(QStringLiteral("infos")).value<InfoMigrationZq4WorkerDialog>());
    const bool success = process.processFolder();
    map.insert(QStringLiteral("success"), success);
    map.insert(QStringLiteral("error_message"), process.errorMessage());
    map.insert(QStringLiteral("warnings"), process.warnings());
}
