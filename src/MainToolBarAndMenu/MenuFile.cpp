#include "MenuFile.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "GeneralGui/MainWindow.h"
#include "ImportExport/ProjectImportExport.h"
#include "LocalisationTools.h"
#include "MainWindowMenuUtils.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "Project/Project.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectProxyGlobal.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "WebSynchronization/FullTextSearch/ProjectSearchFullTextGenerationObject.h"
#include "WelcomeDialog/ProjectManagerDialog.h"

#include <QMenuBar>

MenuFile::MenuFile(QMenuBar *parent, MainWindow *window) : QMenu(parent), mWindow(window)
{
    setTitle(MainWindowMenuUtils::menuTitle(MainWindowMenuUtils::MENU_LABEL_FILE));
    QAction *open = addAction(tr("Open project"), this, &MenuFile::openProjects);
    open->setShortcuts(QKeySequence::Open);
    mSaveAction = addAction(LocalisationTools::trQtMessages(15), ManagerCurrentPage::instance(),
                            &ManagerCurrentPage::saveCurrentPage);
    mSaveAction->setShortcuts(QKeySequence::Save);
    addSeparator();
    QAction *rebuild =
        addAction(tr("Force rebuild entire website"), this, &MenuFile::forceRegenerationWebsite);
    QAction *reindex = addAction(tr("Force rebuild Text indexation entire website"), this,
                                 &MenuFile::forceIndexationAllText);
    addSeparator();
    QAction *archive =
        addAction(tr("Export project archive (zip)"), this, &MenuFile::exportProjectZipArchive);
    // Save answers whether or not the page is marked modified: a number
    // typed into a field without Enter is the page's only change until the
    // save takes it.
    for (QAction *entry : {mSaveAction, rebuild, reindex, archive})
        ProjectProxyGlobal::enableWhileProjectOpen(entry);
    QAction *quit = MainWindowMenuUtils::insertQuitAction(window, this);
    // The keys that save and that close answer in every window of the
    // program no modal dialog blocks: while a field's popup is open (the
    // four values of a border or a corner), the keys go to the popup, which
    // is a window of its own.
    for (QAction *entry : {mSaveAction, quit})
        entry->setShortcutContext(Qt::ApplicationShortcut);
}

void MenuFile::openProjects()
{
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    ManagerCurrentPage::instance()->saveCurrentPage();
    ProjectManagerDialog dialog(mWindow);
    dialog.exec();
}

// Both rebuilds only prepare the next generations: the user is told so.
void MenuFile::forceRegenerationWebsite()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    ProjectCommands::forceRebuildWebsite(project);
    MessageBoxKalve::information(mWindow, QString(), rebuildMessage(project));
}

QString MenuFile::rebuildMessage(Project *project) const
{
    if (project->foldersKeptByClearing().isEmpty())
        return tr("The whole site will be written again at its next preview and at its next publication.");
    if (!project->resourcesHandler()->unreadIndexReason().isEmpty())
        return tr("The pages of the site will be written again at its next preview and at its next "
                  "publication. Its pictures and files stay as they are: the index of the project's pictures "
                  "and files could not be read when the project was opened.");
    return tr("The pages of the site will be written again at its next preview and at its next publication. "
              "Its pictures and files stay as they are: pages use pictures or files that the index of the "
              "project's pictures and files does not list.");
}

void MenuFile::forceIndexationAllText()
{
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    QString error;
    if (!ProjectCommands::forceTextIndexationRebuild(project, &error)) {
        MessageBoxKalve::warning(mWindow, QString(),
                                 tr("The search index will be rebuilt at the next preview and at the next "
                                    "publication, but a page could not be saved:\n%1")
                                     .arg(error));
        return;
    }
    const int pages = ProjectSearchFullTextGenerationObject::searchablePages(project).size();
    MessageBoxKalve::information(mWindow, QString(),
                                 tr("The search index will be rebuilt from the texts of %n page(s) at the "
                                    "next preview and at the next publication.",
                                    nullptr, pages));
}

void MenuFile::exportProjectZipArchive()
{
    ManagerCurrentPage::instance()->saveCurrentPage();
    Project *project = ProjectProxyGlobal::currentProject();
    if (!project)
        return;
    QString error;
    // The archive takes the files: project-wide changes not written yet
    // would be missing from it.
    if (project->isModified() && !project->save(&error)) {
        MessageBoxKalve::warning(mWindow, QString(), error);
        return;
    }
    QString archiveFileName;
    if (ProjectImportExport::exportProjectArchive(mWindow, project->folderPath(), project->folderName(),
                                                  &archiveFileName, &error))
        MessageBoxKalve::information(mWindow, QString(),
                                     ProjectImportExport::archiveSavedText(archiveFileName));
    else if (!error.isEmpty())
        MessageBoxKalve::warning(mWindow, QString(), error);
}
