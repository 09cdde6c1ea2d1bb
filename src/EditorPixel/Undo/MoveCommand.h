#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Moves of items on one screen: a mouse step of the selection, a keyboard
// nudge, an alignment, or one element from the inspector.
class MoveCommand : public MultiElementUndoCommand<MoveState>
{
public:
    MoveCommand(Scene *scene, const QList<MoveState> &states);
    // One element moved on the current screen.
    MoveCommand(Scene *scene, const QString &uid, const QPointF &oldPosition, const QPointF &newPosition);
    ~MoveCommand() override;

protected:
    void apply(int argument) override;
};
