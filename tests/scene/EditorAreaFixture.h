#pragma once

#include "GeneralGui/ButtonTvo.h"
#include "GeneralGui/CentralEditorWidget.h"
#include "GeneralGui/MiniEditorToolbar.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "SceneFixture.h"
#include "TestDeadlines.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// An open project with the work screens of the formats ("xs" 320, "md" 960,
// "lg" 1024; the current screen is 1024) shown in the central editor area
// as the main window builds it: mini tool bar, page width indicator and the
// editing view, registered as the application's.
struct EditorAreaFixture
{
    explicit EditorAreaFixture(const QStringList &formats = {QStringLiteral("xs"), QStringLiteral("lg")},
                               const QSize &size = QSize(1200, 800))
    {
        project = loadProject(projectFolder(dir));
        project->projectData().respScreenSettings().mix().setFormats(formats);
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
        page = project->homePage();
        area = std::make_unique<CentralEditorWidget>(nullptr);
        area->resize(size);
        area->show();
        if (!QTest::qWaitForWindowExposed(area.get(), TEST_WAIT_MS))
            qWarning("the editor area is not shown");
        view = area->view();
        scene = view->editorScene();
        toolbar = area->findChild<MiniEditorToolbar *>();
    }
    ~EditorAreaFixture()
    {
        area.reset();
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
        ManagerFilterVisibility::instance()->clear();
    }

    void show(BasePage *shown) { ManagerCurrentPage::instance()->changeCurrentPage(shown); }
    PageItem *itemOf(const Serializable *object) const
    {
        return dynamic_cast<PageItem *>(scene->findItemByUid(object->getUID()));
    }
    // The view point showing the page point.
    QPoint viewPoint(const QPointF &pagePoint) const
    {
        return view->mapFromScene(scene->mapFromPage(pagePoint));
    }
    // A mouse event of the button on the view's viewport at the view point.
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // The mini tool bar's button with the tooltip, or the text when it has none.
    ButtonTvo *button(const QString &toolTipOrText) const
    {
        for (ButtonTvo *candidate : toolbar->findChildren<ButtonTvo *>()) {
            if (candidate->toolTip() == toolTipOrText ||
                (candidate->toolTip().isEmpty() && candidate->text() == toolTipOrText))
                return candidate;
        }
        return nullptr;
    }

    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    Page *page = nullptr;
    std::unique_ptr<CentralEditorWidget> area;
    View *view = nullptr;
    Scene *scene = nullptr;
    MiniEditorToolbar *toolbar = nullptr;
};
