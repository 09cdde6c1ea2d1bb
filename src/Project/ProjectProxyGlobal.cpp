/*
 * Holds the one open project and takes it through opening, loading, saving and closing. Opening
 * checks the new folder before the old project is closed, then makes the new project current and
 * loads it; both ways of closing end in endProject(). Listeners connect to the proxy, which relays
 * the signals of the current project.
 */
#include "ProjectProxyGlobal.h"

#include "Project/Project.h"
#include "Registry/EditorHooks.h"
#include "UserApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>

ProjectProxyGlobal::ProjectProxyGlobal(QObject *parent) : QObject(parent) {}

ProjectProxyGlobal *ProjectProxyGlobal::instance()
{
    // The application object owns the proxy and may delete it; the guarded pointer then turns null
    // instead of dangling, and the next call creates a new proxy.
    static QPointer<ProjectProxyGlobal> proxy;
    if (!proxy)
        proxy = new ProjectProxyGlobal(QCoreApplication::instance());
    return proxy;
}

void ProjectProxyGlobal::followOpenProject(QObject *receiver, const std::function<void(bool)> &setter)
{
    // The first call gives the present state, since no signal reports a project opened earlier.
    // The later ones pass fixed values: closed() is emitted while currentProject() still returns
    // the project, so asking it there would give true.
    setter(currentProject() != nullptr);
    connect(instance(), &ProjectProxyGlobal::loaded, receiver, [setter] { setter(true); });
    connect(instance(), &ProjectProxyGlobal::closed, receiver, [setter] { setter(false); });
}

Project *ProjectProxyGlobal::currentProject()
{
    return instance()->mProject;
}

bool ProjectProxyGlobal::openProject(QWidget *parent, const InfoProcessingProjectInit &infos,
                                     const QString &folderPath, QString *error)
{
    // The open project holds the lock of its own folder: reopening it means
    // closing it first.
    if (mProject && QDir(mProject->folderPath()).absolutePath() == QDir(folderPath).absolutePath() &&
        !closeProjectOrOfferDiscard(parent, error))
        return false;

    auto *project = new Project(QCoreApplication::instance(), folderPath);
    // The order matters: the open project is closed only once the new folder is locked and its
    // document checked. If the user keeps the old project open, the new one is dropped and the old
    // one remains current.
    if (!project->lockFolder(error) || !project->checkProjectDocument(error) ||
        !closeProjectOrOfferDiscard(parent, error)) {
        delete project;
        return false;
    }
    // Has to precede the signals and the load below, since the proxy relays aboutToBeLoaded() and
    // loaded() only from a project it is connected to.
    setCurrentProject(project);
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->openProject(folderPath);
    EditorHooks::setWindowSubTitle(project->folderName());
    emit project->aboutToBeLoaded();

    const ProjectLoadingJob::Outcome outcome = EditorHooks::loadProject(parent, project, infos);
    if (!outcome.success) {
        // The previous project is already closed here, so a failed load leaves no project open.
        // The holder is cleared before the deletion.
        forgetProject();
        delete project;
        if (error)
            *error = outcome.errorMessage;
        return false;
    }
    if (!outcome.warningMessage.isEmpty())
        EditorHooks::warn(parent, outcome.warningMessage);
    emit project->loaded();
    return true;
}

bool ProjectProxyGlobal::closeProject(QString *error)
{
    Project *project = mProject;
    if (!project)
        return true;
    // Written before anyone hears of the closing, so that a failure leaves
    // everything as it was.
    emit aboutToClose();
    // An unmodified project skips this save. A failed one returns before closed() is emitted, so
    // listeners still treat the project as open.
    if (project->isModified() && !project->save(error))
        return false;
    return endProject(true, error);
}

bool ProjectProxyGlobal::closeProjectOrOfferDiscard(QWidget *parent, QString *error)
{
    QString reason;
    // The reason is kept locally for the question; the caller's error is filled with it only when
    // the user declines and the project stays open.
    if (closeProject(&reason))
        return true;
    const QString question = tr("The project could not be saved:\n%1\n\nClose it without saving? Its files "
                                "stay as they were last saved; the changes made since then are lost.")
                                 .arg(reason);
    if (!EditorHooks::confirm(parent, question)) {
        if (error)
            *error = reason;
        return false;
    }
    return endProject(false, error);
}

bool ProjectProxyGlobal::endProject(bool save, QString *error)
{
    Project *project = mProject;
    // Heard while the project is still open: whatever shows or holds a part
    // of it lets it go now, before its pages are deleted.
    emit closed();
    if (!save)
        project->closeWithoutSaving();
    else if (!project->close(error))
        return false;
    forgetProject();
    // Deletion waits for the event loop, so code still running on the project further up the call
    // stack can finish.
    project->deleteLater();
    return true;
}

void ProjectProxyGlobal::forgetProject()
{
    mProject = nullptr;
    EditorHooks::setWindowSubTitle(QString());
}

void ProjectProxyGlobal::setCurrentProject(Project *project)
{
    // Null is accepted and just empties the holder. Unique connections keep a project that is set
    // twice from having its signals relayed twice.
    mProject = project;
    if (!project)
        return;
    connect(project, &Project::aboutToBeLoaded, this, &ProjectProxyGlobal::aboutToBeLoaded,
            Qt::UniqueConnection);
    connect(project, &Project::loaded, this, &ProjectProxyGlobal::loaded, Qt::UniqueConnection);
    connect(project, &Project::pageCreated, this, &ProjectProxyGlobal::pageCreated, Qt::UniqueConnection);
    connect(project, &Project::pageRemoved, this, &ProjectProxyGlobal::pageRemoved, Qt::UniqueConnection);
    connect(project, &Project::screenSettingsChanged, this, &ProjectProxyGlobal::screenSettingsChanged,
            Qt::UniqueConnection);
    connect(project, &Project::langSettingsChanged, this, &ProjectProxyGlobal::langSettingsChanged,
            Qt::UniqueConnection);
}
