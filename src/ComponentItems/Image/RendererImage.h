#pragma once

#include "EditorPixel/ItemRenderer.h"

// The image component shows itself in its web view: no placeholder.
class RendererImage : public ItemRenderer
{};
