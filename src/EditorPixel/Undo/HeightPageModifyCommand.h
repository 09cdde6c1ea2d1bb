#pragma once

#include "EditorUndoCommand.h"

// A new height of the page shown, in pixels. Successive changes are one step.
class HeightPageModifyCommand : public EditorUndoCommand
{
public:
    HeightPageModifyCommand(Scene *scene, int oldHeight, int newHeight);
    ~HeightPageModifyCommand() override;

    bool mergeWith(const QUndoCommand *other) override;
    int oldHeight() const { return mOldHeight; }
    int newHeight() const { return mNewHeight; }

protected:
    void apply(int argument) override;

private:
    int mOldHeight;
    int mNewHeight;
};
