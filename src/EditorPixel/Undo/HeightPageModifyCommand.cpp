/*
 * Hands the wrapper a height together with the screen it was recorded on, the new height for
 * argument 0 and the old one otherwise.
 */
#include "HeightPageModifyCommand.h"

#include "Project/Screens/ScreenRespManager.h"
#include "SceneUndoWrapper.h"

HeightPageModifyCommand::HeightPageModifyCommand(Scene *scene, int oldHeight, int newHeight)
    : EditorUndoCommand(scene, 0, 1)
    , mScreen(ScreenRespManager::instance()->current())
    , mOldHeight(oldHeight)
    , mNewHeight(newHeight)
{
    setId(6);
    setText(EditorUndoCommand::tr("Height Page Modify"));
}

HeightPageModifyCommand::~HeightPageModifyCommand() = default;

bool HeightPageModifyCommand::mergeWith(const QUndoCommand *other)
{
    // Changes on two screens stay two steps: one step would undo one
    // screen's height only.
    const auto *newer = dynamic_cast<const HeightPageModifyCommand *>(other);
    if (!newer || newer->mScreen != mScreen)
        return false;
    // mOldHeight is kept: 700 to 800 merged with 800 to 950 becomes 700 to 950, so one undo
    // returns to 700.
    mNewHeight = newer->mNewHeight;
    return true;
}

void HeightPageModifyCommand::apply(int argument)
{
    wrapper()->setPageHeight(mScreen, argument == 0 ? mNewHeight : mOldHeight);
}
