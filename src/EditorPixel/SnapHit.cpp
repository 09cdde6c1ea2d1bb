/*
 * Builds the text that tells snap hits apart.
 */
#include "SnapHit.h"

#include <cmath>

QString SnapHit::key(const GraphicsItemEditor *item) const
{
    // The offset is rounded, so 49.6 and 50.2 both give 50.
    return QStringLiteral("%1|%2|%3|%4")
        .arg(quintptr(item))
        .arg(std::lround(candidate.offset))
        .arg(line.orientation)
        .arg(line.position);
}
