/*
 * Builds a magnetic line on a whole pixel: 10.5 becomes 11, −10.5 becomes −11.
 */
#include "MagneticLine.h"

#include <cmath>

MagneticLine::MagneticLine(int kind, int orientation, double value, const QRectF &rect)
    : kind(kind), rect(rect), orientation(orientation), position(int(std::lround(value)))
{}
