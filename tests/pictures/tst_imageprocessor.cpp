/*
 * Runs ImageProcessor::processFile on fixture and generated pictures and examines the files it
 * writes: size, format, quality, pixels, or equality with the source byte by byte. Most tests are
 * tables of parameter records; the test body adds a destination of its own, runs the processor and
 * reads the result back. Copying, encoding again, turning, cropping, reducing and failing each
 * have their own table, and the failures also check the log and that the destination is left as it
 * was. The last tests cover how a file type is told from a format name or from content. One
 * temporary folder serves the whole run, so tests keep to separate subfolders and name files after
 * their rows.
 */
#include "AppTestMain.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageProcessor/ImageProcessor.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "PictureTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>

// Both types are used as columns of test data, which are passed through the meta type system.
Q_DECLARE_METATYPE(ImageProcessorParams)
Q_DECLARE_METATYPE(ImageFileType)

namespace {

// Leaves the destination empty for the test body to fill in. The other fields keep their defaults,
// which the tables rely on: a limit of 800 x 800, quality 80 and copying when the picture fits.
ImageProcessorParams paramsFor(const QString &fixture)
{
    ImageProcessorParams params;
    params.sourcePath = picturePath(fixture);
    return params;
}

// Works on its own copy, so a base record can serve several rows. The flags are replaced, not
// added to those already set.
ImageProcessorParams withFlags(ImageProcessorParams params, int flags)
{
    params.flags = flags;
    return params;
}

// Changes a copy as well, so the record passed in keeps its limit for later rows.
ImageProcessorParams withMaxSize(ImageProcessorParams params, const QSize &maxSize)
{
    params.maxSize = maxSize;
    return params;
}

// The bounds are wide because JPEG shifts colours a little; the same goes for the three tests
// below.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// The fixtures' two colours: orange ground, navy block.
bool isOrange(QRgb pixel)
{
    // The ground is 255, 165, 0, so its green lies between the bounds, which keeps out both red
    // and white.
    return qRed(pixel) > 200 && qGreen(pixel) > 130 && qGreen(pixel) < 200 && qBlue(pixel) < 60;
}

// Navy is a dark blue, about 128 in the blue channel, so the bound is well under the 200 used for
// bright channels.
bool isNavy(QRgb pixel)
{
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 90;
}

// Whether the two colours are within the tolerance on every channel.
bool nearColour(const QColor &actual, const QColor &expected, int tolerance)
{
    // Alpha is not compared; callers that care about it have to look at it themselves.
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A block of the colour on a transparent ground of another colour, pixel
// by pixel (no blending), as a PNG stores it: colour not premultiplied.
QImage drawBlockOnTransparency(QRgb ground, QRgb block)
{
    QImage picture(200, 200, QImage::Format_ARGB32);
    picture.fill(ground);
    // The block covers x 53 to 146 and y 47 to 140. Reduced from 200 to 37 pixels, about 5.4 to
    // one, its edges fall near 9.8 and 27.2 across and 8.7 and 26.1 down. None meets a pixel
    // border, so the result has blended edge pixels to check.
    for (int y = 47; y < 141; ++y)
        for (int x = 53; x < 147; ++x)
            picture.setPixel(x, y, block);
    return picture;
}

// Grey rings around the centre whose spacing shrinks outwards, down to two
// pixels (the finest a picture holds) at the middle of the sides.
QImage drawRings(int side)
{
    QImage rings(side, side, QImage::Format_RGB32);
    const double radius = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from pixel centres, hence the 0.5. Past the radius the distance is held, so
            // the corners are one flat shade instead of rings finer than the pixels can show.
            const double distance = std::min(std::hypot(x + 0.5 - radius, y + 0.5 - radius), radius);
            // The phase grows with the square of the distance, so a ring is 2 * radius / distance
            // pixels wide. With a radius of 400 that is 8 pixels at distance 100, 5 at 160 and 2
            // at the edge. The cosine is mapped to 0 to 255.
            const int grey = qRound(127.5 + 127.5 * std::cos(M_PI / 2 * distance * distance / radius));
            rings.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return rings;
}

// The standard deviation of the lightness of the pixels whose distance from
// the centre, as a share of half the smaller side, lies between the bounds.
double ringDeviation(const QImage &picture, double inner, double outer)
{
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    const double radius = std::min(centre.x(), centre.y());
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Each axis is scaled to the smaller half side first, so the ellipses of a stretched
            // picture count as circles. At 150 x 90 the half sides are 75 and 45, and x offsets
            // are multiplied by 0.6. The last division turns the distance into a share of the
            // radius.
            const double distance = std::hypot((x + 0.5 - centre.x()) * radius / centre.x(),
                                               (y + 0.5 - centre.y()) * radius / centre.y()) /
                                    radius;
            if (distance < inner || distance > outer)
                continue;
            const int grey = qGray(picture.pixel(x, y));
            sum += grey;
            squares += grey * grey;
            ++count;
        }
    }
    // Some pixels must lie between the bounds, or this divides by zero.
    const double mean = sum / count;
    // The root of the mean square less the squared mean: 0 for an even grey, about 90 for rings
    // that swing over the full range.
    return std::sqrt(squares / count - mean * mean);
}

} // namespace

