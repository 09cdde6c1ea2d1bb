#include "CssHelpers.h"

#include "CssBlock.h"
#include "CssSelectorBlocks.h"
#include "Project/Screens/CssNumberFormat.h"

#include <QTransform>

void writeGeometryCss(const QRectF &rect, int rotation, CssBlock *block)
{
    if (!block)
        return;
    block->setProperty(QStringLiteral("width"), formatCssPixels(rect.width()));
    block->setProperty(QStringLiteral("height"), formatCssPixels(rect.height()));
    if (rotation == 0) {
        block->setProperty(QStringLiteral("left"), formatCssPixels(rect.x()));
        block->setProperty(QStringLiteral("top"), formatCssPixels(rect.y()));
        return;
    }
    const QPointF centre = rect.center();
    const QTransform turn = QTransform().translate(centre.x(), centre.y()).rotate(rotation);
    const QPointF corner = turn.map(QPointF(-rect.width() / 2, -rect.height() / 2));
    block->setProperty(QStringLiteral("left"), formatCssPixels(corner.x()));
    block->setProperty(QStringLiteral("top"), formatCssPixels(corner.y()));
    block->setProperty(QStringLiteral("transform"), QStringLiteral("rotate(%1deg)").arg(rotation));
    block->setProperty(QStringLiteral("transform-origin"), QStringLiteral("top left"));
}

void writeGeometryCssToSelector(const QRectF &rect, int rotation, CssSelectorBlocks *blocks)
{
    if (blocks)
        writeGeometryCss(rect, rotation, blocks->block(0));
}
