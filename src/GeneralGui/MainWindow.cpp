#include "MainWindow.h"

#include "GeneralGui/EditorMainWindow.h"
#include "LogRecord.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "MainWindowTitleManager.h"
#include "UserApplicationSettings.h"

#include <QCloseEvent>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent, Qt::WindowFlags())
{
    MainWindowTitleManager::instance()->setMainWindow(this);
    auto *toolbar = new QuorMainToolbar(this);
    setCentralWidget(new EditorMainWindow(this));
    setMenuBar(new QuorMainMenuBar(this));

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
    if (UserApplicationSettings *settings = UserApplicationSettings::settings())
        settings->saveSettings();
    event->accept();
    QWidget::closeEvent(event);
}

void MainWindow::focusOutEvent(QFocusEvent *event)
{
    QMainWindow::focusOutEvent(event);
    LOG_RECORD(LogRecord::Trace) << "MainWindow::focusOutEvent";
}
