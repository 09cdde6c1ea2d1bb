#pragma once

#include "EditorPixel/ItemRenderer.h"

// Slideshows show their first picture in their web views: no placeholder.
class RendererSlideshow : public ItemRenderer
{};
