#pragma once

#include "ComponentItems/ClassicComponents/Text/TextComponentClasses/ProjectTextStyles.h"
#include "EditorUndoCommand.h"

// A change of the project's text styles. It lives on the page's stack but
// changes the project document, which is saved at every application.
class GlobalStyleModifyCommand : public EditorUndoCommand
{
public:
    GlobalStyleModifyCommand(Scene *scene, const ProjectTextStyles &oldStyles,
                             const ProjectTextStyles &newStyles);
    ~GlobalStyleModifyCommand() override;

    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(int argument) override;

private:
    ProjectTextStyles mOld;
    ProjectTextStyles mNew;
};
