#pragma once

#include "Properties/WColorRGBA.h"

// The colours a button state derives from its background: two border
// colours and the gradient colour. All unset until computed.
class AutoButtonColors
{
public:
    // By rendering type, with lighter and darker the background at 150 %:
    // 0 background / lighter / lighter, 1 darker / lighter / darker,
    // 2 darker / lighter / background; any other type changes nothing.
    void compute(int renderingType, const WColorRGBA &background);

    WColorRGBA firstBorder;
    WColorRGBA secondBorder;
    WColorRGBA gradient;
};
