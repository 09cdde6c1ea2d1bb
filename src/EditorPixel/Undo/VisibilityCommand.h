#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Shows or hides components on one screen.
class VisibilityCommand : public MultiElementUndoCommand<VisibilityState>
{
public:
    VisibilityCommand(Scene *scene, const QList<VisibilityState> &states);
    ~VisibilityCommand() override;

protected:
    void apply(int argument) override;
};
