#pragma once

#include <QPolygon>
#include <QSize>

class ImageDisplayProperties;
class QImage;
class QRect;
class QRegion;

// The outline of the visible pixels of a picture, read once at an analysis
// size of at most 300 x 300 pixels: the polygon in the pixels of that
// analysis image, and the analysis size (invalid when nothing was read).
class WrapOutline
{
public:
    // Reads the picture at path; false, and an empty outline, when it
    // cannot be read.
    bool load(const QString &path);

    const QPolygon &polygon() const { return mPolygon; }
    QSize size() const { return mSize; }

    // The outline in the frame of a wrapper's box: scaled to the displayed
    // picture size, grown by the margin, cut to the part of the picture the
    // box shows (COVER and CONSTANT) and placed where the display puts the
    // picture in the box.
    QPolygon placeInBox(const QRect &box, const QSize &displayed, const ImageDisplayProperties &display,
                        int margin) const;

private:
    QPolygon mPolygon;
    QSize mSize;
};

// The union of 7 x 7 squares centred every 5 pixels (from (3, 3)) on the
// samples whose alpha is above 0; empty for a fully transparent image.
QPolygon alphaOutline(const QImage &image);
// The polygon united with eight copies of it moved by the margin at the
// angles 0, 45, ... 315 degrees; unchanged for a margin of 0 or less.
QPolygon dilateWrapPolygon(const QPolygon &polygon, int margin);
// The same growth on the pixels of a region.
QRegion dilatedRegion(const QRegion &region, int margin);
// A polygon covering the pixels of the region (odd-even rule): one closed
// square per rectangle of the region.
QPolygon regionPolygon(const QRegion &region);
