#pragma once

#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShape.h"

#include <QList>
#include <QString>

class DataItemBase;

// What the model reads of the scene item that shows an object in the editor:
// for the generation of the item's web view and for a component told of a
// change of the view. The editor's GraphicsItemEditor is the implementation.
class SceneItemInterface
{
public:
    virtual ~SceneItemInterface() = default;

    // The item's rotation in whole degrees.
    virtual int itemRotation() const = 0;
    // "item_" followed by the CSS-compliant uid of the item's object.
    virtual QString htmlId() const = 0;
    // The component shown; null for guides and anchors.
    virtual DataItemBase *dataItemBase() const = 0;
    // Paints the whole item again at the scene's next update.
    virtual void scheduleRepaint() = 0;
    // The wrap strips last computed for the item's text; empty for others.
    virtual QList<TextWrappingShape> textWrapShapes() const { return {}; }
};
