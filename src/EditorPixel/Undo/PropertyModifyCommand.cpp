#include "PropertyModifyCommand.h"

#include "SceneUndoWrapper.h"

PropertyModifyCommand::PropertyModifyCommand(Scene *scene, const ElementXmlChange &change,
                                             const ComponentRefreshContext &context)
    : EditorUndoCommand(scene, 0, 1), mChange(change), mContext(context)
{
    setId(9);
    setText(EditorUndoCommand::tr("MODIFY_PROPERTIES"));
}

PropertyModifyCommand::~PropertyModifyCommand() = default;

bool PropertyModifyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const PropertyModifyCommand *>(other);
    if (!newer || newer->mChange.uid != mChange.uid)
        return false;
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
