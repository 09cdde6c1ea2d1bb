#pragma once

#include "EditorPixel/ItemRenderer.h"

#include <QPixmap>

// The online-shop widget's button: a blue disc with a white rim, shaded
// towards the bottom, the cart in its centre.
class EcwidRenderer : public ItemRenderer
{
public:
    EcwidRenderer();

    void render(QPainter *painter, RendererContext *context) override;

private:
    QPixmap mPixmap;
};
