#pragma once

#include "EditorPixel/VerticalHandleItem.h"

class DataFrameExtensible;

// The handle of an extensible frame on the scene: a small square left of
// the page at the frame's height on the current screen, painted by the
// frame's renderer. The scene draws the frame's line across the page.
class FrameExtensibleItem : public VerticalHandleItem
{
public:
    FrameExtensibleItem();

    DataFrameExtensible *frame() const;

    // VerticalHandleItem
    DataResponsiveVerticalComp *
    verticalRecord(const ScreenResponsive &screen = ScreenResponsive()) const override;
    QSize handleSize() const override;
    // A 1 x 1 rectangle whose bottom-left corner is the point.
    QRectF boundingRectAt(const QPointF &position) const override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // The stored position without its fraction.
    double handleY(const DataResponsiveVerticalComp &record) const override;
};
