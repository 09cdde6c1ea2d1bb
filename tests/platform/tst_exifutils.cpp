/*
 * Checks the reading of the EXIF orientation tag and its translation into a rotation in degrees.
 * The inputs are JPEG and TIFF blocks assembled in memory by helper functions, intact, cut short
 * or altered at one chosen byte. exifOrientation() works on bytes and yields the orientation, or 0
 * when no usable tag is found; imageExifRotation() takes the path of a file and yields 0, 90, 180
 * or 270.
 */
#include "ExifSegments.h"
#include "ExifUtils.h"
#include "TestMain.h"

#include <QImageReader>
#include <QTemporaryDir>

class TestExifUtils : public QObject
{
    Q_OBJECT

private slots:
    void orientations_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("rotation");
        // Indexed by orientation, so entry 0 only fills the place. The mirrored orientations 2, 4,
        // 5 and 7 get a rotation without the mirroring: 5 gives 270 and 7 gives 90.
        const int rotations[] = {0, 0, 0, 180, 180, 270, 90, 90, 270};
        for (bool bigEndian : {false, true}) {
            for (int orientation = 1; orientation <= 8; ++orientation) {
                // II and MM are the TIFF marks for little-endian and big-endian data.
                const QString name = QStringLiteral("%1 %2").arg(bigEndian ? "MM" : "II").arg(orientation);
                QTest::newRow(qPrintable(name)) << bigEndian << orientation << rotations[orientation];
            }
        }
    }

    void orientations()
    {
        QFETCH(bool, bigEndian);
        QFETCH(int, orientation);
        QFETCH(int, rotation);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(realJpegWithExif(exifSegment(tiff(bigEndian, 0x0112, 3, orientation))));
        // Closed first, so that the bytes have left the buffer before the file is read again by
        // its name.
        file.close();
        QCOMPARE(ExifUtils::imageExifRotation(path), rotation);
        // Qt's reader decodes the same tag: the rotations of the unmirrored
        // orientations must agree with it.
        const QImageIOHandler::Transformations qt = QImageReader(path).transformation();
        if (orientation == 6)
            QCOMPARE(qt, QImageIOHandler::TransformationRotate90);
        if (orientation == 8)
            QCOMPARE(qt, QImageIOHandler::TransformationRotate270);
        if (orientation == 3)
            QCOMPARE(qt, QImageIOHandler::TransformationRotate180);
    }

    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("orientation");
        const QByteArray good = exifSegment(tiff(true, 0x0112, 3, 6));
        QTest::newRow("found after other segments") << jpegHeader(good) << 6;
        // Marker 0xe1 is shared with other metadata, so the search must go on past an APP1 segment
        // that is not EXIF.
        QTest::newRow("found after a non-EXIF APP1")
            << jpegHeader(segment(0xe1, "http://ns.adobe.com/xap/1.0/\0<x/>") + good) << 6;
        QTest::newRow("fill bytes before a marker") << jpegHeader(QByteArray(1, '\xff') + good) << 6;
        QTest::newRow("no EXIF") << jpegHeader(QByteArray()) << 0;
        QTest::newRow("EXIF after the picture data") << jpegHeader(QByteArray()) + good << 0;
        QTest::newRow("other tags only") << jpegHeader(exifSegment(tiff(false, 0x010f, 3, 6))) << 0;
        // The orientation tag has type 3, a 16-bit value; the same tag with type 4 is ignored.
        QTest::newRow("orientation of the wrong type")
            << jpegHeader(exifSegment(tiff(false, 0x0112, 4, 6))) << 0;
        QTest::newRow("orientation out of range") << jpegHeader(exifSegment(tiff(false, 0x0112, 3, 9))) << 0;
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) + good << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("cut inside the EXIF block") << jpegHeader(good).left(30) << 0;
        QTest::newRow("cut inside a segment length")
            << be16(0xffd8) + QByteArray(1, '\xff') + '\xe1' + '\x01' << 0;
        QByteArray badOffset = tiff(false, 0x0112, 3, 6);
        // Byte 4 is the low byte of the little-endian directory offset, which thereby becomes at
        // least 240.
        badOffset[4] = '\xf0';
        QTest::newRow("directory offset past the end") << jpegHeader(exifSegment(badOffset)) << 0;
        QByteArray manyEntries = tiff(true, 0x0010, 3, 1);
        // Byte 8 follows the eight-byte TIFF header and is the high byte of a big-endian entry
        // count, which now announces at least 0xff00 = 65280 entries. As the tag is not the
        // orientation, the reader has to walk on and stop at the end of the data.
        manyEntries[8] = '\xff';
        QTest::newRow("entry count past the end") << jpegHeader(exifSegment(manyEntries)) << 0;
        QByteArray badMagic = tiff(false, 0x0112, 3, 6);
        // TIFF requires the number 42 after the byte-order mark.
        badMagic[2] = 43;
        QTest::newRow("not a TIFF block") << jpegHeader(exifSegment(badMagic)) << 0;
        // A segment length includes its own two bytes, so 1 cannot be valid: taking 2 away would
        // leave a negative payload.
        QTest::newRow("segment length below 2") << be16(0xffd8) + be16(0xffe1) + be16(1) + good << 0;
    }

    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, orientation);
        QCOMPARE(ExifUtils::exifOrientation(bytes), orientation);
    }

    void missingFileHasNoRotation()
    {
        QCOMPARE(ExifUtils::imageExifRotation(QStringLiteral("/nonexistent/photo.jpg")), 0);
    }
};

PLATFORM_TEST_MAIN(TestExifUtils)

#include "tst_exifutils.moc"
