/*
 * Sets a four-value editor up for corner radii, without pickers, and stores each edit in the bound
 * property.
 */
#include "LineEditCorner.h"

#include "Properties/CornerProperty.h"

LineEditCorner::LineEditCorner(QWidget *parent) : LineEditFourValue(parent, ColorPickerOptions(1))
{
    setRange(CornerProperty::RADIUS_RANGE.bottom(), CornerProperty::RADIUS_RANGE.top());
    setPopupLayout(0);
    setPopupSize(QSize(160, 100));
    setEditIcon(0);
}

void LineEditCorner::applyToProperty(const FourValueEntries &entries)
{
    if (!mProperty)
        return;
    // Radii 5, 5, 5, 5 are stored as the single item 5; 5, 5, 5, 8 as four items.
    mProperty->radii() = valueList(entries);
}
