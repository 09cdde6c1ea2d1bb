/*
 * Declares the undo command that switches the lock of the components listed in its LockState
 * records.
 */
#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Locks or unlocks components.
class LockCommand : public MultiElementUndoCommand<LockState>
{
public:
    LockCommand(Scene *scene, const QList<LockState> &states);
    ~LockCommand() override;

protected:
    void apply(int argument) override;
};
