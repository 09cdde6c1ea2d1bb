#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Changes the developer options of components. The inspector builds it without
// reselecting on the first redo (its selection is already right).
class DevOptionsCommand : public MultiElementUndoCommand<DevOptionsChange>
{
public:
    DevOptionsCommand(Scene *scene, const QList<DevOptionsChange> &states, bool reselectOnFirstRedo);
    ~DevOptionsCommand() override;

protected:
    void apply(int argument) override;

private:
    bool mReselectOnFirstRedo;
};
