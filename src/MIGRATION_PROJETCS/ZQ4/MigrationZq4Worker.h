#pragma once

#include <QVariantMap>

class ThreadWorker;

// The ZQ4 migration job, run on the worker thread: reads the
// InfoMigrationZq4WorkerDialog under "infos", migrates, and writes
// "success", "error_message", "warnings" (a string list) and
// "is_interrupted" into the map. With a worker it reports its progress page
// by page and stops when asked to, leaving no new project behind.
void migrationZq4Worker(QVariantMap &map, ThreadWorker *worker = nullptr);
