#pragma once

#include <QList>

// The thumbnail sides a gallery offers: 20 to 170 pixels by steps of 10.
QList<int> thumbnailWidthChoices();
// The first offered side that is at least the value; the first choice (20)
// for a value above the largest.
int snapThumbnailWidth(int value);
