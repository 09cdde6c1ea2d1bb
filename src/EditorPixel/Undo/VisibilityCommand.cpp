/*
 * Writes each record's new visibility when the argument is 0 and its old one otherwise, on the
 * screen held by that record.
 */
#include "VisibilityCommand.h"

#include "SceneUndoWrapper.h"

VisibilityCommand::VisibilityCommand(Scene *scene, const QList<VisibilityState> &states)
    : MultiElementUndoCommand<VisibilityState>(scene, states)
{
    setId(10);
    setText(EditorUndoCommand::tr("VISIBILITY"));
}

VisibilityCommand::~VisibilityCommand() = default;

void VisibilityCommand::apply(int argument)
{
    for (const VisibilityState &state : records())
        wrapper()->setElementScreenVisibility(state.uid, state.screen,
                                              argument == 0 ? state.newVisible : state.oldVisible);
    // The first redo has written the values too, but leaves the selection alone.
    if (isFirstRedo())
        return;
    updateScene();
    reselect(uids());
}
