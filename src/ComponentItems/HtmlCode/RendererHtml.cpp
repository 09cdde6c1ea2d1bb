/*
 * Paints a code zone in the scene without reading its code. The constructor prepares the picture
 * once, and render() draws it, then the debug notice if needed, then the outline.
 */
#include "RendererHtml.h"
#include "Project/ProjectData.h"
#include "Project/ProjectDebugSettings.h"

#include "ColorUtils.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QPainter>

RendererHtml::RendererHtml()
    : mPixmap(QStringLiteral(":/components/html.png")), mColor(ColorUtils::bootstrapColorText(1))
{
    // Coloured first, then faded to 60 percent, so that the tint is faded as well.
    mPixmap = ImageUtils::applyOpacity(ImageUtils::colorize(mPixmap, mColor), 0.6);
}

void RendererHtml::render(QPainter *painter, RendererContext *context)
{
    // Paired with restore() below, so the pen set here does not reach whatever is painted next.
    painter->save();
    if (PageItem *item = context->pageItem()) {
        const QRectF r = item->rect();
        drawCenteredPixmap(painter, mPixmap, context);
        painter->setPen(mColor);
        Project *project = ProjectProxyGlobal::currentProject();
        if (project && project->projectData().debugSettings().isEnabled()) {
            QColor veil(Qt::white);
            veil.setAlphaF(0.6);
            // Laid over the picture to make the notice readable: the veil lets 40 percent through,
            // so the picture keeps about 0.6 x 0.4 = 0.24 of its strength.
            painter->fillRect(r, veil);
            painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, ProjectDebugSettings::activeMessage());
        }
        // Drawn after the veil, which would otherwise pale the outline.
        painter->drawRect(r);
    }
    painter->restore();
}
