#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QIODevice;

// Picture helpers. The tinting and opacity helpers return a new picture and
// keep the size; every pixel keeps its own transparency.
namespace ImageUtils {

// The size read from the file header (the picture is not decoded); invalid
// when the file is not a readable picture.
QSize imageSize(const QString &path);
// The picture read from path at the largest size fitting in size, keeping
// its aspect ratio (vector pictures are rendered at that size); null when
// unreadable.
QPixmap scaledPixmapFromFilepath(const QString &path, const QSize &size);
// The picture of a file decoded directly at a reduced size and turned upright
// by its EXIF orientation: fitting inside size, or covering it and then cut
// to it exactly around its centre when crop is set. An invalid size keeps the
// natural size. Null when the file cannot be read. Safe on any thread.
QImage readUprightImage(const QString &path, const QSize &size, bool crop);

// Every pixel painted in color, its alpha multiplied by the colour's.
QImage colorize(const QImage &image, const QColor &color);
QPixmap colorize(const QPixmap &pixmap, const QColor &color);
// Alpha multiplied by opacity (0 to 1).
QImage applyOpacity(const QImage &image, qreal opacity);
QPixmap applyOpacity(const QPixmap &pixmap, qreal opacity);
// Grey levels, alpha kept.
QImage toGray(const QImage &image);
QPixmap toGray(const QPixmap &pixmap);

// Writes the picture into the open device as a progressive JPEG (other
// formats as usual) with the given quality (0 to 100, -1 the default).
bool writeProgressiveImage(const QImage &image, QIODevice *device, const QByteArray &format, int quality);

} // namespace ImageUtils
