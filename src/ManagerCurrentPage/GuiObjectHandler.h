#pragma once

#include <QObject>
#include <QPointer>

class InspectorEditor;
class MainWindow;
class View;

// Registry of the editor's main widgets: the editing view, the inspector and
// the main window, each registered by whoever builds it and null until then
// (the inspector and the main window also once they are destroyed). Owns none
// of them.
class GuiObjectHandler : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, with the application object as parent.
    static GuiObjectHandler *instance();

    View *view() const { return mView; }
    // The view is registered by the central editor area that creates it and
    // lives as long as the main window.
    void setView(View *view) { mView = view; }
    InspectorEditor *inspector() const;
    void setInspector(InspectorEditor *inspector);
    MainWindow *mainWindow() const;
    void setMainWindow(MainWindow *window);

private:
    explicit GuiObjectHandler(QObject *parent);

    View *mView = nullptr;
    QPointer<InspectorEditor> mInspector;
    QPointer<MainWindow> mMainWindow;
};
