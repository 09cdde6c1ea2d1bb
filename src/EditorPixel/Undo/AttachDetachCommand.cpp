/*
 * Sets the group of each recorded component through the wrapper, the new group for argument 0 and
 * the old one otherwise, then reselects the components.
 */
#include "AttachDetachCommand.h"

#include "SceneUndoWrapper.h"

AttachDetachCommand::AttachDetachCommand(Scene *scene, const QList<AttachState> &states)
    : MultiElementUndoCommand<AttachState>(scene, states)
{
    setId(12);
    setText(EditorUndoCommand::tr("ATTACH_DETACH"));
}

AttachDetachCommand::~AttachDetachCommand() = default;

void AttachDetachCommand::apply(int argument)
{
    for (const AttachState &state : records())
        wrapper()->setElementGroup(state.uid, argument == 0 ? state.newGroup : state.oldGroup);
    reselect(uids());
}
