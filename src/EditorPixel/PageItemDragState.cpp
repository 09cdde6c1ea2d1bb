/*
 * Puts an item back to unselected and idle; hasPendingPosition also keeps its value.
 */
#include "PageItemDragState.h"

void PageItemDragState::reset()
{
    leader = false;
    selected = false;
    multipleSelection = false;
    followers.clear();
    leaderItem = nullptr;
    selectionCount = 0;
    movedSinceRelease = false;
    resizing = false;
}
