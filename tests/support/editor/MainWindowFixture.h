#pragma once

#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/Scene.h"
#include "GeneralGui/MainWindow.h"
#include "Inspector/InspectorEditor.h"
#include "MainToolBarAndMenu/QuorMainMenuBar.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/ProjectProxyGlobal.h"
#include "ProjectTestHelpers.h"
#include "TestComponent.h"
#include "TestSettings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A component of the page, 100 by 50 pixels on the 1024 screen.
template<class Component> Component *addTo(BasePage *page, const QPointF &centre, Component *component)
{
    auto *record = dynamic_cast<DataResponsiveComp *>(
        component->responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("1024")))));
    record->geometry().setSize(QSize(100, 50));
    record->geometry().setPos(centre);
    page->pageData()->items().append(component);
    return component;
}

// The main window over an open project whose home page holds two
// components; the window is shown and active, its scene shows the page and
// its inspector dock follows the scene's selection. Before the window opens
// the project, prepare may change it.
struct MainWindowFixture
{
    explicit MainWindowFixture(const std::function<void(MainWindowFixture &)> &prepare = nullptr)
        : settings(configDir.path())
    {
        project = loadProject(projectFolder(projectDir));
        first = addTo(project->homePage(), QPointF(200, 150), new TestComponent);
        second = addTo(project->homePage(), QPointF(500, 150), new TestComponent);
        if (prepare)
            prepare(*this);
        firstUid = first->getUID();
        secondUid = second->getUID();
        window = std::make_unique<MainWindow>();
        window->show();
        QApplication::setActiveWindow(window.get());
        scene = GuiObjectHandler::instance()->editorScene();
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        emit project->loaded();
        bar = qobject_cast<QuorMainMenuBar *>(window->menuBar());
    }
    ~MainWindowFixture()
    {
        window.reset();
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }
    QPointF pagePosOf(const QString &uid) const { return scene->mapToPage(scene->findItemByUid(uid)->pos()); }
    InspectorEditor *inspector() const { return GuiObjectHandler::instance()->inspector(); }

    QTemporaryDir configDir;
    TestSettings settings;
    QTemporaryDir projectDir;
    std::unique_ptr<Project> project;
    std::unique_ptr<MainWindow> window;
    Scene *scene = nullptr;
    QuorMainMenuBar *bar = nullptr;
    TestComponent *first = nullptr;
    TestComponent *second = nullptr;
    // A deleted component's object is gone; an undone deletion makes a new one.
    QString firstUid;
    QString secondUid;
};
