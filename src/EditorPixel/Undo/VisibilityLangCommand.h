#pragma once

#include "MultiElementUndoCommand.h"
#include "UndoStates.h"

// Shows or hides components in one language.
class VisibilityLangCommand : public MultiElementUndoCommand<LangVisibilityState>
{
public:
    VisibilityLangCommand(Scene *scene, const QList<LangVisibilityState> &states);
    ~VisibilityLangCommand() override;

protected:
    void apply(int argument) override;
};
