/*
 * Routes the model's requests to functions the editor has installed, and supplies a default for
 * each when none is set. The setters and the callers share one table, and a hook is looked up
 * again at every call, so a replacement takes effect at once.
 */
#include "EditorHooks.h"

#include "LogRecord.h"
#include "ResourceHandlers/ReferentielFiles/ResourceImportJob.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// An empty std::function marks a hook that is not set; that is the state of all of them at the
// start.
struct EditorHookTable
{
    EditorHooks::CurrentPage currentPage;
    EditorHooks::ImportResources importResources;
    EditorHooks::LoadProject loadProject;
    EditorHooks::Warn warn;
    EditorHooks::Confirm confirm;
    EditorHooks::SetWindowSubTitle setWindowSubTitle;
    EditorHooks::EditedComponent editedComponent;
};

EditorHookTable &editorHooks()
{
    static EditorHookTable table;
    return table;
}

} // namespace

void EditorHooks::setCurrentPageHook(CurrentPage hook)
{
    editorHooks().currentPage = std::move(hook);
}

void EditorHooks::setImportResourcesHook(ImportResources hook)
{
    editorHooks().importResources = std::move(hook);
}

void EditorHooks::setLoadProjectHook(LoadProject hook)
{
    editorHooks().loadProject = std::move(hook);
}

void EditorHooks::setWarnHook(Warn hook)
{
    editorHooks().warn = std::move(hook);
}

void EditorHooks::setConfirmHook(Confirm hook)
{
    editorHooks().confirm = std::move(hook);
}

void EditorHooks::setWindowSubTitleHook(SetWindowSubTitle hook)
{
    editorHooks().setWindowSubTitle = std::move(hook);
}

void EditorHooks::setEditedComponentHook(EditedComponent hook)
{
    editorHooks().editedComponent = std::move(hook);
}

BasePage *EditorHooks::currentPage()
{
    const CurrentPage &hook = editorHooks().currentPage;
    return hook ? hook() : nullptr;
}

bool EditorHooks::importResources(Project *project, int type, const QStringList &sources,
                                  QList<ResourceAddedStatus> *results)
{
    if (const ImportResources &hook = editorHooks().importResources)
        return hook(project, type, sources, results);
    // The same job the editor would run, without a dialog: the map carries the input in and the
    // results out, so it must be the same object in all three calls.
    QVariantMap map = ResourceImportJob::jobMap(project, type, sources);
    ResourceImportJob::resourceImporterWorker(map, nullptr);
    *results = ResourceImportJob::results(map);
    // Nobody can cancel on this path, so it reports completion whatever the single results say.
    // The list is overwritten, and results must not be null.
    return true;
}

ProjectLoadingJob::Outcome EditorHooks::loadProject(QWidget *parent, Project *project,
                                                    const InfoProcessingProjectInit &infos)
{
    if (const LoadProject &hook = editorHooks().loadProject)
        return hook(parent, project, infos);
    // The parent is not used here, as no window is shown.
    QVariantMap map = ProjectLoadingJob::jobMap(project, infos);
    ProjectLoadingJob::loadingJob(map, nullptr);
    return ProjectLoadingJob::outcome(map);
}

void EditorHooks::warn(QWidget *parent, const QString &text)
{
    if (const Warn &hook = editorHooks().warn)
        hook(parent, text);
    else
        LOG_RECORD(LogRecord::Failure) << text;
}

bool EditorHooks::confirm(QWidget *parent, const QString &question)
{
    const Confirm &hook = editorHooks().confirm;
    if (!hook)
        return false;
    QCoreApplication *application = QCoreApplication::instance();
    // A blocking queued call to the current thread would wait for itself forever, so the hook is
    // called directly there, and also when no application object exists.
    if (!application || QThread::currentThread() == application->thread())
        return hook(parent, question);
    // Stays No if the call cannot be delivered.
    bool answer = false;
    // The lambda may use the locals by reference because this thread waits here until it has run.
    QMetaObject::invokeMethod(
        application, [&] { answer = hook(parent, question); }, Qt::BlockingQueuedConnection);
    return answer;
}

void EditorHooks::setWindowSubTitle(const QString &subTitle)
{
    if (const SetWindowSubTitle &hook = editorHooks().setWindowSubTitle)
        hook(subTitle);
}

DataItemBase *EditorHooks::editedComponent()
{
    const EditedComponent &hook = editorHooks().editedComponent;
    return hook ? hook() : nullptr;
}
