/*
 * Draws a gallery on the editing scene by computing the thumbnail grid for the item's screen and
 * handing each visible cell to the picture loader. Without a gallery it draws nothing; without a
 * project, a screen record or a visible cell it draws the warning placeholder. The painter's state
 * is saved on entry and restored on both ways out.
 */
#include "RendererGallery.h"

#include "ColorUtils.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Gallery/GalleryThumbnailGrid.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "ImageLoaderDelegate.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"

#include <QPainter>

namespace {

const int MAX_ICON_SIDE = 40;

void paintWarning(QPainter *painter, const QRectF &rect)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Half the shorter side, at most 40: a 100 by 60 item gets 30, a 200 by 120 item gets 40.
    const int side = qMin(qRound(int(qMin(rect.width(), rect.height())) / 2.0), MAX_ICON_SIDE);
    QRectF icon(0, 0, side, side);
    icon.moveCenter(rect.center());
    // Loaded at twice the drawn side, so the icon keeps detail when the scene is enlarged.
    const QPixmap pixmap =
        ImageUtils::colorize(ImageUtils::scaledPixmapFromFilepath(QStringLiteral(":/components/warning.svg"),
                                                                  QSize(side, side) * 2),
                             ColorUtils::bootstrapColorText(3));
    painter->drawPixmap(icon, pixmap, QRectF(pixmap.rect()));
    QColor grey(Qt::lightGray);
    grey.setAlphaF(0.2);
    painter->fillRect(rect, grey);
    QPen pen(Qt::lightGray);
    // Width 0 is a cosmetic pen: one pixel wide at any zoom.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}

} // namespace

void RendererGallery::render(QPainter *painter, RendererContext *context)
{
    painter->save();
    PageItem *item = context->pageItem();
    auto *gallery = item ? dynamic_cast<DataItemGallery *>(item->data()) : nullptr;
    if (!gallery) {
        painter->restore();
        return;
    }
    const QRectF rect = item->rect();
    painter->setClipRect(rect, Qt::ReplaceClip);
    Project *project = ProjectProxyGlobal::currentProject();
    DataResponsiveGallery *record = gallery->responsiveGallery(item->pageContext().screenKey());
    bool painted = false;
    if (project && record) {
        const QSize size = record->geometry().size();
        GalleryThumbnailGrid grid;
        grid.setup(*gallery, *record);
        grid.compute(size);
        ImageLoaderDelegate *loader = context->imageLoader();
        loader->setRenderImageAsSquare(true);
        const QList<DataItemSlideshowEntry> &entries = gallery->source().entries();
        for (int i = 0; i < entries.size(); ++i) {
            if (!grid.isCellVisible(i))
                continue;
            // The grid counts from the box's top left corner, the item from its centre. In a 320
            // by 180 box a cell at (16, 45) moves to (-144, -45).
            const QRectF cell =
                QRectF(grid.cellRect(i)).translated(-size.width() / 2.0, -size.height() / 2.0);
            loader->paint(painter, entries.at(i).uuid(),
                          entries.at(i).sourcePicturePath(project, gallery->collectionUuid()), cell);
            // Records that a cell was handed to the loader, whatever the loader drew there.
            painted = true;
        }
    }
    if (!painted)
        paintWarning(painter, rect);
    painter->restore();
}
