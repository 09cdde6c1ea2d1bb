/*
 * Sets a four-value editor up for borders, with colours and with fields on the sides, and stores
 * each edit in the bound property.
 */
#include "LineEditBorder.h"

#include "Properties/BorderProperty.h"

LineEditBorder::LineEditBorder(QWidget *parent) : LineEditFourValue(parent, ColorPickerOptions(0))
{
    setRange(BorderProperty::WIDTH_RANGE.bottom(), BorderProperty::WIDTH_RANGE.top());
    setPopupLayout(1);
    setPopupSize(QSize(200, 120));
    setEditIcon(1);
}

void LineEditBorder::applyToProperty(const FourValueEntries &entries)
{
    if (!mProperty)
        return;
    // Widths and colours shrink to one item independently: equal widths with differing colours
    // give one width and four colours.
    mProperty->widths() = valueList(entries);
    mProperty->colors() = colorList(entries);
}
