#pragma once

#include <QPointF>
#include <QPolygon>

// A component that texts flow round, as one wrap computation sees it: its
// polygon in its own frame (origin at its centre, unrotated), its centre on
// the screen and its rotation in degrees.
struct TextWrappingObstacle
{
    QPolygon polygon;
    QPointF centre;
    int rotation = 0;
};
