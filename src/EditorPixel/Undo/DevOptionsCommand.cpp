/*
 * Writes the after or before options of each record through the wrapper, then reselects the
 * components where that is wanted.
 */
#include "DevOptionsCommand.h"

#include "SceneUndoWrapper.h"

DevOptionsCommand::DevOptionsCommand(Scene *scene, const QList<DevOptionsChange> &states,
                                     bool reselectOnFirstRedo)
    : MultiElementUndoCommand<DevOptionsChange>(scene, states), mReselectOnFirstRedo(reselectOnFirstRedo)
{
    setId(13);
    setText(EditorUndoCommand::tr("CHANGE DEV OPTIONS"));
}

DevOptionsCommand::~DevOptionsCommand() = default;

void DevOptionsCommand::apply(int argument)
{
    for (const DevOptionsChange &state : records())
        wrapper()->setElementDevOptions(state.uid, argument == 0 ? state.after : state.before);
    // Only the first redo can skip the reselection; undo and later redos always reselect, since
    // the selection may have changed meanwhile.
    if (!isFirstRedo() || mReselectOnFirstRedo)
        reselect(uids());
}
