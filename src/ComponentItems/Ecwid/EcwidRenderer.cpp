/*
 * Paints the shop's handle in the editor: a disc filling the item's rectangle with a white icon on
 * top. The icon is prepared once in the constructor, which needs a running GUI application because
 * it makes pixmaps; painting then reads the item from the shared context.
 */
#include "EcwidRenderer.h"

#include "EditorPixel/GraphicsItemEditor.h"
#include "EditorPixel/HandleDisc.h"
#include "EditorPixel/RendererContext.h"
#include "ImageUtils.h"

#include <QPainter>

namespace {
const int ECWID_ICON_SIDE = 18;
}

EcwidRenderer::EcwidRenderer()
{
    // Drawn at twice its size on screen, for high-density displays.
    const QPixmap icon(QStringLiteral(":/components/ecwid.png"));
    mPixmap = ImageUtils::colorize(
        icon.scaled(ECWID_ICON_SIDE * 2, ECWID_ICON_SIDE * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation),
        QColor(QStringLiteral("#ffffff")));
}

void EcwidRenderer::render(QPainter *painter, RendererContext *context)
{
    GraphicsItemEditor *item = context->item();
    if (!item)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = item->rect();
    QColor color(item->isItemSelected() ? QStringLiteral("#3498db") : QStringLiteral("#2980b9"));
    // Only the disc's colour turns translucent for an item of another page; the icon keeps its
    // full strength.
    if (!item->belongsToCurrentPage())
        color.setAlphaF(0.4);
    // On a 30 x 30 handle the icon covers 6 to 24 both ways.
    QRectF icon(0, 0, ECWID_ICON_SIDE, ECWID_ICON_SIDE);
    icon.moveCenter(r.center());
    HandleDisc::paint(painter, r, color, true);
    painter->drawPixmap(icon.toRect(), mPixmap);
}
