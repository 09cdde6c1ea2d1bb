/*
 * Unpacks the job's input from the variant map and runs the whole reading within this one call.
 */
#include "MigrationMosslagWorker.h"

#include "MigrationMosslatMainProcess.h"

void migrationMosslagWorker(QVariantMap &map, ThreadWorker *worker)
{
    MigrationMosslatMainProcess process;
    // A missing "infos" entry, or one of another type, gives default infos with empty folders.
    process.setInfo(map.value(QStringLiteral("infos")).value<InfoProcessingMigrationMosslag>());
    process.setWorker(worker);
    process.processFolder();
}
