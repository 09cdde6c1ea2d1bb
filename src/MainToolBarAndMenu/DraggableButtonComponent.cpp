/*
 * Turns a component into a palette button: the factory creates and checks it, and the constructor
 * makes it the button's data.
 */
#include "DraggableButtonComponent.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataItemBase.h"

#include <memory>

DraggableButtonComponent::DraggableButtonComponent(QWidget *parent, DataItemBase *component, int kind)
    : DraggableButton(parent, kind)
{
    // Descriptor and class name are copied out first, because setComponentData deletes the
    // component.
    const ComponentDescriptor descriptor = component->descriptor();
    const QString className = component->className();
    setComponentData(component);
    applyToolbarPreset(descriptor);
    setToolTip(descriptor.name.isEmpty() ? className : descriptor.name);
}

DraggableButtonComponent *DraggableButtonComponent::forClass(QWidget *parent, const QString &className,
                                                             int kind)
{
    std::unique_ptr<Serializable> object(Serializable::newInstance(className));
    auto *component = dynamic_cast<DataItemBase *>(object.get());
    if (!component || !isShownOnPages(component))
        return nullptr;
    // The constructor takes over the object; on the early return the unique_ptr still deletes it.
    object.release();
    return new DraggableButtonComponent(parent, component, kind);
}
