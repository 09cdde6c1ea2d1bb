/*
 * Builds a form tab's button from a prototype input and keeps the form's uid, so that inputs made
 * afresh later can be bound to it.
 */
#include "DraggableFormV2ButtonInput.h"

#include "ComponentItems/Forms/DataItemFormV2Input.h"
#include "DatasMultiPart/ComponentDescriptor.h"

namespace {

// The preset of the buttons in a form's tab: a free width, 25 pixels high.
constexpr int FORM_TAB_BUTTON_KIND = 6;

} // namespace

DraggableFormV2ButtonInput::DraggableFormV2ButtonInput(QWidget *parent, DataItemFormV2Input *prototype)
    : DraggableButton(parent, FORM_TAB_BUTTON_KIND), mFormUid(prototype->associatedFormUid())
{
    // Read while the prototype still exists: setComponentData deletes it.
    const ComponentDescriptor descriptor = prototype->descriptor();
    const QString kind = descriptor.name.isEmpty() ? prototype->className() : descriptor.name;
    setComponentData(prototype);
    if (!descriptor.icon.isEmpty())
        setIcon(QIcon(descriptor.icon));
    setText(kind);
    setToolTip(kind);
}

// Overwrites the form named by the fresh input; a component of another type is left unchanged.
void DraggableFormV2ButtonInput::prepareFreshComponent(DataItemBase *component) const
{
    if (auto *input = dynamic_cast<DataItemFormV2Input *>(component))
        input->setAssociatedFormUid(mFormUid);
}
