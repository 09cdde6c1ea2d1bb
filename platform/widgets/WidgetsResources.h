#pragma once

class QPixmap;

// Registers the library's compiled-in pictures (":/platform_widgets/...");
// a static library's resources are not registered by themselves.
void ensureWidgetsResources();

// The check mark that marks the chosen row of a list, at the side length.
QPixmap checkIconPixmap(int side);
