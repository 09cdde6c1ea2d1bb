/*
 * Moves each recorded component through the wrapper to its new or old position, on the screen
 * stored in its record.
 */
#include "MoveCommand.h"

#include "Project/Screens/ScreenRespManager.h"
#include "SceneUndoWrapper.h"

MoveCommand::MoveCommand(Scene *scene, const QList<MoveState> &states)
    : MultiElementUndoCommand<MoveState>(scene, states)
{
    setId(2);
    setText(EditorUndoCommand::tr("MOVE"));
}

// Stamps the move with the current screen, so a later undo still names that screen after a switch.
MoveCommand::MoveCommand(Scene *scene, const QString &uid, const QPointF &oldPosition,
                         const QPointF &newPosition)
    : MoveCommand(scene, {MoveState(ScreenRespManager::instance()->current(), uid, oldPosition, newPosition)})
{}

MoveCommand::~MoveCommand() = default;

void MoveCommand::apply(int argument)
{
    for (const MoveState &state : records())
        wrapper()->moveElement(state.uid, state.screen,
                               argument == 0 ? state.newPosition : state.oldPosition);
    // The first redo only hands over the positions; repainting, reselecting and text wrapping are
    // left to undo and later redos.
    if (isFirstRedo())
        return;
    updateScene();
    reselect(uids());
    refreshTextWrapping();
}
