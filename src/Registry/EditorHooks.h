#pragma once

#include "Project/ProjectLoadingJob.h"

#include <QList>
#include <QStringList>

#include <functional>

class BasePage;
class DataItemBase;
class Project;
class QWidget;
class ResourceAddedStatus;

// What the model asks of the editor while it runs: the page being edited,
// the dialogs that show a job's progress, and what it tells or asks the
// user. The editor sets every hook once at start-up (registerEditorHooks);
// without an editor each does what its comment says, which is what a site
// build and the model tests get. Setting an empty hook restores that default.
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
    // Loads the project (ProjectLoadingJob) over the parent. Without an
    // editor the job runs at once on the calling thread.
    using LoadProject = std::function<ProjectLoadingJob::Outcome(QWidget *parent, Project *project,
                                                                 const InfoProcessingProjectInit &infos)>;
    // Shows a warning with an OK button over the parent; logged (type 2)
    // without an editor.
    using Warn = std::function<void(QWidget *parent, const QString &text)>;
    // Asks a question with Yes and No over the parent; true for Yes. Without
    // an editor the answer is No. From a worker thread the question is asked
    // on the application's thread, which must be running its event loop (as
    // it does behind a worker dialog), the worker waiting for the answer.
    using Confirm = std::function<bool(QWidget *parent, const QString &question)>;
    // Shows the text after the program's name in the main window's title;
    // nothing without an editor.
    using SetWindowSubTitle = std::function<void(const QString &subTitle)>;
    // The component whose text is edited in place; none while no edition is
    // open, and without an editor.
    using EditedComponent = std::function<DataItemBase *()>;

    static void setCurrentPageHook(CurrentPage hook);
    static void setImportResourcesHook(ImportResources hook);
    static void setLoadProjectHook(LoadProject hook);
    static void setWarnHook(Warn hook);
    static void setConfirmHook(Confirm hook);
    static void setWindowSubTitleHook(SetWindowSubTitle hook);
    static void setEditedComponentHook(EditedComponent hook);

    static BasePage *currentPage();
    static bool importResources(Project *project, int type, const QStringList &sources,
                                QList<ResourceAddedStatus> *results);
    static ProjectLoadingJob::Outcome loadProject(QWidget *parent, Project *project,
                                                  const InfoProcessingProjectInit &infos);
    static void warn(QWidget *parent, const QString &text);
    static bool confirm(QWidget *parent, const QString &question);
    static void setWindowSubTitle(const QString &subTitle);
    static DataItemBase *editedComponent();
};
