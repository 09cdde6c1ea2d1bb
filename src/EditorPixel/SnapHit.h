#pragma once

#include "EditorPixel/MagneticLine.h"
#include "EditorPixel/SnapCandidate.h"

#include <QString>

// A magnetic line that a candidate touches exactly; drawn while dragging.
struct SnapHit
{
    // Two hits with the same key are the same hit; item is the hit's owner,
    // or else the candidate's owner when that one is editable (or null).
    QString key(const GraphicsItemEditor *item) const;

    SnapCandidate candidate;
    MagneticLine line;
    GraphicsItemEditor *owner = nullptr;
};
