#pragma once

#include <QWidget>

class EditorMainWindow;
class View;

// The central editor area: from top to bottom the mini tool bar, the page
// width indicator and the editing View (its child, registered with
// GuiObjectHandler), where the page being edited is shown; it takes the
// width the page panel leaves; the page panel picks the page shown.
class CentralEditorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CentralEditorWidget(EditorMainWindow *parent);

    View *view() const { return mView; }

private:
    View *mView;
};
