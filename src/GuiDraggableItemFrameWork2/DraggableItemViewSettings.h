#pragma once

// What a client chooses for a draggable item view. Top-level items are of
// depth 1; an item of depth d may receive children while d <= maxDepth, so a
// tree holds at most maxDepth + 1 levels, and a maxDepth of 0 or less forbids
// children. A read-only view accepts no drops, starts no drags and offers no
// "+" or "-" button.
struct DraggableItemViewSettings
{
    bool readOnly = false;
    int maxDepth = 3;
};
