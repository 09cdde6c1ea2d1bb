#pragma once

#include <QMenu>

class SceneEditorActionsHandler;

// The Edit menu: the edit actions of the scene's actions handler, each
// enabled when its filter finds something to act on, and the alignment
// sub-menu. The scene shows it as its context menu.
class MenuEdition : public QMenu
{
    Q_OBJECT
public:
    MenuEdition(QWidget *parent, int kind, SceneEditorActionsHandler *handler, bool contextMenu);

private:
    using Slot = void (SceneEditorActionsHandler::*)();
    void addEditAction(const QString &text, Slot slot, bool enabled);

    SceneEditorActionsHandler *mHandler;
};
