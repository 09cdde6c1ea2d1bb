#pragma once

#include "EditorUndoCommand.h"
#include "Project/Screens/ScreenResponsive.h"

// A new height of the page shown on one screen, in pixels: the current
// screen when the command is built. Applied to that screen's page record,
// and to the scene only while the scene shows that screen, so that an undo
// after a screen switch never reaches another screen's height. Successive
// changes on one screen are one step.
class HeightPageModifyCommand : public EditorUndoCommand
{
public:
    HeightPageModifyCommand(Scene *scene, int oldHeight, int newHeight);
    ~HeightPageModifyCommand() override;

    bool mergeWith(const QUndoCommand *other) override;
    int oldHeight() const { return mOldHeight; }
    int newHeight() const { return mNewHeight; }
    const ScreenResponsive &screen() const { return mScreen; }

protected:
    void apply(int argument) override;

private:
    ScreenResponsive mScreen;
    int mOldHeight;
    int mNewHeight;
};
