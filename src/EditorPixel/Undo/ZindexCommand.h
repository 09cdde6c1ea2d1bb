#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// New stacking values of components; reselects the given uids after every
// application.
class ZindexCommand : public MultiElementUndoCommand<ZIndexState>
{
public:
    ZindexCommand(Scene *scene, const QStringList &uidsToSelect, const QList<ZIndexState> &states);
    ~ZindexCommand() override;

    QStringList uidsToSelect() const { return mUidsToSelect; }

protected:
    void apply(int argument) override;

private:
    QStringList mUidsToSelect;
};
