#pragma once

#include <QWidget>

class EditorMainWindow;

// The central editor area, where the page being edited is shown; it takes
// the width the page panel leaves.
class CentralEditorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CentralEditorWidget(EditorMainWindow *parent);
};
