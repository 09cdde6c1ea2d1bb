#pragma once

#include "EditorPixel/ItemRenderer.h"

#include <QColor>
#include <QPixmap>

// The HTML code's placeholder: a faded picture centred in the item, the
// debug-mode notice while the project's debug mode is on, and the outline.
class RendererHtml : public ItemRenderer
{
public:
    RendererHtml();

    void render(QPainter *painter, RendererContext *context) override;

private:
    QPixmap mPixmap;
    QColor mColor;
};
