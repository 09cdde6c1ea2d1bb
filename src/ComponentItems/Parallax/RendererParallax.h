#pragma once

#include "EditorPixel/ItemRenderer.h"

// Paints a parallax zone on the scene: its picture clipped to the zone,
// shifted by the view's scroll position times the zone's speed on the
// current screen and repeated vertically, so that scrolling the editor
// shows the effect the site's script gives. Keeps no state.
class RendererParallax : public ItemRenderer
{
public:
    void render(QPainter *painter, RendererContext *context) override;
};
