#include "MainWindow.h"

#include "EditorPixel/Scene.h"
#include "GeneralGui/EditorMainWindow.h"
#include "LogRecord.h"
#include "MainToolBarAndMenu/MenuEdition.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainWindowTitleManager.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/BasePage.h"
#include "Project/ProjectProxyGlobal.h"
#include "UserApplicationSettings.h"
#include "WelcomeDialog/ProjectManagerDialog.h"

#include <QAction>
#include <QCloseEvent>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent, Qt::WindowFlags())
{
    GuiObjectHandler::instance()->setMainWindow(this);
    MainWindowTitleManager::instance()->setMainWindow(this);
    auto *toolbar = new QuorMainToolbar(this);
    setCentralWidget(new EditorMainWindow(this));
    createMenuBar();
    ProjectManagerDialog::openProjectmanagerIfNeeded(this);

    UserApplicationSettings *settings = UserApplicationSettings::settings();
    // The maximised state alone, not a show: the start-up shows the window,
    // unless the application must quit at once.
    if (!settings || !settings->restoreWindow(this))
        setWindowState(windowState() | Qt::WindowMaximized);
    addToolBar(Qt::TopToolBarArea, toolbar);
    toolbar->show();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    ManagerCurrentPage *pages = ManagerCurrentPage::instance();
    const QPointer<BasePage> page = pages->currentPage();
    pages->saveCurrentPage();
    pages->setCurrentPagePointer(nullptr);
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->saveSettings();
    if (!ProjectProxyGlobal::instance()->closeProjectOrOfferDiscard(this)) {
        // The project stays open with its changes: the window too, and the
        // page being edited stays current.
        pages->setCurrentPagePointer(page);
        event->ignore();
        return;
    }
    event->accept();
    QWidget::closeEvent(event);
}

void MainWindow::createMenuBar()
{
    Scene *scene = GuiObjectHandler::instance()->editorScene();
    auto *menuBar = new QuorMainMenuBar(this, scene ? scene->undoStack() : nullptr,
                                        scene ? scene->actionsHandler() : nullptr);
    setMenuBar(menuBar);
    MenuEdition *edition = menuBar->menuEdition();
    if (!edition)
        return;
    // The Edit menu's own pair, also put on the window so that the keys
    // answer while the menu bar is hidden or the focus is in a dock.
    mUndoAction = edition->undoAction();
    mRedoAction = edition->redoAction();
    addAction(mUndoAction);
    addAction(mRedoAction);
}

void MainWindow::focusOutEvent(QFocusEvent *event)
{
    QMainWindow::focusOutEvent(event);
    LOG_RECORD(LogRecord::Trace) << "MainWindow::focusOutEvent";
}
