#pragma once

#include "DatasMultiPart/ScreenKey.h"

// What a component is told when its record of one screen was derived from
// another: the source screen (looked up), the new screen (got or created)
// and the width ratio between them.
struct ScreenScaleRequest
{
    ScreenKey source = ScreenKey(ScreenResponsive(), false);
    ScreenKey target;
    double factor = 1.0;
    bool flag = false;
};
