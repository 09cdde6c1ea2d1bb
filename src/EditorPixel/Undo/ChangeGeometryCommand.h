#pragma once

#include "EditorUndoCommand.h"
#include "UndoStates.h"

// A resize (kind 0) or a rotation (kind 1) of one component. Successive
// changes of the same kind, component and screen are one step.
class ChangeGeometryCommand : public EditorUndoCommand
{
public:
    enum Kind { KIND_RESIZE = 0, KIND_ROTATE = 1 };

    ChangeGeometryCommand(int kind, Scene *scene, const QString &uid, const GeometryState &oldState,
                          const GeometryState &newState);
    ~ChangeGeometryCommand() override;

    bool mergeWith(const QUndoCommand *other) override;
    GeometryState oldState() const { return mOld; }
    GeometryState newState() const { return mNew; }

protected:
    void apply(int argument) override;

private:
    QString mUid;
    GeometryState mOld;
    GeometryState mNew;
};
