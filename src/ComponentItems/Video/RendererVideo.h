#pragma once

#include "EditorPixel/ItemRenderer.h"

#include <QColor>
#include <QPixmap>

// The video's placeholder: a tinted picture centred in the item, and its outline.
class RendererVideo : public ItemRenderer
{
public:
    RendererVideo();

    void render(QPainter *painter, RendererContext *context) override;

private:
    QPixmap mPixmap;
    QColor mColor;
};
