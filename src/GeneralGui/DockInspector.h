#pragma once

#include <QDockWidget>

class EditorMainWindow;

// The right dock of the editor window holding the property inspector
// (InspectorEditor). It shows no title bar and cannot be moved, floated or
// closed.
class DockInspector : public QDockWidget
{
    Q_OBJECT
public:
    explicit DockInspector(EditorMainWindow *parent);
};
