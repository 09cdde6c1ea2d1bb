#pragma once

// Gives every colour button the custom palette of the project open when the
// button's chooser is used, and stores the palette's changes in that project.
void installColorPickerPalette();
