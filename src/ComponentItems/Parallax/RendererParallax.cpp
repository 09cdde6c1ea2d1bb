/*
 * Paints a parallax zone in the editor by drawing at most two bands of its picture, one on each
 * side of the seam where the picture repeats. The render step finds the zone and its picture file,
 * asks the image loader for a pixmap sized to cover the zone, and turns the view's scroll into a
 * vertical shift. The helpers then work in picture pixels and multiply by the scale to get back to
 * zone pixels. The natural size is cached between paints.
 */
#include "RendererParallax.h"

#include "ComponentItems/Parallax/DataItemParallax.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "ImageAsyncLoadingInfos.h"
#include "ImageLoaderDelegate.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QPainter>
#include <QtMath>

namespace {

// Without a scene or a view the scroll counts as 0, so the zone is still painted.
int verticalScroll(PageItem *item)
{
    Scene *scene = item->editorScene();
    auto *view = scene ? qobject_cast<View *>(scene->firstView()) : nullptr;
    return view ? view->scrollValues().y() : 0;
}

// The part of the picture shown in a band at the picture's scale, centred
// horizontally; its vertical place is left to the caller.
QRectF bandSource(const QPixmap &picture, const QRectF &band, double scale)
{
    // The covering size equals the band on one side and is no smaller on the other, so fitting the
    // band into it gives back the band's own size. Dividing by the scale then enlarges the
    // picture: at scale 2 a 400 by 200 band shows 200 by 100 picture pixels.
    const QSizeF covered = QSizeF(picture.size()).scaled(band.size(), Qt::KeepAspectRatioByExpanding);
    QRectF source(QPointF(), band.size().scaled(covered, Qt::KeepAspectRatio) / scale);
    source.moveCenter(QRectF(picture.rect()).center());
    return source;
}

// Tiles the picture vertically into the rectangle: the seam between the
// end and the beginning of the picture follows the vertical shift.
void drawTiled(QPainter *painter, const QPixmap &picture, const QRectF &rect, double shift, double scale)
{
    const QSizeF covered = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF source = bandSource(picture, rect, scale).translated(0, -shift);
    // The covering height is at least the zone's and the scale at least 1, so a tile is no shorter
    // than the zone and two bands are enough.
    const double tile = covered.height() * scale;
    // An empty picture has no tile to repeat.
    if (tile <= 0)
        return;
    // The seam is brought above -tile and up to 0. A 400 by 200 zone with a 400 by 400 picture at
    // scale 1 and no shift has its source top at 100, which becomes -300. A shift of 150 gives
    // -50: the seam shows 50 below the zone's top.
    double seam = source.top() * scale;
    if (seam > 0)
        seam -= int(qCeil(seam / tile)) * tile;
    if (-seam >= tile)
        seam += int(qFloor(-seam / tile)) * tile;

    QRectF upper = rect;
    upper.setBottom(rect.top() - seam);
    double excess = 0;
    if (upper.bottom() > rect.bottom()) {
        // With the seam at -300 in a zone 200 high, the upper band would run 100 past the bottom.
        // It is cut there and its source moved up by 100, to rows 200 less 100 up to 300.
        excess = (upper.bottom() - rect.bottom()) / scale;
        upper.setBottom(rect.bottom());
    }
    if (!upper.isEmpty()) {
        // The band above the seam shows the end of the picture.
        QRectF top = bandSource(picture, upper, scale);
        top.moveBottom(picture.height());
        top.translate(0, -excess);
        painter->drawPixmap(upper, picture, top);
    }

    QRectF lower = rect;
    lower.setTop(rect.top() - seam);
    if (!lower.isEmpty()) {
        QRectF bottom = bandSource(picture, lower, scale);
        bottom.moveTop(0);
        painter->drawPixmap(lower, picture, bottom);
    }
}

} // namespace

void RendererParallax::render(QPainter *painter, RendererContext *context)
{
    PageItem *item = context->pageItem();
    auto *zone = item ? dynamic_cast<DataItemParallax *>(item->data()) : nullptr;
    Project *project = ProjectProxyGlobal::currentProject();
    if (!zone || !project || zone->image().isUuidResEmpty())
        return;
    RefResourceFileEntry *entry = project->resourcesHandler()->findFile(zone->image().uuidRes());
    if (!entry)
        return;
    painter->save();
    const QRectF rect = item->rect();
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QString key = ScreenRespManager::instance()->current().key();
    const double scale = zone->scaleFactor();
    const double speed = zone->parallax().speedPercent(key) / 100.0;
    const QString path = entry->localFilePath(project);
    // The smallest size that covers the zone in the picture's proportions: 1600 by 900 for a 400
    // by 400 zone gives 711 by 400.
    const QSize wanted = naturalSize(path, zone->image().syncKey())
                             .scaled(rect.size().toSize(), Qt::KeepAspectRatioByExpanding);
    const QPixmap picture =
        context->imageLoader()->getImage(ImageAsyncLoadingInfos(zone->image().syncKey(), path, wanted, true));
    if (!picture.isNull()) {
        // The scroll part is divided by the scale because drawing multiplies it again: 100
        // scrolled at 50 percent and scale 2 is 25 picture pixels, seen as 50.
        const double shift = verticalScroll(item) * speed / scale + zone->parallax().offsetY(key);
        drawTiled(painter, picture, rect, shift, scale);
    }
    painter->restore();
}

QSize RendererParallax::naturalSize(const QString &path, const QString &pictureKey)
{
    // The line break keeps the joined key from being empty, so the first call differs from the
    // initial key and reads the file.
    const QString key = pictureKey + QLatin1Char('\n') + path;
    if (key != mSizeKey) {
        mNaturalSize = ImageUtils::imageSize(path);
        mSizeKey = key;
    }
    return mNaturalSize;
}
