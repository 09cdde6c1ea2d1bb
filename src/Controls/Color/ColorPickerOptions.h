#pragma once

// How a colour control is built: whether a four-value editor shows colour
// pickers, and whether a picker's chooser offers the alpha channel.
class ColorPickerOptions
{
public:
    // Colour pickers shown, alpha not offered.
    ColorPickerOptions() = default;
    // Mode 0: both; mode 1: neither; any other mode: pickers without alpha.
    explicit ColorPickerOptions(int mode) : withColorPicker(mode != 1), withAlpha(mode == 0) {}

    bool withColorPicker = true;
    bool withAlpha = false;
};
