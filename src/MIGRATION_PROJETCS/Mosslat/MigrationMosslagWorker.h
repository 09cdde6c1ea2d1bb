#pragma once

#include <QVariantMap>

// The Mosslat reading job, run on the worker thread: reads the
// InfoProcessingMigrationMosslag under "infos" and runs the reading. It
// leaves no result in the map.
void migrationMosslagWorker(QVariantMap &map);
