#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class BasePage;
class Project;
class ResourceAddedStatus;

// What the model asks of the editor while it runs: the page being edited,
// and the dialogs that show a job's progress or ask the user. The editor
// sets every hook once at start-up (registerEditorHooks); without an editor
// each does what its comment says, which is what a site build and the model
// tests get. Setting an empty hook restores that default.
class EditorHooks
{
public:
    // The page being edited; none without an editor.
    using CurrentPage = std::function<BasePage *()>;
    // Imports the files into the project's resources (ResourceImportJob, type
    // 1 pictures, 2 files), one result per file; false when the user
    // cancelled. Without an editor the job runs at once on the calling thread.
    using ImportResources = std::function<bool(Project *project, int type, const QStringList &sources,
                                               QList<ResourceAddedStatus> *results)>;

    static void setCurrentPageHook(CurrentPage hook);
    static void setImportResourcesHook(ImportResources hook);

    static BasePage *currentPage();
    static bool importResources(Project *project, int type, const QStringList &sources,
                                QList<ResourceAddedStatus> *results);
};
