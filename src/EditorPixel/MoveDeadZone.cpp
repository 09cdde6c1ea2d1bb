/*
 * Keeps a pressed item at its start until a proposed position lies DISTANCE or more away, then
 * stays open until armed again.
 */
#include "MoveDeadZone.h"

#include <QLineF>

void MoveDeadZone::arm(PageItem *item, const QPointF &start)
{
    mItem = item;
    mStart = start;
    mArmed = true;
}

bool MoveDeadZone::holds(const PageItem *item, const QPointF &proposed)
{
    if (!mArmed || mItem != item)
        return false;
    if (QLineF(mStart, proposed).length() < DISTANCE)
        return true;
    mArmed = false;
    return false;
}
