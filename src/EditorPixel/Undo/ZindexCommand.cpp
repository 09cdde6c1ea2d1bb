/*
 * Writes each record's new or old stacking value, then selects the uids given at construction,
 * which are held apart from the records and may differ from them.
 */
#include "ZindexCommand.h"

#include "SceneUndoWrapper.h"

ZindexCommand::ZindexCommand(Scene *scene, const QStringList &uidsToSelect, const QList<ZIndexState> &states)
    : MultiElementUndoCommand<ZIndexState>(scene, states), mUidsToSelect(uidsToSelect)
{
    setId(5);
    setText(EditorUndoCommand::tr("CHANGE ZINDEX"));
}

ZindexCommand::~ZindexCommand() = default;

void ZindexCommand::apply(int argument)
{
    for (const ZIndexState &state : records())
        wrapper()->setElementZ(state.uid, argument == 0 ? state.newZ : state.oldZ);
    reselect(mUidsToSelect);
}