class TestImageProcessor : public QObject
{
    Q_OBJECT

private slots:
    void reEncodes_data();
    void reEncodes();
    void copiesUnchanged_data();
    void copiesUnchanged();
    void turnsUprightByExifOrientation_data();
    void turnsUprightByExifOrientation();
    void failures_data();
    void failures();
    void reductionAveragesPatternsFinerThanItsPixels_data();
    void reductionAveragesPatternsFinerThanItsPixels();
    void reductionKeepsColoursBesideTransparency_data();
    void reductionKeepsColoursBesideTransparency();
    void resizesToTheExactSize_data();
    void resizesToTheExactSize();
    void cropKeepsItsRegion_data();
    void cropKeepsItsRegion();
    void scaleCropMultipliesRectangleAndReference();
    void aCropBeyondTheLargestPictureIsMadeWithinIt();
    void typeFromFormatName_data();
    void typeFromFormatName();
    void typeOfFileReadsContent_data();
    void typeOfFileReadsContent();

private:
    // Made once and kept for all tests and rows, so a destination used twice would still hold the
    // earlier file.
    QTemporaryDir mDir;
};

void TestImageProcessor::reEncodes_data()
{
    QTest::addColumn<ImageProcessorParams>("params");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("format");
    // -1: not checked (PNG).
    QTest::addColumn<int>("quality");
    // An empty string means that the interlace is not checked.
    QTest::addColumn<QString>("interlace");

    const ImageProcessorParams square = paramsFor("square-900x900.jpg");
    // 900 x 900 is 810000 pixels, over the 640000 of the default limit.
    QTest::newRow("a picture over the limit's area is brought to 800 x 800 at quality 80")
        << square << "out.jpg"
        << "800x800"
        << "JPEG" << 80 << "None";
    QTest::newRow("a maximum size with a zero side stands for 800 x 800")
        << withMaxSize(square, QSize(0, 500)) << "out.jpg"
        << "800x800"
        << "JPEG" << 80 << "None";
    // 2000 x 100 is 200000 pixels, under the limit's 640000, so nothing is reduced. The file is
    // still encoded again, not copied, though its width is more than 800.
    QTest::newRow("a long thin picture under the limit's area keeps its size")
        << paramsFor("wide-2000x100.jpg") << "out.jpg"
        << "2000x100"
        << "JPEG" << 80 << "None";
    // Bringing the width from 2000 to 10 divides by 200, which would leave the height at half a
    // pixel; it is held at one.
    QTest::newRow("a long thin picture brought below a pixel across keeps one")
        << withMaxSize(paramsFor("wide-2000x100.jpg"), QSize(10, 10)) << "out.jpg"
        << "10x1"
        << "JPEG" << 80 << "None";
    ImageProcessorParams quality = square;
    quality.quality = 30;
    QTest::newRow("the quality asked for is written") << quality << "out.jpg"
                                                      << "800x800"
                                                      << "JPEG" << 30 << "None";

    // The limit is 800 x 800 here, and the picture is neither stretched to it nor copied, though
    // it would fit.
    ImageProcessorParams stretch = paramsFor("small-200x100.jpg");
    stretch.keepAspectRatio = false;
    QTest::newRow("without keeping the aspect ratio a picture that fits is encoded again, not enlarged")
        << stretch << "out.jpg"
        << "200x100"
        << "JPEG" << 80 << "None";
    // "JPEG" in the interlace column is how a progressive file is reported, against "None" for a
    // baseline one.
    QTest::newRow("a progressive JPEG is encoded again even when small")
        << withFlags(paramsFor("small-200x100.jpg"), ImageProcessorParams::ProgressiveJpeg) << "out.jpg"
        << "200x100"
        << "JPEG" << 80 << "JPEG";

    ImageProcessorParams noCopy = paramsFor("small-200x100.jpg");
    noCopy.copyIfFits = false;
    noCopy.quality = 85;
    QTest::newRow("without copy when it fits a picture that fits is encoded again, not enlarged")
        << noCopy << "out.jpg"
        << "200x100"
        << "JPEG" << 85 << "None";

    // The type follows the content, not the name of the source or the destination. Dropping the
    // aspect ratio is what has it encoded again, since at 40 x 30 it would otherwise fit and be
    // copied.
    ImageProcessorParams pngNamedJpeg = paramsFor("png-named.jpg");
    pngNamedJpeg.keepAspectRatio = false;
    QTest::newRow("PNG content named .jpg is written as PNG") << pngNamedJpeg << "out.jpg"
                                                              << "40x30"
                                                              << "PNG" << -1 << QString();

    // The 1000 x 500 picture is thought of as shown at 360 x 180. The rectangle from 90 to 270
    // across is then its middle square, 500 x 500 pixels of the source, and comes out at the
    // rectangle's own size of 180 x 180.
    ImageProcessorParams crop = paramsFor("frame-1000x500.jpg");
    crop.cropRect = QRect(90, 0, 180, 180);
    crop.cropReferenceSize = QSize(360, 180);
    crop.maxSize = QSize(360, 180);
    QTest::newRow("a crop keeps its rectangle of the picture shown in the reference frame")
        << crop << "out.jpg"
        << "180x180"
        << "JPEG" << 80 << "None";

    QTest::newRow("a picture far over the limit is decoded reduced, then brought to the limit")
        << withMaxSize(square, QSize(200, 200)) << "out.jpg"
        << "200x200"
        << "JPEG" << 80 << "None";
    // Replaces the rectangle and the reference but leaves maxSize at 360 x 180. It marks the same
    // middle square, since 45 / 180 equals 90 / 360, and the result takes the size of the new
    // rectangle and is not enlarged towards the limit.
    crop.scaleCrop(QRect(45, 0, 90, 90), QSize(180, 90), 1);
    QTest::newRow("a small crop of a large picture, decoded reduced") << crop << "out.jpg"
                                                                      << "90x90"
                                                                      << "JPEG" << 80 << "None";

    // The path after the prefix is the same as in the first row, and so is the expected result.
    ImageProcessorParams url = square;
    url.sourcePath = QStringLiteral("file://") + square.sourcePath;
    QTest::newRow("a file:// prefix is removed") << url << "out.jpg"
                                                 << "800x800"
                                                 << "JPEG" << 80 << "None";
}

