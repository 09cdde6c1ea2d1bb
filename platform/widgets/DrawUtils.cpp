/*
 * Changes widget fonts and palettes, and paints tiled images and hints. The widget setters copy
 * the current font or palette, alter one aspect and set it back, so the other attributes stay; a
 * null widget is ignored. The painting helpers save and restore the painter, so the caller's clip,
 * pen and font survive.
 */
#include "DrawUtils.h"

#include "ColorUtils.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace DrawUtils {

void setWidgetTextBold(QWidget *widget, bool bold)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void setWidgetTextPixelSize(QWidget *widget, int pixelSize)
{
    // Qt accepts only pixel sizes above zero, so others leave the font as it was.
    if (!widget || pixelSize <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void setWidgetColorText(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void setWidgetColorBackground(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    // Window is the role of plain widgets, Base that of text fields and item views.
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setBootstrapColor(QWidget *widget, int kind)
{
    setWidgetColorText(widget, ColorUtils::bootstrapColorText(kind));
    setWidgetColorBackground(widget, ColorUtils::bootstrapColorBackground(kind));
}

void drawTiledPixmap(QPainter *painter, const QPixmap &pixmap, const QRect &exposed, const QRect &area,
                     bool repeatHorizontal, bool repeatVertical)
{
    if (pixmap.isNull() || area.isEmpty())
        return;
    // Starts as one tile and grows only along the repeated directions. A 10x10 pixmap in a 100x50
    // area, repeated horizontally, gives a 100x10 strip.
    QRect tiles(area.topLeft(), pixmap.size());
    if (repeatHorizontal)
        tiles.setRight(area.right());
    if (repeatVertical)
        tiles.setBottom(area.bottom());
    const QRect target = tiles.intersected(area).intersected(exposed);
    if (target.isEmpty())
        return;
    painter->save();
    painter->setClipRect(target);
    // Tiling starts at the area's corner, not at the exposed part, so the pattern stays aligned in
    // partial repaints; the clip limits what is painted.
    painter->drawTiledPixmap(tiles, pixmap);
    painter->restore();
}

void drawInformativeMessage(QPainter *painter, const QRect &area, const QString &message)
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setPen(QColor(Qt::gray));
    painter->drawText(area.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, message);
    painter->restore();
}

} // namespace DrawUtils
