#pragma once

#include "EditorPixel/ItemGeometryChangeObject.h"
#include "EditorPixel/PageOpeningContext.h"
#include "EditorPixel/SelectionChangeObject.h"
#include "EditorPixel/ViewEditorZoomChangeInfo.h"

#include <QObject>
#include <QPoint>

// The relay through which the editor's parts (scene, view, inspector, tool
// bars, menus, dialogs) announce changes to each other without knowing each
// other: anyone emits on it, anyone listens. Signals only; everything runs
// on the GUI thread, so each emit has reached every listener, in connection
// order, when it returns.
class GuiEditorSignalConnector : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, with the application object as parent.
    static GuiEditorSignalConnector *instance();

signals:
    void pageEditorNameChanged();
    void geometryChangeFromScene(ItemGeometryChangeObject obj);
    void geometryChangeFromInspector(ItemGeometryChangeObject obj);
    void selectionChangeFromScene(SelectionChangeObject obj);
    void selectionSceneResized();
    void selectionSceneMoved();
    void selectionSceneChange();
    void selectionSceneAboutToChange();
    void viewEditorZoomChange(ViewEditorZoomChangeInfo obj);
    // The view's scroll bar values: x horizontal, y vertical.
    void viewEditorScrollChange(QPoint scroll);
    void requestViewPage(PageOpeningContext context);
    void requestReloadCssStyles();
    void requestReloadAllComponents();
    void importantDialogAboutToRaise();
    void zoomIn();
    void zoomOut();

private:
    explicit GuiEditorSignalConnector(QObject *parent);
};
