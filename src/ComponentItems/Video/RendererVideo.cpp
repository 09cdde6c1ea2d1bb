/*
 * The placeholder picture is tinted once, at construction, so that a render only draws the stored
 * pixmap and a rectangle in the same colour.
 */
#include "RendererVideo.h"

#include "ColorUtils.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "ImageUtils.h"

#include <QPainter>

RendererVideo::RendererVideo()
    : mPixmap(QStringLiteral(":/components/video.png")), mColor(ColorUtils::bootstrapColorText(1))
{
    mPixmap = ImageUtils::colorize(mPixmap, mColor);
}

void RendererVideo::render(QPainter *painter, RendererContext *context)
{
    // The pen set below must not reach whatever is painted next.
    painter->save();
    if (PageItem *item = context->pageItem()) {
        drawCenteredPixmap(painter, mPixmap, context);
        painter->setPen(mColor);
        painter->drawRect(item->rect());
    }
    painter->restore();
}
