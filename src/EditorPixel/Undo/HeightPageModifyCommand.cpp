#include "HeightPageModifyCommand.h"

#include "SceneUndoWrapper.h"

HeightPageModifyCommand::HeightPageModifyCommand(Scene *scene, int oldHeight, int newHeight)
    : EditorUndoCommand(scene, 0, 1), mOldHeight(oldHeight), mNewHeight(newHeight)
{
    setId(6);
    setText(tr("Height Page Modify"));
}

HeightPageModifyCommand::~HeightPageModifyCommand() = default;

bool HeightPageModifyCommand::mergeWith(const QUndoCommand *other)
{
    const auto *newer = dynamic_cast<const HeightPageModifyCommand *>(other);
    if (!newer)
        return false;
    mNewHeight = newer->mNewHeight;
    return true;
}

void HeightPageModifyCommand::apply(int argument)
{
    wrapper()->setPageHeight(argument == 0 ? mNewHeight : mOldHeight);
}
