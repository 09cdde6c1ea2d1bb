#pragma once

#include <QPointF>

class PageItem;

// Holds a pressed item still until the mouse has gone 10 scene pixels from
// the press; then lets it follow until the next press.
class MoveDeadZone
{
public:
    static constexpr double DISTANCE = 10.0;

    void arm(PageItem *item, const QPointF &start);
    QPointF start() const { return mStart; }
    // Whether the item must stay at start instead of going to proposed.
    bool holds(const PageItem *item, const QPointF &proposed);
    // Between a press and the mouse reaching the distance.
    bool isArmed() const { return mArmed; }

private:
    QPointF mStart;
    bool mArmed = false;
    PageItem *mItem = nullptr;
};
