#pragma once

#include "EditorPixel/SnapCandidate.h"

#include <QList>
#include <QRectF>

// The page-pixel arithmetic of snapping a dragged item: which of its edges
// and centres snap (PageBounds keeps it on the page).
class MagneticSnapping
{
public:
    // The candidates of a dragged item whose bounding rectangle is rect (its
    // offsets are taken against rect's centre), with group the union of the
    // dragged rectangles and content the item's content rectangle (null when
    // none or when the item has followers or is not a quarter-turn).
    static QList<SnapCandidate> candidatesOf(const QRectF &rect, const QRectF &group, const QRectF &content,
                                             GraphicsItemEditor *owner);
};
