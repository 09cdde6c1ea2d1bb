#pragma once

#include "DelegateDraggableItemView.h"

// The delegate of a view whose client sets none: items are plain outlined
// boxes, filled green while selected, that never take children.
class DefaultDelegateDraggableItemView : public DelegateDraggableItemView
{
    Q_OBJECT
public:
    using DelegateDraggableItemView::DelegateDraggableItemView;

    void paintItem(QPainter *painter, const DraggableItemPaintOption &option,
                   const QMap<int, QVariant> &properties) const override;
    QRect buttonRect(const QRect &box, ButtonKind kind) const override;
};
