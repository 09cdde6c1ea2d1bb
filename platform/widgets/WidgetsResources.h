#pragma once

// Registers the library's compiled-in pictures (":/platform_widgets/...");
// a static library's resources are not registered by themselves.
void ensureWidgetsResources();
