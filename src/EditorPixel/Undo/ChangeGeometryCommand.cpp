#include "ChangeGeometryCommand.h"

#include "SceneUndoWrapper.h"

ChangeGeometryCommand::ChangeGeometryCommand(int kind, Scene *scene, const QString &uid,
                                             const GeometryState &oldState, const GeometryState &newState)
    : EditorUndoCommand(scene, 0, 1), mUid(uid), mOld(oldState), mNew(newState)
{
    const bool rotation = kind == KIND_ROTATE;
    setId(rotation ? 4 : 3);
    setText(rotation ? EditorUndoCommand::tr("ROTATE") : EditorUndoCommand::tr("RESIZE"));
}

ChangeGeometryCommand::~ChangeGeometryCommand() = default;

bool ChangeGeometryCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const ChangeGeometryCommand *>(other);
    // A change recorded on another screen stays its own step, or undo would
    // restore one screen while redo writes into another.
    if (!newer || newer->mUid != mUid || newer->mOld.screen != mOld.screen ||
        newer->mNew.screen != mNew.screen)
        return false;
    mNew = newer->mNew;
    return true;
}

void ChangeGeometryCommand::apply(int argument)
{
    // The command's id is the wrapper's mode: 4 for a rotation.
    wrapper()->applyGeometry(mUid, argument == 0 ? mNew : mOld, id());
    if (isFirstRedo())
        return;
    reselect({mUid});
    refreshTextWrapping();
}
