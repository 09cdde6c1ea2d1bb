#include "EcwidRenderer.h"

#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "ImageUtils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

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
    PageItem *item = context->pageItem();
    if (!item)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = item->rect();
    QColor color(item->isItemSelected() ? QStringLiteral("#3498db") : QStringLiteral("#2980b9"));
    if (!item->belongsToCurrentPage())
        color.setAlphaF(0.4);
    QRectF icon(0, 0, ECWID_ICON_SIDE, ECWID_ICON_SIDE);
    icon.moveCenter(r.center());
    const double radius = r.width() / 2;

    QPainterPath disc;
    disc.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
    painter->fillPath(disc, color);

    QRadialGradient rim(r.center(), radius);
    QColor white(Qt::white);
    white.setAlphaF(0.8);
    rim.setColorAt(1, white);
    rim.setColorAt(1 - 3 / radius, Qt::transparent);
    rim.setColorAt(0, Qt::transparent);
    QPainterPath ellipse;
    ellipse.addEllipse(r);
    painter->fillPath(ellipse, rim);

    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    QColor black(Qt::black);
    black.setAlphaF(0.5);
    shade.setColorAt(0, Qt::transparent);
    shade.setColorAt(0.4, Qt::transparent);
    shade.setColorAt(1, black);
    painter->fillPath(disc, shade);

    painter->drawPixmap(icon.toRect(), mPixmap);
}
