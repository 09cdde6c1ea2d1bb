#pragma once

#include "ColorPickerButton.h"
#include "CustomPaletteDatas.h"

// Holds back the changes of the colour choosers' custom palette while it
// lives: every colour button reads and writes the palette kept here, and
// commit() hands a changed palette to the palette's owner (the setter that
// was installed before). A settings dialog keeps one, so that Cancel leaves
// the owner's palette as it was. The former options come back on
// destruction. Not copyable: the installed functions point at it.
class PendingColorPalette
{
public:
    PendingColorPalette();
    ~PendingColorPalette();
    PendingColorPalette(const PendingColorPalette &) = delete;
    PendingColorPalette &operator=(const PendingColorPalette &) = delete;

    // Writes the palette through the former setter when a chooser changed it.
    void commit();

private:
    ColorPickerButton::GlobalOptions mFormer;
    CustomPaletteDatas mPalette;
    bool mChanged = false;
};
