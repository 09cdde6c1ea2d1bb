/*
 * Switches one component between two states, each a geometry with a banner mode. apply writes the
 * state through the wrapper, then updates the component's PageItem if the scene has one, and
 * reselects except on the first redo.
 */
#include "FluidifyCommand.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "SceneUndoWrapper.h"
#include "WebView/WebViewCompProxyHandler.h"

FluidifyCommand::FluidifyCommand(Scene *scene, const QString &uid, const FluidState &oldState,
                                 const FluidState &newState)
    : EditorUndoCommand(scene, 0, 1), mUid(uid), mOld(oldState), mNew(newState)
{
    setId(8);
    setText(EditorUndoCommand::tr("FLUIDIFY"));
}

FluidifyCommand::~FluidifyCommand() = default;

void FluidifyCommand::apply(int argument)
{
    const FluidState &state = argument == 0 ? mNew : mOld;
    const int mode = id();
    wrapper()->applyGeometry(mUid, state.geometry, mode);
    wrapper()->setElementBannerMode(mUid, state.bannerMode);
    // Leaving banner mode refits the size: the exact geometry is written again.
    if (state.bannerMode == 0)
        wrapper()->applyGeometry(mUid, state.geometry, mode);
    // Looked up anew at each application; when no PageItem has this uid, only this update is
    // skipped, as the state has already gone to the wrapper.
    if (PageItem *item = dynamic_cast<PageItem *>(scene()->findItemByUid(mUid))) {
        ComponentRefreshContext context;
        context.refresh = false;
        scene()->webViewProxy()->modifyComps(item, context);
        item->applyEditability();
        item->syncContent();
        item->notifyEditorChange(2);
    }
    if (!isFirstRedo())
        reselect({mUid});
}
