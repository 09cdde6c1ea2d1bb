/*
 * Writes each record's new visibility when the argument is 0 and its old one otherwise, for the
 * language code held by that record.
 */
#include "VisibilityLangCommand.h"

#include "SceneUndoWrapper.h"

VisibilityLangCommand::VisibilityLangCommand(Scene *scene, const QList<LangVisibilityState> &states)
    : MultiElementUndoCommand<LangVisibilityState>(scene, states)
{
    setId(11);
    setText(EditorUndoCommand::tr("VISIBILITY BY LANG"));
}

VisibilityLangCommand::~VisibilityLangCommand() = default;

void VisibilityLangCommand::apply(int argument)
{
    for (const LangVisibilityState &state : records())
        wrapper()->setElementLangVisibility(state.uid, state.code,
                                            argument == 0 ? state.newVisible : state.oldVisible);
    // The first redo stops here, with the values written and the selection left as it was.
    if (isFirstRedo())
        return;
    updateScene();
    reselect(uids());
}
