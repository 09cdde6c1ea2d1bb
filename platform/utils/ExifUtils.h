#pragma once

#include <QByteArray>
#include <QString>

// The EXIF orientation of JPEG files, read from the file header.
namespace ExifUtils {

// Clockwise rotation in degrees (0, 90, 180 or 270) that shows the picture
// upright; 0 without EXIF orientation. Mirrored orientations give the
// rotation part of their transform.
int imageExifRotation(const QString &path);
// The EXIF orientation tag (1 to 8) of JPEG bytes, 0 when there is none or
// the bytes are not a well-formed JPEG header.
int exifOrientation(const QByteArray &jpeg);
// Rotation of an orientation tag value, as imageExifRotation.
int rotationOfOrientation(int orientation);

} // namespace ExifUtils
