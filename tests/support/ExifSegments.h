#pragma once

// JPEG header pieces for tests of the EXIF orientation: segments, a TIFF
// block of one entry, and real JPEG files with an EXIF block inserted.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray be16(int value)
{
    return QByteArray(1, char((value >> 8) & 0xff)) + QByteArray(1, char(value & 0xff));
}

// A TIFF block holding one IFD entry (tag, type, value) in the byte order.
inline QByteArray tiff(bool bigEndian, int tag, int type, int value)
{
    auto u16 = [bigEndian](int v) {
        const QByteArray b = be16(v);
        return bigEndian ? b : QByteArray(1, b.at(1)) + b.at(0);
    };
    auto u32 = [&u16, bigEndian](int v) {
        return bigEndian ? u16(v >> 16) + u16(v) : u16(v) + u16(v >> 16);
    };
    return QByteArray(bigEndian ? "MM" : "II") + u16(42) + u32(8) + u16(1) + u16(tag) + u16(type) + u32(1) +
           u16(value) + u16(0) + u32(0);
}

inline QByteArray segment(int marker, const QByteArray &payload)
{
    return be16(0xff00 | marker) + be16(payload.size() + 2) + payload;
}

inline QByteArray exifSegment(const QByteArray &tiffBlock)
{
    return segment(0xe1, QByteArray("Exif\0\0", 6) + tiffBlock);
}

// The APP1 segment of an EXIF orientation tag (1 to 8).
inline QByteArray exifOrientationSegment(int orientation)
{
    return exifSegment(tiff(true, 0x0112, 3, orientation));
}

inline QByteArray jpegHeader(const QByteArray &segments)
{
    return be16(0xffd8) + segment(0xe0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14)) + segments + be16(0xffda);
}

// The picture as a JPEG file, with the EXIF block (when not empty) inserted
// after its start marker.
inline QByteArray jpegWithExif(const QImage &image, const QByteArray &exif)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes.left(2) + exif + bytes.mid(2);
}

// A real JPEG (8 by 4, red) with the EXIF block inserted after its start marker.
inline QByteArray realJpegWithExif(const QByteArray &exif)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return jpegWithExif(image, exif);
}
