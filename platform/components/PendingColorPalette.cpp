/*
 * Swaps the global palette functions for ones working on a local copy, then restores them.
 */
#include "PendingColorPalette.h"

PendingColorPalette::PendingColorPalette() : mFormer(ColorPickerButton::mColorPickerGlobalOptions)
{
    // With custom palettes off nothing is installed, so mChanged stays false and commit() does
    // nothing.
    if (!mFormer.useCustomPalette)
        return;
    if (mFormer.paletteGetter)
        mPalette = mFormer.paletteGetter();
    ColorPickerButton::GlobalOptions &options = ColorPickerButton::mColorPickerGlobalOptions;
    options.paletteGetter = [this] {
        return mPalette;
    };
    options.paletteSetter = [this](const CustomPaletteDatas &palette) {
        mPalette = palette;
        mChanged = true;
    };
}

PendingColorPalette::~PendingColorPalette()
{
    ColorPickerButton::mColorPickerGlobalOptions = mFormer;
}

void PendingColorPalette::commit()
{
    if (!mChanged || !mFormer.paletteSetter)
        return;
    mFormer.paletteSetter(mPalette);
    // A second commit() writes only if the palette was set again.
    mChanged = false;
}