void TestImageProcessor::reEncodes()
{
    QFETCH(ImageProcessorParams, params);
    QFETCH(QString, destination);
    params.destinationPath =
        mDir.filePath(QStringLiteral("reencoded/") + QTest::currentDataTag() + destination);
    // A former file there is replaced.
    const QString folder = QFileInfo(params.destinationPath).path();
    QVERIFY(QDir().mkpath(folder));
    // QFile::copy doesn't overwrite, so this also fails if two rows ever end up with the same
    // destination.
    QVERIFY(QFile::copy(picturePath("small-200x100.jpg"), params.destinationPath));
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    // Differing from the source shows that the picture was encoded and not copied; differing from
    // the file put there before shows that it was replaced.
    QVERIFY(!sameFileBytes(params.sourcePath, params.destinationPath));
    QVERIFY(!sameFileBytes(picturePath("small-200x100.jpg"), params.destinationPath));
    // Nothing of the work is left beside it.
    const QString written = QFileInfo(params.destinationPath).fileName();
    // Looks for files named after the destination with a dot and more behind it, hidden ones
    // included. The destination itself has no such dot and doesn't match.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(written + QLatin1Char('.')),
             QStringList());

    QFETCH(QString, size);
    QFETCH(QString, format);
    QCOMPARE(identifyPicture(params.destinationPath, "%wx%h %m"), size + QLatin1Char(' ') + format);
    QFETCH(int, quality);
    // The quality is estimated from the JPEG's own tables, so it tells what the encoder was really
    // given.
    if (quality >= 0)
        QCOMPARE(identifyPicture(params.destinationPath, "%Q").toInt(), quality);
    QFETCH(QString, interlace);
    if (!interlace.isEmpty())
        QCOMPARE(identifyPicture(params.destinationPath, "%[interlace]"), interlace);
}

