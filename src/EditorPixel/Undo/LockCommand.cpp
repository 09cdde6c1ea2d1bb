/*
 * Gives each recorded component its own lock value, so undoing a change to a mixed selection can
 * lock some components and unlock others.
 */
#include "LockCommand.h"

#include "SceneUndoWrapper.h"

LockCommand::LockCommand(Scene *scene, const QList<LockState> &states)
    : MultiElementUndoCommand<LockState>(scene, states)
{
    setId(7);
    setText(EditorUndoCommand::tr("LOCK"));
}

LockCommand::~LockCommand() = default;

void LockCommand::apply(int argument)
{
    for (const LockState &state : records())
        wrapper()->setElementLocked(state.uid, argument == 0 ? state.newLocked : state.oldLocked);
    reselect(uids());
}
