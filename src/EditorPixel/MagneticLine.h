#pragma once

#include <QRectF>

// A line that dragged edges and centres are attracted to, in page pixels.
// Orientation 1 is a horizontal line (it attracts y values), 2 a vertical
// one (it attracts x values). The kind tells where it comes from and how it
// is drawn (see MagneticLines).
struct MagneticLine
{
    enum Kind {
        KIND_PAGE_CENTRE = 1,
        KIND_PAGE_EDGE = 2,
        KIND_ITEM_EDGE = 3,
        KIND_CONTENT_EDGE = 4,
        KIND_ITEM_CENTRE = 5,
        KIND_WEB_ANCHOR = 6,
        KIND_GUIDE = 7
    };
    enum Orientation { HORIZONTAL = 1, VERTICAL = 2 };

    MagneticLine() = default;
    // The position is value rounded half away from zero.
    MagneticLine(int kind, int orientation, double value, const QRectF &rect = QRectF());

    int kind = KIND_PAGE_EDGE;
    // The rectangle the line comes from; null when none.
    QRectF rect;
    int orientation = VERTICAL;
    // x of a vertical line, y of a horizontal one.
    int position = 0;
};
