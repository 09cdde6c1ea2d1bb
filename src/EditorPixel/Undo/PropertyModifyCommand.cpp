/*
 * Swaps a component's stored XML between its before and after versions, and brings the component
 * back into the selection on every run but the first redo.
 */
#include "PropertyModifyCommand.h"

#include "SceneUndoWrapper.h"

PropertyModifyCommand::PropertyModifyCommand(Scene *scene, const ElementXmlChange &change,
                                             const ComponentRefreshContext &context, Step step)
    : EditorUndoCommand(scene, 0, 1), mChange(change), mContext(context), mStep(step)
{
    setId(9);
    setText(EditorUndoCommand::tr("MODIFY_PROPERTIES"));
}

PropertyModifyCommand::~PropertyModifyCommand() = default;

bool PropertyModifyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const PropertyModifyCommand *>(other);
    if (!newer || newer->mStep == Step::New || newer->mChange.uid != mChange.uid)
        return false;
    // The before XML stays: a change from A to B followed by one from B to C becomes A to C, so
    // one undo returns to A.
    mChange.xmlAfter = newer->mChange.xmlAfter;
    return true;
}

void PropertyModifyCommand::apply(int argument)
{
    wrapper()->restoreElementData(mChange.uid, argument == 0 ? mChange.xmlAfter : mChange.xmlBefore,
                                  mContext);
    if (!isFirstRedo()) {
        reselect({mChange.uid});
        // The restored wrap settings or geometry may move the texts' lines.
        refreshTextWrapping();
    }
}
