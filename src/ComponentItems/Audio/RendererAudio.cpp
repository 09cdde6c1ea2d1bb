/*
 * Paints the player picture over a white band, both centred vertically in the item; without a page
 * item it paints nothing.
 */
#include "RendererAudio.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"

#include <QPainter>

RendererAudio::RendererAudio() : mPixmap(QStringLiteral(":/audio/white_player.png")) {}

void RendererAudio::render(QPainter *painter, RendererContext *context)
{
    painter->save();
    if (PageItem *item = context->pageItem()) {
        const QRectF r = item->rect();
        painter->setClipRect(r.adjusted(1, 1, -1, -1), Qt::ReplaceClip);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The huge width leaves the height of 20 as the limit: a 600 x 40 picture becomes 300 x
        // 20. The band keeps that width but is 54 high.
        QRectF bar(QPointF(), QSizeF(mPixmap.size()).scaled(QSizeF(10000, 20), Qt::KeepAspectRatio));
        bar.moveCenter(r.center());
        bar.moveLeft(r.left());
        QRectF band = bar;
        band.setHeight(54);
        band.moveCenter(QPointF(band.center().x(), r.center().y()));
        band.moveLeft(r.left());
        painter->fillRect(band, Qt::white);
        painter->drawPixmap(bar, mPixmap, QRectF(mPixmap.rect()));
    }
    painter->restore();
}
