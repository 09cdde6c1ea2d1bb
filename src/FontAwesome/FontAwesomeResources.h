#pragma once

// Registers the compiled-in icon catalogue and icon categories
// (":/font_awesome/..."), once per process; safe from any thread. They live
// in a library of their own, which the linker keeps only when its resource
// is registered by name.
void registerFontAwesomeResources();
