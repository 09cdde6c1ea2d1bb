#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Anchors components to the page bottom or frees them. The inspector builds it without
// reselecting on the first redo (its selection is already right).
class LockToPageCommand : public MultiElementUndoCommand<LockToBottomState>
{
public:
    LockToPageCommand(Scene *scene, const QList<LockToBottomState> &states, bool reselectOnFirstRedo);
    ~LockToPageCommand() override;

protected:
    void apply(int argument) override;

private:
    bool mReselectOnFirstRedo;
};