void TestImageProcessor::copiesUnchanged_data()
{
    QTest::addColumn<ImageProcessorParams>("params");

    QTest::newRow("a JPEG within the limit") << paramsFor("small-200x100.jpg");
    QTest::newRow("a PNG with transparency within the limit") << paramsFor("alpha-100x80.png");
    // The crop has a valid reference and the limit is smaller than the picture, so either could
    // change another kind of file. A GIF is passed on whole in spite of both.
    ImageProcessorParams gif = withMaxSize(paramsFor("two-frames.gif"), QSize(10, 10));
    gif.cropRect = QRect(0, 0, 4, 4);
    gif.cropReferenceSize = QSize(8, 8);
    QTest::newRow("a GIF even with a crop and a smaller limit") << gif;
    QTest::newRow("an SVG picture") << withMaxSize(paramsFor("drawing.svg"), QSize(10, 10));
    // Without ApplyExifRotation the stored pixels and the orientation tag stay together in the
    // copy.
    QTest::newRow("an oriented JPEG when its orientation is not asked for") << paramsFor("oriented-6.jpg");
    // ProgressiveJpeg alone has the same picture encoded again, as a row of reEncodes_data()
    // shows. The second flag lets one that fits be copied as it is.
    QTest::newRow("a progressive JPEG asked for, copy allowed")
        << withFlags(paramsFor("small-200x100.jpg"),
                     ImageProcessorParams::ProgressiveJpeg | ImageProcessorParams::CopyWhenProgressive);
    // At 900 x 900 this picture is over the default limit and would be reduced without the flag.
    QTest::newRow("a picture over the limit when resizing is off")
        << withFlags(paramsFor("square-900x900.jpg"), ImageProcessorParams::NoResize);
}

void TestImageProcessor::copiesUnchanged()
{
    QFETCH(ImageProcessorParams, params);
    // The folder "copied" is not made here, so success also depends on processFile creating it.
    // The name has no extension either, which must not matter for a copy.
    params.destinationPath = mDir.filePath(QStringLiteral("copied/") + QTest::currentDataTag());
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    QVERIFY(sameFileBytes(params.sourcePath, params.destinationPath));
}

void TestImageProcessor::turnsUprightByExifOrientation_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("orientation 6, a quarter turn") << "oriented-6.jpg";
    QTest::newRow("orientation 5, a mirrored quarter turn") << "oriented-5.jpg";
}

// The fixtures are stored 300 x 200 and shown 200 x 300 with a red block in
// their top-left corner.
void TestImageProcessor::turnsUprightByExifOrientation()
{
    QFETCH(QString, source);
    ImageProcessorParams params = withFlags(paramsFor(source), ImageProcessorParams::ApplyExifRotation);
    params.destinationPath = mDir.filePath(QStringLiteral("upright/") + source);
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));

    // The sides are swapped from the stored 300 x 200, because the turn is made in the pixels.
    QCOMPARE(identifyPicture(params.destinationPath, "%wx%h %m"), QStringLiteral("200x300 JPEG"));
    const QString orientation = identifyPicture(params.destinationPath, "%[orientation]");
    // The tag must be gone or say upright. If the old value stayed, a viewer would turn the
    // already turned picture once more.
    QVERIFY2(orientation == "Undefined" || orientation == "TopLeft", qPrintable(orientation));
    QImageReader reader(params.destinationPath);
    // Reads the pixels as they are stored. With the transform on, a tag left in the file could
    // make an unturned picture look right.
    reader.setAutoTransform(false);
    const QImage written = reader.read();
    // Red at the top left with white at the top right and bottom left rules out a turn the wrong
    // way, which would put the block in another corner.
    QVERIFY(isRed(written.pixel(20, 20)));
    QVERIFY(isWhite(written.pixel(180, 20)));
    QVERIFY(isWhite(written.pixel(20, 280)));
}

void TestImageProcessor::failures_data()
{
    QTest::addColumn<ImageProcessorParams>("params");
    // What is at the destination before: "", "file" or "folder" (not empty).
    QTest::addColumn<QString>("before");
    // Only the start of the message is compared, as what follows it may depend on the file.
    QTest::addColumn<QString>("errorStart");
    // Type of the log record that reports it; 0: none.
    QTest::addColumn<int>("logType");

    // The reference size is left at its default, which is not valid, while the rectangle is set.
    // That is enough to stop the work before anything is logged.
    ImageProcessorParams crop = paramsFor("square-900x900.jpg");
    crop.cropRect = QRect(0, 0, 10, 10);
    QTest::newRow("a crop without a valid reference size") << crop << "file"
                                                           << "Crop size ref is not valid !" << 0;
    // A side of zero is refused like a missing size, since the rectangle can't be scaled against
    // it.
    crop.cropReferenceSize = QSize(0, 100);
    QTest::newRow("a crop with an empty reference size") << crop << ""
                                                         << "Crop size ref is not valid !" << 0;
    ImageProcessorParams upperUrl = paramsFor("square-900x900.jpg");
    upperUrl.sourcePath.prepend(QStringLiteral("FILE://"));
    QTest::newRow("a FILE:// prefix in capitals is kept")
        << upperUrl << ""
        << "importImageFile format null " << int(LogRecord::Failure);
    QTest::newRow("a text file named .jpg") << paramsFor("x.jpg") << "file"
                                            << "importImageFile format null " << int(LogRecord::Failure);
    // The rectangle starts at 400 while the reference is 360 wide, so none of it lies on the
    // picture.
    ImageProcessorParams outside = paramsFor("frame-1000x500.jpg");
    outside.cropRect = QRect(400, 0, 50, 50);
    outside.cropReferenceSize = QSize(360, 180);
    QTest::newRow("a crop outside the picture")
        << outside << "file"
        << "copyImageFile #3 img.size() = " << int(LogRecord::Failure);
    // The low limit matters: a picture to be reduced has to be decoded, and that is where the
    // damage shows.
    QTest::newRow("a damaged picture that has to be reduced")
        << withMaxSize(paramsFor("damaged-body.jpg"), QSize(100, 50)) << "file"
        << "importImageFile can't load " << int(LogRecord::Failure);
    // The folder holds a file, so it can't be removed to make way for the picture. This is logged
    // with another type than the failures that come from the source.
    QTest::newRow("a destination that is a folder with files")
        << paramsFor("square-900x900.jpg") << "folder"
        << "copyImageFile : can't remove" << int(LogRecord::Invariant);
}

