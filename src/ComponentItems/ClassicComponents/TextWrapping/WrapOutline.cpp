#include "WrapOutline.h"

#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "ImageUtils.h"
#include "Properties/ImageDisplayProperties.h"

#include <QImage>
#include <QImageReader>
#include <QLineF>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

namespace {

const int ANALYSIS_SIDE = 300;
const int SAMPLE_STEP = 5;
// A sample covers the 7 x 7 square around it: the points from -3 to +3.
const int SAMPLE_REACH = 3;

// The union of the regions, merged pairwise so that each rectangle takes
// part in a logarithmic number of unions.
QRegion unite(QVector<QRegion> regions)
{
    if (regions.isEmpty())
        return QRegion();
    while (regions.size() > 1) {
        QVector<QRegion> merged;
        merged.reserve((regions.size() + 1) / 2);
        for (int i = 0; i + 1 < regions.size(); i += 2)
            merged.append(regions.at(i).united(regions.at(i + 1)));
        if (regions.size() % 2)
            merged.append(regions.last());
        regions = merged;
    }
    return regions.first();
}

} // namespace

bool WrapOutline::load(const QString &path)
{
    mPolygon.clear();
    mSize = QSize();
    if (path.isEmpty())
        return false;
    QSize analysis = ImageUtils::imageSize(path);
    if (!analysis.isValid() || analysis.isEmpty())
        return false;
    if (analysis.width() > ANALYSIS_SIDE || analysis.height() > ANALYSIS_SIDE)
        analysis.scale(ANALYSIS_SIDE, ANALYSIS_SIDE, Qt::KeepAspectRatio);
    QImageReader reader(path);
    reader.setScaledSize(analysis);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    mSize = image.size();
    mPolygon = alphaOutline(image);
    return true;
}

QPolygon WrapOutline::placeInBox(const QRect &box, const QSize &displayed,
                                 const ImageDisplayProperties &display, int margin) const
{
    if (mPolygon.isEmpty() || mSize.isEmpty() || !displayed.isValid())
        return QPolygon();
    ImageDisplayGeometry geometry;
    display.computeDisplay(box.size(), displayed, &geometry);
    // Each axis has its own factor: the analysis size is rounded to whole
    // pixels, so one factor for both would stretch tall or wide pictures.
    const QTransform scale = QTransform::fromScale(double(displayed.width()) / mSize.width(),
                                                   double(displayed.height()) / mSize.height());
    QRegion area = dilatedRegion(QRegion(scale.map(mPolygon)), margin);
    const int type = display.displayType();
    if (type == ImageDisplayProperties::COVER || type == ImageDisplayProperties::CONSTANT) {
        area &= geometry.sourceRect;
        area.translate(-geometry.sourceRect.topLeft());
    }
    area.translate(box.topLeft() + geometry.offset);
    return regionPolygon(area);
}

QPolygon alphaOutline(const QImage &image)
{
    if (image.isNull())
        return QPolygon();
    const bool opaque = !image.hasAlphaChannel();
    const QImage pixels = opaque ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // One region per sample row: its runs of visible samples, each run one
    // rectangle. Runs of a row never touch (an invisible sample lies between
    // them), so the row's rectangles can be set at once.
    QVector<QRegion> rows;
    for (int y = SAMPLE_REACH; y - SAMPLE_REACH < height; y += SAMPLE_STEP) {
        if (y >= height)
            break;
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        QVector<QRect> runs;
        int runStart = -1;
        int runEnd = -1;
        for (int x = SAMPLE_REACH; x - SAMPLE_REACH < width; x += SAMPLE_STEP) {
            const bool visible = x < width && (opaque || qAlpha(line[x]) > 0);
            if (visible) {
                if (runStart < 0)
                    runStart = x;
                runEnd = x;
                continue;
            }
            if (runStart >= 0)
                runs.append(QRect(QPoint(runStart - SAMPLE_REACH, y - SAMPLE_REACH),
                                  QPoint(runEnd + SAMPLE_REACH - 1, y + SAMPLE_REACH - 1)));
            runStart = -1;
        }
        if (runStart >= 0)
            runs.append(QRect(QPoint(runStart - SAMPLE_REACH, y - SAMPLE_REACH),
                              QPoint(runEnd + SAMPLE_REACH - 1, y + SAMPLE_REACH - 1)));
        if (!runs.isEmpty()) {
            QRegion row;
            row.setRects(runs.constData(), runs.size());
            rows.append(row);
        }
    }
    // A region's rectangle of 6 x 6 pixels becomes the square of corners
    // x - 3 to x + 3: the polygon of the 7 x 7 pixel square of the sample.
    return regionPolygon(unite(rows));
}

QPolygon dilateWrapPolygon(const QPolygon &polygon, int margin)
{
    if (margin <= 0 || polygon.isEmpty())
        return polygon;
    return regionPolygon(dilatedRegion(QRegion(polygon), margin));
}

QRegion dilatedRegion(const QRegion &region, int margin)
{
    if (margin <= 0)
        return region;
    QVector<QRegion> copies{region};
    for (int angle = 0; angle < 360; angle += 45) {
        QLineF step(0, 0, margin, 0);
        step.setAngle(angle);
        // Whole pixels, truncated toward zero.
        copies.append(region.translated(int(step.dx()), int(step.dy())));
    }
    return unite(copies);
}

QPolygon regionPolygon(const QRegion &region)
{
    if (region.isEmpty())
        return QPolygon();
    // One closed square per rectangle; the rectangles never overlap, so the
    // polygon covers their pixels under the odd-even rule.
    QPainterPath path;
    path.addRegion(region);
    return path.toFillPolygon().toPolygon();
}
