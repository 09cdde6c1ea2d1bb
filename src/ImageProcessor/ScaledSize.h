#pragma once

#include <QSize>

// The size with both sides multiplied by the factor, each rounded to the
// nearest integer (halves up).
QSize scaledSize(const QSize &size, double factor);