void TestImageProcessor::failures()
{
    QFETCH(ImageProcessorParams, params);
    QFETCH(QString, before);
    params.destinationPath = mDir.filePath(QStringLiteral("failed/") + QTest::currentDataTag());
    // Made beforehand because QFile::copy doesn't create folders.
    QVERIFY(QDir().mkpath(mDir.filePath(QStringLiteral("failed"))));
    if (before == "file") {
        QVERIFY(QFile::copy(picturePath("small-200x100.jpg"), params.destinationPath));
    } else if (before == "folder") {
        QVERIFY(QDir().mkpath(params.destinationPath));
        QVERIFY(QFile::copy(picturePath("small-200x100.jpg"), params.destinationPath + "/kept.jpg"));
    }

    // Starts after the set-up, so the entries counted below come from processFile.
    LogCapture log;
    QString error;
    QVERIFY(!ImageProcessor::processFile(params, &error));
    QFETCH(QString, errorStart);
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    QFETCH(int, logType);
    // Otherwise there must be exactly one record of the given type with the message, so a failure
    // may not be logged twice.
    if (logType == 0)
        QCOMPARE(log.entries().size(), 0);
    else
        QCOMPARE(log.count(logType, errorStart), 1);
    // What was there before is left as it was.
    if (before == "folder")
        QVERIFY(QFile::exists(params.destinationPath + "/kept.jpg"));
    else if (before == "file")
        QVERIFY(sameFileBytes(picturePath("small-200x100.jpg"), params.destinationPath));
    else
        QVERIFY(!QFileInfo::exists(params.destinationPath));
    // No working file named after the destination may remain when the work fails, just as when it
    // succeeds.
    QCOMPARE(QDir(mDir.filePath(QStringLiteral("failed")))
                 .entryList(QDir::Files | QDir::Hidden)
                 .filter(QTest::currentDataTag() + QLatin1Char('.')),
             QStringList());
}

void TestImageProcessor::reductionAveragesPatternsFinerThanItsPixels_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<bool>("keepAspectRatio");

    QTest::newRow("reduced eight times") << "png" << QSize(100, 100) << true;
    // 800 / 117 is about 6.84, so the pixels of the result don't line up with whole groups of
    // source pixels.
    QTest::newRow("reduced by a factor that is no whole number") << "png" << QSize(117, 117) << true;
    // The factors differ, about 5.3 across and 8.9 down, and the rings become ellipses, which
    // ringDeviation allows for.
    QTest::newRow("stretched while reduced") << "png" << QSize(150, 90) << false;
    QTest::newRow("a JPEG decoded at reduced scale, then reduced") << "jpg" << QSize(100, 100) << true;
    QTest::newRow("a JPEG reduced sixteen times") << "jpg" << QSize(50, 50) << true;
}

