#pragma once

#include <QObject>
#include <QPointer>

class InspectorEditor;
class MainWindow;
class PageView;
class Scene;
class View;

// Registry of the editor's main widgets: the editing view, the inspector, the
// page view and the main window, each registered by whoever builds it and
// null until then and once it is destroyed. Owns none of them.
class GuiObjectHandler : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, with the application object as parent.
    static GuiObjectHandler *instance();

    View *view() const;
    // Registered by the central editor area that creates it.
    void setView(View *view);
    // The View's scene; null without a View.
    Scene *editorScene() const;
    InspectorEditor *inspector() const;
    void setInspector(InspectorEditor *inspector);
    MainWindow *mainWindow() const;
    void setMainWindow(MainWindow *window);
    // Registered by the page view itself.
    PageView *pageView() const;
    void setPageView(PageView *pageView);

private:
    explicit GuiObjectHandler(QObject *parent);

    QPointer<View> mView;
    QPointer<InspectorEditor> mInspector;
    QPointer<MainWindow> mMainWindow;
    QPointer<PageView> mPageView;
};
