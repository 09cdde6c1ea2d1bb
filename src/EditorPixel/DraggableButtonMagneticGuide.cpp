/*
 * Prepares a guide with its orientation and start position, then hands it to the base button as
 * component data; the guide must not be null.
 */
#include "DraggableButtonMagneticGuide.h"

#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataMagneticGuide.h"

DraggableButtonMagneticGuide::DraggableButtonMagneticGuide(QWidget *parent, int orientation,
                                                           DataMagneticGuide *guide, int buttonKind)
    : DraggableButton(parent, buttonKind)
{
    guide->setOrientation(orientation);
    guide->setGuidePosition(120);
    const ComponentDescriptor descriptor = guide->descriptor();
    setComponentData(guide);
    setToolTip(QStringLiteral("DataMagneticGuide"));
    // The class name set above stays as the tooltip unless the toolbar preset applies.
    if (applyToolbarPreset(descriptor))
        setToolTip(descriptor.name);
}
