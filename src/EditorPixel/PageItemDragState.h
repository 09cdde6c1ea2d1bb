#pragma once

#include <QList>
#include <QPointF>

class PageItem;

// What a page item knows of the selection it is part of and of the drag in
// progress. Written by the scene when the selection changes; the leader is
// the item the user grabbed, the only one that snaps and records moves.
struct PageItemDragState
{
    // Clears the selection and drag flags; keeps the positions.
    void reset();

    bool leader = false;
    // Page coordinates, when the selection was last set.
    QPointF positionAtSelection;
    bool selected = false;
    bool multipleSelection = false;
    int selectionCount = 0;
    // On the leader only: the other selected items.
    QList<PageItem *> followers;
    PageItem *leaderItem = nullptr;
    // Scene coordinates.
    QPointF pendingPosition;
    bool hasPendingPosition = false;
    bool movedSinceRelease = false;
    bool resizing = false;
};
