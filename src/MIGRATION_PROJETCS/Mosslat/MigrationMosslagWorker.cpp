#include "MigrationMosslagWorker.h"

#include "MigrationMosslatMainProcess.h"

void migrationMosslagWorker(QVariantMap &map)
{
    MigrationMosslatMainProcess process;
    process.setInfo(map.value(QStringLiteral("infos")).value<InfoProcessingMigrationMosslag>());
    process.processFolder();
}
