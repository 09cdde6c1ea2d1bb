#pragma once

#include <QVariantMap>

class ThreadWorker;

// The Mosslat reading job, run on the worker thread: reads the
// InfoProcessingMigrationMosslag under "infos" and runs the reading. With a
// worker it reports its progress page by page and stops when asked to. It
// leaves no result in the map.
void migrationMosslagWorker(QVariantMap &map, ThreadWorker *worker = nullptr);