// Beyond two fifths of the radius the rings are finer than a pixel of the
// result, and out of the filter's reach of those that are not: there the
// reduction must come out an even grey, where an area average shows moire.
void TestImageProcessor::reductionAveragesPatternsFinerThanItsPixels()
{
    QFETCH(QString, format);
    QFETCH(QSize, maxSize);
    QFETCH(bool, keepAspectRatio);
    ImageProcessorParams params;
    params.sourcePath = mDir.filePath(QStringLiteral("rings.") + format);
    // The rows of one format share a source, drawn the first time it is needed. Quality 100 keeps
    // the JPEG version close to the drawing.
    if (!QFileInfo::exists(params.sourcePath))
        QVERIFY(drawRings(800).save(params.sourcePath, nullptr, 100));
    params.destinationPath =
        mDir.filePath(QStringLiteral("rings/") + QTest::currentDataTag() + QLatin1Char('.') + format);
    params.maxSize = maxSize;
    params.keepAspectRatio = keepAspectRatio;
    // Encoding a JPEG adds its own ripples; they are not measured here.
    params.quality = 100;
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    const QImage reduced(params.destinationPath);
    // The rings are square, and the one limit that isn't goes with keepAspectRatio off, so the
    // size must equal the limit in each row.
    QCOMPARE(reduced.size(), maxSize);
    // At 0.4 of the radius the rings are 5 source pixels wide, less than the 5.3 that make one
    // pixel in the mildest row, 800 to 150. The bound of 0.9 keeps clear of the flat corners
    // beyond the radius.
    const double deviation = ringDeviation(reduced, 0.4, 0.9);
    // Untouched rings would give about 90 and a perfect grey 0; the remainder leaves room for
    // rounding and encoding.
    QVERIFY2(deviation < 2.5, qPrintable(QString::number(deviation)));
}

void TestImageProcessor::reductionKeepsColoursBesideTransparency_data()
{
    // Fully transparent in each row, yet its colour channels hold black or white. Averaging them
    // without regard to alpha would pull the edges towards that colour.
    QTest::addColumn<QRgb>("ground");
    QTest::addColumn<QRgb>("block");

    QTest::newRow("an opaque block on transparent black is not darkened")
        << qRgba(0, 0, 0, 0) << qRgba(250, 170, 20, 255);
    QTest::newRow("an opaque block on transparent white is not lightened")
        << qRgba(255, 255, 255, 0) << qRgba(20, 40, 160, 255);
    // The block's own alpha is 128, so its colour must be kept apart from its opacity even where
    // no ground is mixed in.
    QTest::newRow("a half transparent block on transparent black is not darkened")
        << qRgba(0, 0, 0, 0) << qRgba(255, 0, 0, 128);
}

// Wherever the reduction is not close to transparent, its colour is the
// block's: the transparent ground lends it nothing.
void TestImageProcessor::reductionKeepsColoursBesideTransparency()
{
    QFETCH(QRgb, ground);
    QFETCH(QRgb, block);
    ImageProcessorParams params;
    params.sourcePath = mDir.filePath(QStringLiteral("block-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(drawBlockOnTransparency(ground, block).save(params.sourcePath));
    params.destinationPath = mDir.filePath(QStringLiteral("blocks/") + QTest::currentDataTag() + ".png");
    // Chosen against a side of 200 so that the block's edges fall within pixels and not between
    // them.
    params.maxSize = QSize(37, 37);
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    const QImage reduced(params.destinationPath);
    QCOMPARE(reduced.size(), QSize(37, 37));
    int edges = 0;
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            const QColor pixel = reduced.pixelColor(x, y);
            // Close to transparent, a colour kept in premultiplied 8 bit form has few steps left.
            // At alpha 32 a step is 255 / 32, about 8 levels, which still fits the tolerance of
            // 10.
            if (pixel.alpha() < 32)
                continue;
            // An alpha under the block's own means that ground was mixed into this pixel. The
            // count makes sure that such pixels were met.
            edges += pixel.alpha() < qAlpha(block) ? 1 : 0;
            QVERIFY2(nearColour(pixel, QColor(block), 10),
                     qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(pixel.name(QColor::HexArgb))));
        }
    }
    // The block's edges are blended with the ground, so some were checked.
    QVERIFY(edges > 0);
}

void TestImageProcessor::resizesToTheExactSize_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<bool>("keepAspectRatio");
    QTest::addColumn<QSize>("size");
    // The colour at the result's centre: the fixture's ground.
    QTest::addColumn<QColor>("centre");

    const QColor orange(255, 165, 0);
    // With the aspect ratio dropped, a picture that doesn't fit takes the limit itself as its
    // size, to the pixel.
    QTest::newRow("odd sides") << "square-900x900.jpg" << QSize(799, 451) << false << QSize(799, 451)
                               << orange;
    QTest::newRow("a single pixel") << "square-900x900.jpg" << QSize(1, 1) << false << QSize(1, 1) << orange;
    QTest::newRow("a one pixel high strip")
        << "long-6000x1000.png" << QSize(600, 1) << false << QSize(600, 1) << QColor(Qt::white);
    QTest::newRow("a one pixel wide column")
        << "wide-2000x100.jpg" << QSize(1, 90) << false << QSize(1, 90) << orange;
    // The width grows from 900 to 1000 while the height falls to 200. The rule against enlarging
    // holds for a picture that fits, and this one is too high to fit.
    QTest::newRow("one side reduced while the other grows")
        << "square-900x900.jpg" << QSize(1000, 200) << false << QSize(1000, 200) << orange;
    // The longer side decides: 6000 to 300 divides by 20, and 1000 / 20 gives the height of 50.
    QTest::newRow("a long picture kept in proportion")
        << "long-6000x1000.png" << QSize(300, 300) << true << QSize(300, 50) << QColor(Qt::white);
}

