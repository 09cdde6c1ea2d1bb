#pragma once

#include <QRect>

// What a delegate needs to paint one item: its box (the item's rectangle less
// 5 px at the top, the right and the bottom) and its states.
struct DraggableItemPaintOption
{
    QRect rect;
    bool hovered = false;
    bool current = false;
    bool selected = false;
};
