#pragma once

#include "ResourceAddedStatus.h"
#include "ThreadWorkerDialog.h"

#include <QList>
#include <QStringList>

class Project;

// The import of files into a project's resources (ResourceImportJob) as a
// modal worker job with a Cancel button: build it for a resource type, give
// it the paths, exec(), then read one result per path, in the order given.
class ResourceImporterDialog : public ThreadWorkerDialog
{
    Q_OBJECT
public:
    // type: 1 pictures, 2 files.
    ResourceImporterDialog(QWidget *parent, int type);

    // The project imported into; the open project (ProjectProxyGlobal)
    // unless set. Not owned.
    void setProject(Project *project) { mProject = project; }
    void setSources(const QStringList &sources) { mSources = sources; }
    // Imports with the user's picture parameters; the worker dialog's result code.
    int exec() override;
    QList<ResourceAddedStatus> results() const { return mResults; }

private:
    int mFiltering;
    Project *mProject = nullptr;
    QStringList mSources;
    QList<ResourceAddedStatus> mResults;
};
