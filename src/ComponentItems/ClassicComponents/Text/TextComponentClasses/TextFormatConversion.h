#pragma once

#include "FormatTextProperties.h"
#include "Project/Screens/ScreenResponsive.h"
#include "Project/Screens/ScreenScaleRequest.h"

// How a text format derives one screen from another (TextFormat::convertScreen):
// with scaleFontSizes the target takes the source's properties with the
// key's value scaled by factor(); without, the source's other properties only.
struct TextFormatConversion
{
    ScreenResponsive source;
    ScreenResponsive target;
    bool scaleFontSizes = false;
    // The screen extrapolation's request; its factor counts only when its flag is set.
    ScreenScaleRequest scale;
    int key = FormatTextProperties::FONT_SIZE;

    double factor() const { return scale.flag ? scale.factor : 1.0; }
};
