#pragma once

#include "EditorPixel/ItemRenderer.h"

// Paints a gallery on the editing scene: the thumbnails of the item's
// screen in the cells the published page gives them, from the collection's
// files through the scene's picture loader; a warning placeholder when no
// thumbnail can be shown.
class RendererGallery : public ItemRenderer
{
public:
    void render(QPainter *painter, RendererContext *context) override;
};
