#pragma once

#include "EditorPixel/ElementXmlChange.h"
#include "EditorUndoCommand.h"
#include "WebSynchronization/GenerationPage/ComponentRefreshContext.h"

// A change of one component's properties from the inspector, kept as its
// XML before and after. Successive changes of the same component are one
// step, from the XML before the first to the XML after the last, unless a
// change starts a step of its own (a stored text edition): it then does not
// merge with the change before it, though the ones after it may merge into it.
class PropertyModifyCommand : public EditorUndoCommand
{
public:
    enum class Step { MergedWithSameComponent, New };

    PropertyModifyCommand(Scene *scene, const ElementXmlChange &change,
                          const ComponentRefreshContext &context, Step step = Step::MergedWithSameComponent);
    ~PropertyModifyCommand() override;

    bool mergeWith(const QUndoCommand *other) override;
    ElementXmlChange change() const { return mChange; }

protected:
    void apply(int argument) override;

private:
    ElementXmlChange mChange;
    ComponentRefreshContext mContext;
    Step mStep;
};
