#pragma once

#include "CustomPaletteDatas.h"

#include <functional>

// The colour picker of every colour setting. For now only its process-wide
// options exist: they give every picker the open project's custom palette.
class ColorPickerButton
{
public:
    struct GlobalOptions
    {
        bool useCustomPalette = false;
        std::function<CustomPaletteDatas()> paletteGetter;
        std::function<void(const CustomPaletteDatas &)> paletteSetter;
    };

    static GlobalOptions mColorPickerGlobalOptions;
};

// Binds the pickers' options to the project open when a picker is used.
void installColorPickerPalette();
