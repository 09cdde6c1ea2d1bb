#pragma once

#include "ResourceAddedStatus.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class Project;
class ThreadWorker;

// The import of files into a project's resources, as a job on a job map:
// build the map, run the job (at once, or on a worker thread behind
// ResourceImporterDialog), then read one result per path, in the order
// given. A cancel stops the import between two files; the files not
// imported get an error.
class ResourceImportJob
{
public:
    // "filtering" (the type: 1 pictures, 2 files), "project" (a Project as a
    // void pointer), "settings" (AppSettings::instance() as a void pointer)
    // and "sources".
    static QVariantMap jobMap(Project *project, int type, const QStringList &sources);
    // The job: reads the map of jobMap and adds "result", a list of
    // ResourceAddedStatus. Writes the index once, after the last file.
    static void resourceImporterWorker(QVariantMap &map, ThreadWorker *worker);
    // The results the job stored in the map.
    static QList<ResourceAddedStatus> results(const QVariantMap &map);
};
