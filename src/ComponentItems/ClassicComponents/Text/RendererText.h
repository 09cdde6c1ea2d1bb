#pragma once

#include "EditorPixel/ItemRenderer.h"

// Text components show themselves in their web views: no placeholder.
class RendererText : public ItemRenderer
{};
