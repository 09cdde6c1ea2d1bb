#pragma once

class GraphicsItemEditor;

// One edge or centre of a dragged item that can snap to a magnetic line, in
// page pixels: its x (orientation 2) or y (orientation 1), and its distance
// to the item's centre on that axis. The owner is not owned.
struct SnapCandidate
{
    int orientation = 2;
    double value = 0;
    // value − the dragged item's centre coordinate on that axis.
    double offset = 0;
    GraphicsItemEditor *owner = nullptr;
};