void TestImageProcessor::resizesToTheExactSize()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, maxSize);
    QFETCH(bool, keepAspectRatio);
    ImageProcessorParams params = withMaxSize(paramsFor(fixture), maxSize);
    params.keepAspectRatio = keepAspectRatio;
    // The destination takes the fixture's suffix, so the name agrees with the format that is
    // written.
    params.destinationPath =
        mDir.filePath(QStringLiteral("sized/") + QTest::currentDataTag() + "." + QFileInfo(fixture).suffix());
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    QFETCH(QSize, size);
    QCOMPARE(identifyPicture(params.destinationPath, "%wx%h"),
             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    QFETCH(QColor, centre);
    const QImage written(params.destinationPath);
    // Halving rounds down, so a side of one pixel gives coordinate 0, which still lies in the
    // picture.
    const QColor pixel = written.pixelColor(size.width() / 2, size.height() / 2);
    QVERIFY2(nearColour(pixel, centre, 12), qPrintable(pixel.name()));
}

void TestImageProcessor::cropKeepsItsRegion_data()
{
    QTest::addColumn<QRect>("cropRect");
    QTest::addColumn<QSize>("reference");
    // The expected size equals the rectangle's, because the test uses the reference as the limit.
    QTest::addColumn<QSize>("size");
    // A point of the result inside the navy block (none: null) and one on
    // the orange ground.
    QTest::addColumn<QPoint>("navy");
    // Has to lie clear of the block's edge, where reduction and JPEG mix the two colours.
    QTest::addColumn<QPoint>("orange");

    // The fixture is 1000 x 500, orange, with a navy block of 100 x 50 at its
    // top-left corner: in a frame of 360 x 180 the block is 36 x 18.
    QTest::newRow("a crop at the corner holds the block")
        << QRect(0, 0, 72, 36) << QSize(360, 180) << QSize(72, 36) << QPoint(18, 9) << QPoint(60, 30);
    // The rectangle starts at 18, 9, the middle of the 36 x 18 block, so the block fills the
    // result's first 18 x 9 pixels: 8, 4 is inside it and 28, 13 outside.
    QTest::newRow("a crop across the block's corner holds a quarter of it")
        << QRect(18, 9, 36, 18) << QSize(360, 180) << QSize(36, 18) << QPoint(8, 4) << QPoint(28, 13);
    // The block ends at 36 and the rectangle starts at 40. The null point stands for 0, 0 as well,
    // so that corner can't be used as a navy point.
    QTest::newRow("a crop beside the block holds none of it")
        << QRect(40, 0, 72, 36) << QSize(360, 180) << QSize(72, 36) << QPoint() << QPoint(4, 4);
    // In a frame of 100 x 50 the block is 10 x 5. The crop is 20 x 10, so the block fills the
    // upper left quarter.
    QTest::newRow("a crop of a picture decoded at reduced scale holds the block")
        << QRect(0, 0, 20, 10) << QSize(100, 50) << QSize(20, 10) << QPoint(4, 2) << QPoint(16, 7);
}

// Checks the crop's place by colour: a point inside the block, a point on the ground, and then the
// bottom row, which lies below the block in all rows of the table.
void TestImageProcessor::cropKeepsItsRegion()
{
    QFETCH(QRect, cropRect);
    QFETCH(QSize, reference);
    ImageProcessorParams params = paramsFor("frame-1000x500.jpg");
    params.cropRect = cropRect;
    params.cropReferenceSize = reference;
    // With the limit equal to the reference, the crop comes out at the rectangle's own size.
    params.maxSize = reference;
    params.destinationPath = mDir.filePath(QStringLiteral("cropped/") + QTest::currentDataTag() + ".jpg");
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    const QImage written(params.destinationPath);
    QFETCH(QSize, size);
    QCOMPARE(written.size(), size);
    QFETCH(QPoint, navy);
    QFETCH(QPoint, orange);
    if (!navy.isNull())
        QVERIFY2(isNavy(written.pixel(navy)), qPrintable(written.pixelColor(navy).name()));
    QVERIFY2(isOrange(written.pixel(orange)), qPrintable(written.pixelColor(orange).name()));
    // The block never reaches past its place.
    for (int x = 0; x < size.width(); ++x)
        QVERIFY(!isNavy(written.pixel(x, size.height() - 1)));
}

