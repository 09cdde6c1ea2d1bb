#pragma once

#include <QGraphicsRectItem>
#include <QPointF>
#include <QRectF>
#include <Qt>

class PageItem;

// One of the eight resize handles of a selected component, indexes 0 to 7
// clockwise from the top-left corner of its rectangle. A child of its page
// item, which owns it; it keeps its size in screen pixels at every zoom and
// works in the item's rotated frame.
class PageItemMiniAnchor : public QGraphicsRectItem
{
public:
    PageItemMiniAnchor(int index, PageItem *owner);

    int type() const override { return UserType + 3; }
    int index() const { return mIndex; }
    PageItem *owner() const { return mOwner; }
    // Movable and selectable: the owner is resizable, editable and the only
    // selected item.
    bool isActive() const;
    void updateCursor();
    // Follows the owner's rotation, rectangle and editability.
    void updatePlacement();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The cursor of handle index on an item turned by rotation degrees.
    static Qt::CursorShape cursorFor(int index, double rotation);
    // The place of handle index on the item's rectangle before rotation.
    static QPointF placeOf(int index, const QRectF &rect);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The scroll values moved since the press.
    QPointF scrollSincePress() const;

    int mIndex;
    PageItem *mOwner;
    int mPressScrollX = 0;
    int mPressScrollY = 0;
};
