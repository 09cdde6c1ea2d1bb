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
// when the file is not a readable picture. A file's header is read once
// while the file stays the same (not written again, nothing renamed over
// it). Safe on any thread.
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

// Writes the picture into the open device in the format (a QImageWriter
// format name, any case) with the settings that suit the format: JPEG at the
// quality (0 to 100, -1 the default) with Huffman tables made for the
// picture (smaller, same pixels), a grey picture in one channel; PNG at
// zlib's strongest compression whatever the quality, since the format loses
// nothing and Qt's PNG writer would read a JPEG quality as a compression
// level (85 gives level 1); other formats at the quality. False with the
// writer's reason in error.
bool writeImage(const QImage &image, QIODevice *device, const QByteArray &format, int quality,
                QString *error = nullptr);
// The same, a JPEG written progressive.
bool writeProgressiveImage(const QImage &image, QIODevice *device, const QByteArray &format, int quality);

} // namespace ImageUtils
