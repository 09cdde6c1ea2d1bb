#pragma once

#include <QWidget>

class EditorMainWindow;
class View;

// The central editor area: from top to bottom the mini tool bar, the page
// width indicator and the editing View (its child, registered with
// GuiObjectHandler), where the page being edited is shown; it takes the
// width the page panel leaves. Until the page panel picks pages, a loaded
// project opens on its homepage here.
class CentralEditorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CentralEditorWidget(EditorMainWindow *parent);

    View *view() const { return mView; }

private slots:
    void onProjectLoaded();

private:
    View *mView;
};
