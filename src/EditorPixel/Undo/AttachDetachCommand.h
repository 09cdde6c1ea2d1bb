#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Puts components into a group or takes them out of it.
class AttachDetachCommand : public MultiElementUndoCommand<AttachState>
{
public:
    AttachDetachCommand(Scene *scene, const QList<AttachState> &states);
    ~AttachDetachCommand() override;

protected:
    void apply(int argument) override;
};
