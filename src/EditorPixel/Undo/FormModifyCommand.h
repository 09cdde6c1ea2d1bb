#pragma once

#include "EditorPixel/ElementXmlChange.h"
#include "EditorUndoCommand.h"

// A change of a second-generation form made from the tab of one of its
// inputs (its inputs' look, a radio group's mail label, the animation its
// inputs share), kept as the form's XML before and after. The form may lie
// in a template of the page shown: each application marks the document
// holding it modified, so that saving the page writes that document too,
// and renders the form's inputs in the scene again, since their look is
// the form's. Successive changes of the same form are one step.
class FormModifyCommand : public EditorUndoCommand
{
public:
    FormModifyCommand(Scene *scene, const ElementXmlChange &change);
    ~FormModifyCommand() override;

    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply(int argument) override;

private:
    ElementXmlChange mChange;
};
