/*
 * Draws an item as a bare outlined box and centres its two hover buttons vertically at the box's
 * ends, remove on the left and add child on the right.
 */
#include "DefaultDelegateDraggableItemView.h"

#include <QPainter>

namespace {
constexpr int DEFAULT_DRAGGABLE_BUTTON_SIDE = 30;
}

void DefaultDelegateDraggableItemView::paintItem(QPainter *painter, const DraggableItemPaintOption &option,
                                                 const QMap<int, QVariant> &) const
{
    if (option.selected)
        painter->fillRect(option.rect, Qt::green);
    painter->setPen(QPen(Qt::black));
    painter->drawRect(option.rect);
}

QRect DefaultDelegateDraggableItemView::buttonRect(const QRect &box, ButtonKind kind) const
{
    QRect square(0, 0, DEFAULT_DRAGGABLE_BUTTON_SIDE, DEFAULT_DRAGGABLE_BUTTON_SIDE);
    square.moveCenter(box.center());
    // A box 40 high gives (40 - 30) / 4 = 2 pixels between button and box edge.
    const int margin = (box.height() - DEFAULT_DRAGGABLE_BUTTON_SIDE) / 4;
    switch (kind) {
    case ButtonKind::AddChild:
        square.moveRight(box.right() - margin);
        break;
    case ButtonKind::Remove:
        square.moveLeft(box.left() + margin);
        break;
    // This kind has no place in an item, so the box is ignored.
    case ButtonKind::AddElement:
        return QRect(0, 0, 20, 20);
    }
    return square;
}
