#pragma once

#include "Properties/WColorRGBA.h"

#include <array>

// One side (top, right, bottom, left) or corner (top-left, top-right,
// bottom-right, bottom-left) of a four-value editor: its number and colour.
struct FourValueEntry
{
    int value = 0;
    WColorRGBA color;
};

using FourValueEntries = std::array<FourValueEntry, 4>;
