/*
 * Walks the JPEG segments to the EXIF block, searches the first TIFF directory in it for the
 * orientation, and turns that into a rotation. Data that does not fit gives 0 at each step, which
 * ends as no rotation.
 */
#include "ExifUtils.h"

#include <QFile>

namespace {

// The EXIF block lives in an APP1 segment near the start of the file; the
// segments before it are small.
const qint64 HEADER_BYTES = 256 * 1024;
const quint16 TAG_ORIENTATION = 0x0112;
const quint16 TYPE_SHORT = 3;

// Bounds-checked reads of a byte block in one byte order.
class ByteReader
{
public:
    ByteReader(const QByteArray &bytes, bool bigEndian) : mBytes(bytes), mBigEndian(bigEndian) {}

    // The reads below do not check bounds themselves, so callers ask this first. 64-bit sums keep
    // a 32-bit offset taken from the file from overflowing.
    bool has(qint64 offset, qint64 size) const { return offset >= 0 && offset + size <= mBytes.size(); }
    quint32 byte(qint64 offset) const { return quint8(mBytes.at(int(offset))); }
    quint32 u16(qint64 offset) const
    {
        return mBigEndian ? (byte(offset) << 8 | byte(offset + 1)) : (byte(offset + 1) << 8 | byte(offset));
    }
    quint32 u32(qint64 offset) const
    {
        return mBigEndian ? (u16(offset) << 16 | u16(offset + 2)) : (u16(offset + 2) << 16 | u16(offset));
    }

private:
    // A reference, not a copy: the bytes must outlive the reader.
    const QByteArray &mBytes;
    bool mBigEndian;
};

int orientationFromTiff(const QByteArray &tiff)
{
    if (tiff.size() < 8 || (!tiff.startsWith("II") && !tiff.startsWith("MM")))
        return 0;
    const ByteReader reader(tiff, tiff.startsWith("MM"));
    if (reader.u16(2) != 42)
        return 0;
    const qint64 directory = reader.u32(4);
    if (!reader.has(directory, 2))
        return 0;
    const qint64 entries = reader.u16(directory);
    for (qint64 i = 0; i < entries; ++i) {
        // Entries of 12 bytes follow a two-byte count: with the directory at 8, entry 1 starts at
        // 22.
        const qint64 entry = directory + 2 + 12 * i;
        if (!reader.has(entry, 12))
            return 0;
        if (reader.u16(entry) != TAG_ORIENTATION)
            continue;
        // A SHORT fills the first two bytes of the four-byte value field, in either byte order.
        const int value = int(reader.u16(entry + 8));
        return reader.u16(entry + 2) == TYPE_SHORT && value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}

// These markers have no length field, so reading one would misplace the walk.
bool isStandaloneMarker(quint32 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

} // namespace

namespace ExifUtils {

int imageExifRotation(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return rotationOfOrientation(exifOrientation(file.read(HEADER_BYTES)));
}

int exifOrientation(const QByteArray &jpeg)
{
    const ByteReader reader(jpeg, true);
    if (!reader.has(0, 2) || reader.u16(0) != 0xFFD8)
        return 0;
    qint64 pos = 2;
    while (reader.has(pos, 2)) {
        if (reader.byte(pos) != 0xFF)
            return 0;
        const quint32 marker = reader.byte(pos + 1);
        if (marker == 0xFF || isStandaloneMarker(marker)) {
            // A second 0xFF is padding: moving one byte lets it begin the next marker.
            pos += marker == 0xFF ? 1 : 2;
            continue;
        }
        // Start of the picture data or its end: no EXIF block before it.
        if (marker == 0xDA || marker == 0xD9 || !reader.has(pos + 2, 2))
            return 0;
        const qint64 length = reader.u16(pos + 2);
        // The length counts its own two bytes; 16 means 14 bytes of content and a step of 18.
        if (length < 2)
            return 0;
        const QByteArray segment = jpeg.mid(int(pos + 4), int(length - 2));
        // The explicit size keeps the two zero bytes. Other APP1 segments are passed over.
        if (marker == 0xE1 && segment.startsWith(QByteArray("Exif\0\0", 6)))
            return orientationFromTiff(segment.mid(6));
        pos += 2 + length;
    }
    return 0;
}

int rotationOfOrientation(int orientation)
{
    switch (orientation) {
    case 3:
    case 4:
        return 180;
    case 5:
    case 8:
        return 270;
    case 6:
    case 7:
        return 90;
    // Includes 2, which is mirrored without rotation.
    default:
        return 0;
    }
}

} // namespace ExifUtils
