#pragma once

#include <QString>

// How every CSS writer prints a number: general form, at most six significant
// digits (12.5, 300, 0.333333).
QString formatCssNumber(double x);
// The same followed by "px".
QString formatCssPixels(double x);
