#pragma once

// The outlines of pictures that texts flow round, cached for one generation
// run (or for the editor's scene) by the text-wrapping geometry. Nothing is
// cached until that geometry reads pictures.
class TextWrappingShapeMaps
{};
