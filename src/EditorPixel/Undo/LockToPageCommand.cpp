/*
 * Sets the bottom lock kind of each recorded component through the wrapper, the new kind for
 * argument 0 and the old one otherwise.
 */
#include "LockToPageCommand.h"

#include "SceneUndoWrapper.h"

LockToPageCommand::LockToPageCommand(Scene *scene, const QList<LockToBottomState> &states,
                                     bool reselectOnFirstRedo)
    : MultiElementUndoCommand<LockToBottomState>(scene, states), mReselectOnFirstRedo(reselectOnFirstRedo)
{
    setId(13);
    setText(EditorUndoCommand::tr("LOCK TO PAGE BOTTOM"));
}

LockToPageCommand::~LockToPageCommand() = default;

void LockToPageCommand::apply(int argument)
{
    for (const LockToBottomState &state : records())
        wrapper()->setElementLockToBottomType(state.uid, argument == 0 ? state.newKind : state.oldKind);
    // The flag matters for the first redo only: undo and later redos always reselect.
    if (!isFirstRedo() || mReselectOnFirstRedo)
        reselect(uids());
}
