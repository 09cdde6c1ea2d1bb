#pragma once

#include "EditorPixel/ItemRenderer.h"

#include <QPixmap>

// The audio player's placeholder: a white band with the player bar, at the
// item's left edge.
class RendererAudio : public ItemRenderer
{
public:
    RendererAudio();

    void render(QPainter *painter, RendererContext *context) override;

private:
    QPixmap mPixmap;
};
