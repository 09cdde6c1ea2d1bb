#pragma once

#include "DatasMultiPart/LangKey.h"
#include "DatasMultiPart/PageResponsiveData.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/PageItemContent.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerCurrentPage.h"
#include "Project/Page.h"
#include "Project/PageTemplate.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ProjectTestHelpers.h"
#include "TestComponent.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

// An open project (work screens 320 and 1024, the current screen 1024) with
// its home page, its two masters, and the editing view registered as the
// application's; nothing is shown until show() is called.
struct SceneFixture
{
    SceneFixture()
    {
        project = loadProject(projectFolder(dir));
        project->projectData().respScreenSettings().mix().setFormats({"xs", "lg"});
        ProjectProxyGlobal::instance()->setCurrentProject(project.get());
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
        page = project->homePage();
        view = std::make_unique<View>(nullptr);
        view->resize(1200, 800);
        view->show();
        GuiObjectHandler::instance()->setView(view.get());
        scene = view->editorScene();
    }
    ~SceneFixture()
    {
        GuiObjectHandler::instance()->setView(nullptr);
        view.reset();
        ManagerCurrentPage::instance()->setCurrentPagePointer(nullptr);
        ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    }

    PageTemplate *master() const { return page->masterTemplate(); }
    PageTemplate *masterBottom() const { return page->masterBottomTemplate(); }
    // A new template layer of the kind used by the home page.
    PageTemplate *addLayer(int kind)
    {
        PageTemplateData document;
        document.setLayerKind(kind);
        auto *layer = qobject_cast<PageTemplate *>(project->insertPageFromXml(document.toString()));
        page->setLayerOfKind(kind, layer);
        return layer;
    }
    void show(BasePage *shown) { ManagerCurrentPage::instance()->changeCurrentPage(shown); }
    void setPageHeight(BasePage *target, int height)
    {
        target->responsiveData(ScreenResponsive(QStringLiteral("1024")))->setPageHeight(height);
    }
    PageItem *itemOf(const Serializable *object) const
    {
        return dynamic_cast<PageItem *>(scene->findItemByUid(object->getUID()));
    }
    // Sends a mouse event to the view at the page point, as the user's.
    void mouse(QEvent::Type type, const QPointF &pagePoint, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at = view->mapFromScene(scene->mapFromPage(pagePoint));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // What the view shows of the page point, grabbed from its viewport, or
    // of the viewport point offset from it.
    QColor viewPixel(const QPointF &pagePoint, const QPoint &offset = QPoint()) const
    {
        const QImage shown = view->viewport()->grab().toImage();
        return shown.pixelColor(view->mapFromScene(scene->mapFromPage(pagePoint)) + offset);
    }
    // Presses at the start, moves through the page points, releases at the last.
    void drag(const QPointF &start, const QList<QPointF> &moves,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, modifiers);
        for (const QPointF &point : moves)
            mouse(QEvent::MouseMove, point, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, moves.isEmpty() ? start : moves.last(), Qt::NoButton, modifiers);
    }

    QTemporaryDir dir;
    std::unique_ptr<Project> project;
    Page *page = nullptr;
    std::unique_ptr<View> view;
    Scene *scene = nullptr;
};

// A component of the page document, centred at the page point on the 1024 screen.
inline TestComponent *addComponent(BasePage *target, const QPointF &centre,
                                   const QSize &size = QSize(100, 50), int z = 0)
{
    auto *component = new TestComponent();
    component->place(QStringLiteral("1024"), size, centre);
    component->setZ(z);
    target->pageData()->items().append(component);
    return component;
}

// A component made from the prototype's default content in the current
// language, as the palette or a form's tab makes it, placed on the page in
// the box of the 1024 screen; null when the content is not of its class.
template<class Component> Component *placeNew(BasePage *target, const Component &prototype, const QRect &box)
{
    LangKey key;
    key.setCurrentLanguage();
    std::unique_ptr<Serializable> made(
        Serializable::newInstanceFromString(QString::fromUtf8(prototype.defaultContent(key))));
    auto *component = dynamic_cast<Component *>(made.get());
    if (!component)
        return nullptr;
    made.release();
    DataResponsiveComp *record =
        component->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024"))));
    record->geometry().setSize(box.size());
    record->geometry().setPos(QRectF(box).center());
    target->pageData()->items().append(component);
    return component;
}
