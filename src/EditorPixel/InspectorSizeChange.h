#pragma once

#include <QPointF>
#include <QSize>

// How a size typed into the inspector is fitted to the page: the dimension
// that stays as typed while the page limit shrinks the other, and the centre
// the resized component keeps.
class InspectorSizeChange
{
public:
    // fixedWidth is the requested width when it equals the current one, else
    // −1, fixedHeight likewise; when both changed, the one whose change is
    // smaller is fixed at its requested value (the height on equal changes).
    static void fixedDimensions(const QSize &current, const QSize &requested, int &fixedWidth,
                                int &fixedHeight);
    // The centre of a rectangle of size turned by rotation about its centre,
    // whose rotated top-left corner is at corner.
    static QPointF centreFromCorner(const QPointF &corner, const QSize &size, double rotation);
};
