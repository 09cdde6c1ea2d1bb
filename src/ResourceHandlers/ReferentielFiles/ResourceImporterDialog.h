#pragma once

#include "ResourceAddedStatus.h"
#include "ThreadWorkerDialog.h"

#include <QList>
#include <QStringList>

// The import of files into the open project's resources, as a modal worker
// job with a Cancel button: build it for a resource type, give it the
// paths, exec(), then read one result per path, in the order given. Cancel
// stops the import between two files; the files not imported get an error.
class ResourceImporterDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    // type: 1 pictures, 2 files.
    ResourceImporterDialog(QWidget *parent, int type);

    void setSources(const QStringList &sources) { mSources = sources; }
    // Imports into the proxy's open project with the user's picture
    // parameters; the worker dialog's result code.
    int exec() override;
    QList<ResourceAddedStatus> results() const { return mResults; }

    // The job: "filtering" (the type), "project" (a Project as a void
    // pointer), "settings" (the AppSettings as a void pointer) and
    // "sources" in; "result", a list of ResourceAddedStatus, out. Writes the
    // index once, after the last file.
    static void resourceImporterWorker(QVariantMap &map, ThreadWorker *worker);

private:
    int mFiltering;
    QStringList mSources;
    QList<ResourceAddedStatus> mResults;
};
