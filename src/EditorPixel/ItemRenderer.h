#pragma once

class QPainter;
class QPixmap;
class RendererContext;

// Paints a component's placeholder on the scene, inside the rectangle of the
// page item the context names. Each component owns its renderer.
class ItemRenderer
{
public:
    virtual ~ItemRenderer() = default;

    // Draws nothing in the base.
    virtual void render(QPainter *painter, RendererContext *context) {}

    // Draws the pixmap centred in the item, scaled down (never up) to fit
    // 5 pixels inside it, clipped 1 pixel inside it.
    static void drawCenteredPixmap(QPainter *painter, const QPixmap &pixmap, RendererContext *context);
};
