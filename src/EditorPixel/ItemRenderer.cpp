/*
 * Paints a pixmap in the middle of a page item, shrunk when it is too large, and leaves the
 * painter's state as it was.
 */
#include "ItemRenderer.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"

#include <QPainter>

void ItemRenderer::drawCenteredPixmap(QPainter *painter, const QPixmap &pixmap, RendererContext *context)
{
    painter->save();
    if (PageItem *item = context->pageItem()) {
        const QRectF r = item->rect();
        painter->setClipRect(r.adjusted(1, 1, -1, -1), Qt::ReplaceClip);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        QRectF target = pixmap.rect();
        const QSize fitted =
            QSizeF(pixmap.size()).scaled(r.adjusted(5, 5, -5, -5).size(), Qt::KeepAspectRatio).toSize();
        // In a 110 × 60 item the room is 100 × 50: a 200 × 200 pixmap shrinks to 50 × 50, a 20 ×
        // 20 one keeps its size.
        if (fitted.width() < pixmap.width())
            target.setSize(fitted);
        target.moveCenter(r.center().toPoint());
        painter->drawPixmap(target, pixmap, QRectF(pixmap.rect()));
        painter->setClipping(false);
    }
    painter->restore();
}
