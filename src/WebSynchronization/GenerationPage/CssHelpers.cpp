/*
 * Translates editor values into CSS properties of a block: rectangles with their rotation, and
 * text formats. The geometry functions set properties by name, so a later call on the same block
 * replaces the earlier position and size. A null target is ignored by each function that writes to
 * one.
 */
#include "CssHelpers.h"

#include "CssBlock.h"
#include "CssSelectorBlocks.h"
#include "FormatTextProperties.h"
#include "Project/Screens/CssNumberFormat.h"

#include <QColor>
#include <QTransform>

void writeGeometryCss(const QRectF &rect, int rotation, CssBlock *block)
{
    if (!block)
        return;
    block->setProperty(QStringLiteral("width"), formatCssPixels(rect.width()));
    block->setProperty(QStringLiteral("height"), formatCssPixels(rect.height()));
    // This branch sets no transform and removes none, so a block that already holds a rotation
    // keeps it.
    if (rotation == 0) {
        block->setProperty(QStringLiteral("left"), formatCssPixels(rect.x()));
        block->setProperty(QStringLiteral("top"), formatCssPixels(rect.y()));
        return;
    }
    const QPointF centre = rect.center();
    // Qt applies the last operation first: the corner, given relative to the centre, is turned
    // about the origin and then moved to the centre. A 100 by 50 rectangle at 0,0 turned by 90 has
    // its centre at 50,25; the corner -50,-25 turns to 25,-50 and ends at left 75, top -25.
    const QTransform turn = QTransform().translate(centre.x(), centre.y()).rotate(rotation);
    const QPointF corner = turn.map(QPointF(-rect.width() / 2, -rect.height() / 2));
    block->setProperty(QStringLiteral("left"), formatCssPixels(corner.x()));
    block->setProperty(QStringLiteral("top"), formatCssPixels(corner.y()));
    block->setProperty(QStringLiteral("transform"), QStringLiteral("rotate(%1deg)").arg(rotation));
    // CSS turns about the element's centre by default, which would shift a box already placed by
    // its turned corner.
    block->setProperty(QStringLiteral("transform-origin"), QStringLiteral("top left"));
}

void writeGeometryCssToSelector(const QRectF &rect, int rotation, CssSelectorBlocks *blocks)
{
    if (blocks)
        writeGeometryCss(rect, rotation, blocks->block(0));
}

QString textPropertyToCss(int kind, const QVariant &value)
{
    const QString text = value.toString();
    switch (kind) {
    case FormatTextProperties::FONT_WEIGHT:
        return QString::number(FormatTextProperties::stringToFontWeight(text));
    // "normal" and "none" are written too: a span set back to them inside
    // an italic or underlined style must stay so on the site.
    case FormatTextProperties::FONT_STYLE:
        return text == QLatin1String("italic") || text == QLatin1String("normal") ? text : QString();
    case FormatTextProperties::TEXT_DECORATION:
        return text == QLatin1String("underline") || text == QLatin1String("none") ? text : QString();
    case FormatTextProperties::FONT_FAMILY:
        return FormatTextProperties::propToCssValue(kind, value);
    case FormatTextProperties::FONT_SIZE:
        return formatCssPixels(value.toDouble());
    case FormatTextProperties::FONT_COLOR:
        // Without a format argument name() gives "#rrggbb", so alpha is not part of the value.
        return value.value<QColor>().name();
    default:
        return QString();
    }
}

void textFormatToCss(CssBlock *block, const FormatTextProperties &format)
{
    if (!block)
        return;
    for (const int key : format.uniqueCssKeys()) {
        const QVariant value = format.value(key);
        // The font size goes through textPropertyToCss() to get the same pixel format as the
        // geometry; the other keys take the value FormatTextProperties gives.
        const QString css = key == FormatTextProperties::FONT_SIZE
                                ? textPropertyToCss(key, value)
                                : FormatTextProperties::propToCssValue(key, value);
        // A value without CSS (a family that cannot be written) is left out.
        if (!css.isEmpty())
            block->setProperty(FormatTextProperties::propKeyToCss(key), css);
    }
}
