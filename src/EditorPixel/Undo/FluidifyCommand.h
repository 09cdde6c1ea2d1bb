#pragma once

#include "EditorUndoCommand.h"
#include "UndoStates.h"

// A change of one component's banner mode with the geometry that goes with it.
class FluidifyCommand : public EditorUndoCommand
{
public:
    FluidifyCommand(Scene *scene, const QString &uid, const FluidState &oldState, const FluidState &newState);
    ~FluidifyCommand() override;

protected:
    void apply(int argument) override;

private:
    QString mUid;
    FluidState mOld;
    FluidState mNew;
};
