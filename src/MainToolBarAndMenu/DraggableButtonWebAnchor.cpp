/*
 * Builds the palette button of a web anchor, whose vertical position is set before the anchor
 * becomes XML.
 */
#include "DraggableButtonWebAnchor.h"

#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/ScreenKey.h"

DraggableButtonWebAnchor::DraggableButtonWebAnchor(QWidget *parent, DataWebAnchor *anchor, int kind)
    : DraggableButton(parent, kind)
{
    const ComponentDescriptor descriptor = anchor->descriptor();
    if (auto *vertical = dynamic_cast<DataResponsiveVerticalComp *>(anchor->responsiveData(ScreenKey())))
        vertical->setVerticalPos(120.0);
    const QString className = anchor->className();
    // Deletes the anchor, so its position, descriptor and class name are dealt with above.
    setComponentData(anchor);
    setToolTip(className);
    if (applyToolbarPreset(descriptor))
        setToolTip(descriptor.name);
}
