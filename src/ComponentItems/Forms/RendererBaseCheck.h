#pragma once

#include "EditorPixel/ItemRenderer.h"

// Paints the unchecked box of a check box, switch or radio button on the
// scene, at the item's left and in the form's colours, when the form draws
// its own check controls: the editor's web view then leaves the box out.
// Keeps no state.
class RendererBaseCheck : public ItemRenderer
{
public:
    void render(QPainter *painter, RendererContext *context) override;
};
