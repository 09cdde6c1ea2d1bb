#pragma once

#include <QVariantMap>

// The ZQ4 migration job, run on the worker thread: reads the
// InfoMigrationZq4WorkerDialog under "infos", migrates, and writes
// "success", "error_message" and "warnings" (a string list) into the map.
void migrationZq4Worker(QVariantMap &map);
