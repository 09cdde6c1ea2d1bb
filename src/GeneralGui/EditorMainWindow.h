#pragma once

#include <QMainWindow>

class CentralEditorWidget;
class MainWindow;

// The editor's arrangement inside the main window, used as a plain child
// widget: the inspector in the right dock (DockInspector) and, side by side,
// the page panel (PageView) and the central editor area
// (CentralEditorWidget), which takes the remaining width. Owns them as Qt
// children.
class EditorMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit EditorMainWindow(MainWindow *parent);

    CentralEditorWidget *centralEditorWidget() const { return mCentralEditorWidget; }

private:
    CentralEditorWidget *mCentralEditorWidget = nullptr;
};