void TestImageProcessor::scaleCropMultipliesRectangleAndReference()
{
    ImageProcessorParams params;
    QVERIFY(!params.hasCrop());
    // Every number is multiplied by 2, so the region stays the same share of the picture: 45 / 180
    // equals 90 / 360. Only the size it is made at grows.
    params.scaleCrop(QRect(45, 0, 90, 90), QSize(180, 90), 2);
    QVERIFY(params.hasCrop());
    QCOMPARE(params.cropRect, QRect(90, 0, 180, 180));
    QCOMPARE(params.cropReferenceSize, QSize(360, 180));
}

// The centred square of a 2:1 picture shown 120000 x 60000: made at the
// largest size the processor makes, still the same square.
void TestImageProcessor::aCropBeyondTheLargestPictureIsMadeWithinIt()
{
    ImageProcessorParams params = paramsFor("frame-1000x500.jpg");
    // Doubled, this is a square of 60000 x 60000 starting at 30000 in a frame of 120000 x 60000,
    // or 3.6 billion pixels, more than a 32 bit int can count.
    params.scaleCrop(QRect(15000, 0, 30000, 30000), QSize(60000, 30000), 2);
    params.maxSize = QSize(120000, 60000);
    params.destinationPath = mDir.filePath(QStringLiteral("largest/out.jpg"));
    QString error;
    QVERIFY2(ImageProcessor::processFile(params, &error), qPrintable(error));
    // Asks the reader for the size, without building a QImage of what may be a very large picture.
    const QSize written = QImageReader(params.destinationPath).size();
    // Widened before multiplying, as the product of two large sides could overflow an int.
    QVERIFY2(qint64(written.width()) * written.height() <= ImageProcessor::LARGEST_AREA,
             qPrintable(identifyPicture(params.destinationPath, "%wx%h")));
    QVERIFY(written.width() <= ImageProcessor::LARGEST_SIDE &&
            written.height() <= ImageProcessor::LARGEST_SIDE);
    // Within one pixel of a square, and no thumbnail-sized picture either.
    QVERIFY2(std::abs(written.width() - written.height()) <= 1,
             qPrintable(identifyPicture(params.destinationPath, "%wx%h")));
    // The square is only 500 pixels wide in the source, so this also shows that the crop was
    // enlarged towards the size asked for.
    QVERIFY(written.width() > 1000);
}

void TestImageProcessor::typeFromFormatName_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<ImageFileType>("type");
    QTest::newRow("lower case") << QByteArray("jpeg") << ImageFileType::Jpeg;
    QTest::newRow("upper case") << QByteArray("JPEG") << ImageFileType::Jpeg;
    // A real format that has no value of its own maps to Other, the same value that text gets in
    // the next table.
    QTest::newRow("a format the program does not tell apart") << QByteArray("bmp") << ImageFileType::Other;
}

void TestImageProcessor::typeFromFormatName()
{
    QFETCH(QByteArray, format);
    QFETCH(ImageFileType, type);
    QCOMPARE(imageTypeFromFormat(format), type);
}

void TestImageProcessor::typeOfFileReadsContent_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<ImageFileType>("type");
    QTest::addColumn<QString>("extension");
    QTest::newRow("a JPEG") << "small-200x100.jpg" << ImageFileType::Jpeg << "jpg";
    QTest::newRow("PNG content named .jpg") << "png-named.jpg" << ImageFileType::Png << "png";
    QTest::newRow("a GIF") << "two-frames.gif" << ImageFileType::Gif << "gif";
    QTest::newRow("an SVG picture") << "drawing.svg" << ImageFileType::Svg << "svg";
    // Content that is no picture gives Other in spite of the name, and Other has no extension.
    QTest::newRow("text named .jpg") << "x.jpg" << ImageFileType::Other << "";
}

// Asks by path and by open device and expects the same answer, so the two ways in can't drift
// apart. The SVG check must agree with the type as well.
void TestImageProcessor::typeOfFileReadsContent()
{
    QFETCH(QString, fixture);
    QFETCH(ImageFileType, type);
    QFETCH(QString, extension);
    QCOMPARE(imageTypeOfFile(picturePath(fixture)), type);
    QCOMPARE(isSvgFile(picturePath(fixture)), type == ImageFileType::Svg);
    QCOMPARE(imageTypeExtension(type), extension);
    QFile file(picturePath(fixture));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(imageTypeOfDevice(&file), type);
}

APP_TEST_MAIN(TestImageProcessor)
#include "tst_imageprocessor.moc"
