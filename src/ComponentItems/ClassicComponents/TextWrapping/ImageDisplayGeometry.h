#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a picture is drawn in its box, as ImageDisplayProperties::computeDisplay
// places it: the rectangle taken from the picture (in the coordinates of the
// scaled picture, or of the natural one at its own size) and the rectangle of
// the box it fills.
struct ImageDisplayGeometry
{
    // Forgets the box and the picture of the last placement; the scaled size
    // and the target rectangle stay until the next placement sets them.
    void reset()
    {
        boxSize = QSize();
        naturalSize = QSize();
        offset = QPoint(0, 0);
        sourceRect = QRect();
    }

    QSize boxSize;
    QPoint offset;
    QSize scaledSize;
    QSize naturalSize;
    QRect sourceRect;
    QRect targetRect;
};
