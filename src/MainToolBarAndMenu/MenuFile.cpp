#include "MenuFile.h"

#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/MainWindow.h"
#include "LocalisationTools.h"
#include "MainWindowMenuUtils.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "MessageBoxKalve.h"
#include "Project/ProjectCommands.h"
#include "Project/ProjectProxyGlobal.h"
#include "WelcomeDialog/ProjectManagerDialog.h"

#include <QMenuBar>

MenuFile::MenuFile(QMenuBar *parent, MainWindow *window, Scene *scene) : QMenu(parent), mWindow(window)
{
    setTitle(MainWindowMenuUtils::menuTitle(MainWindowMenuUtils::MENU_LABEL_FILE));
    QAction *open = addAction(tr("Open project"), this, &MenuFile::openProjects);
    open->setShortcuts(QKeySequence::Open);
    mSaveAction = addAction(LocalisationTools::trQtMessages(15), ManagerCurrentPage::instance(),
                            &ManagerCurrentPage::saveCurrentPage);
    mSaveAction->setShortcuts(QKeySequence::Save);
    mSaveAction->setEnabled(false);
    if (scene)
        connect(scene, &Scene::flagModifiedChanged, mSaveAction, &QAction::setEnabled);
    addSeparator();
    addAction(tr("Force rebuild entire website"), this, &MenuFile::forceRegenerationWebsite);
    addAction(tr("Force rebuild Text indexation entire website"), this, &MenuFile::forceIndexationAllText);
    addSeparator();
    addAction(tr("Export project archive (zip)"), this, &MenuFile::exportProjectZipArchive);
    MainWindowMenuUtils::insertQuitAction(window, this);
}

void MenuFile::openProjects()
{
    emit GuiEditorSignalConnector::instance()->importantDialogAboutToRaise();
    ManagerCurrentPage::instance()->saveCurrentPage();
    ProjectManagerDialog dialog(mWindow);
    dialog.exec();
}

void MenuFile::forceRegenerationWebsite()
{
    if (Project *project = ProjectProxyGlobal::currentProject())
        ProjectCommands::forceRebuildWebsite(project);
}

void MenuFile::forceIndexationAllText()
{
    if (Project *project = ProjectProxyGlobal::currentProject())
        ProjectCommands::forceTextIndexationRebuild(project);
}

void MenuFile::exportProjectZipArchive()
{
    // The archive export is not part of this version.
    MessageBoxKalve::showNotAvailableYet(mWindow, tr("Export project archive (zip)"));
}
