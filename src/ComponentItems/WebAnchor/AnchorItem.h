#pragma once

#include "EditorPixel/VerticalHandleItem.h"

#include <QPixmap>

class DataResponsiveVerticalComp;
class DataWebAnchor;

// The marker of a web anchor on the scene: a disc of 28 pixels (at every
// zoom) in the margin left of the page, at the anchor's height on the
// current screen. It moves only up and down, inside the page; each drag is
// one move step. An anchor of a template layer is drawn faded and cannot be
// selected or moved from a page. Shows a DataWebAnchor.
class AnchorItem : public VerticalHandleItem
{
public:
    static constexpr int SIDE = 28;

    AnchorItem();

    DataWebAnchor *anchor() const;

    // VerticalHandleItem
    DataResponsiveVerticalComp *
    verticalRecord(const ScreenResponsive &screen = ScreenResponsive()) const override;
    QSize handleSize() const override { return QSize(SIDE, SIDE); }
    void updateOnViewChange() override;
    QRectF boundingRectAt(const QPointF &position) const override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPixmap mIcon;
    QPixmap mSelectedIcon;
};
