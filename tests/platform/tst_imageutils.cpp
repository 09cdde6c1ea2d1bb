/*
 * Runs the picture helpers of ImageUtils on pictures made on the spot: reading a size, tinting,
 * fading, graying, scaling, and writing as a progressive JPEG or under a limit that refuses more
 * bytes. The colour tests build a source of one pixel with onePixel and read the result back with
 * pixel, so a whole operation comes down to comparing one colour. Tests that need files put them
 * in a QTemporaryDir of their own, so no test depends on what another left behind. A slot with a
 * _data twin runs once for each row of that table.
 */
#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "ImageUtils.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

QImage onePixel(const QColor &color)
{
    // ARGB32 keeps the colour channels apart from alpha. A premultiplied format would round them
    // at low alpha, and the expected colours could no longer be compared exactly.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, color);
    return image;
}

QColor pixel(const QImage &image)
{
    // A result may come back in another format, above all after a trip through QPixmap, so it is
    // brought to the format of onePixel before its colour is read.
    return image.convertToFormat(QImage::Format_ARGB32).pixelColor(0, 0);
}

bool hasMarker(const QByteArray &jpeg, char marker)
{
    // A JPEG marker is the byte FF followed by its code. Both are searched together, as the code
    // alone can turn up anywhere in the picture's data.
    return jpeg.contains(QByteArray(1, '\xff') + marker);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty. A check that something is absent would then
    // pass, so such a check needs proof first that the file was written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pixels that no encoder can pack much: the written picture is large.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same pixels, and so the same size of file, at every run.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        // RGB32 takes 32 bits a pixel, so a row can be filled as quint32 values. The top byte is
        // set to ff, as this format expects.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return image;
}

} // namespace

class TestImageUtils : public QObject
{
    Q_OBJECT

private slots:
    void imageSizeFromTheHeader_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG") << QByteArray("PNG");
        QTest::newRow("JPEG") << QByteArray("JPEG");
    }

    void imageSizeFromTheHeader()
    {
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        // Without a suffix, the name tells nothing about the format: save needs it as an argument,
        // and imageSize has to find it in the content.
        const QString path = dir.filePath(QStringLiteral("picture"));
        // The two sides differ, so a width and height swapped on the way would show.
        QImage image(37, 21, QImage::Format_RGB32);
        image.fill(Qt::green);
        if (!image.save(path, format.constData()))
            QSKIP("no writer for this format");
        QCOMPARE(ImageUtils::imageSize(path), QSize(37, 21));
    }

    void imageSizeOfANonPictureIsInvalid()
    {
        QTemporaryDir dir;
        // The suffix promises a PNG and the content is plain text: the content has to decide.
        const QString path = dir.filePath(QStringLiteral("text.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QVERIFY(!ImageUtils::imageSize(path).isValid());
        QVERIFY(!ImageUtils::imageSize(dir.filePath(QStringLiteral("missing.png"))).isValid());
    }

    // Sizes are remembered per file: a path that names another file, or a
    // file written again, gives the size of what it holds now.
    void imageSizeFollowsTheFileAtThePath_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("another picture saved over it") << QStringLiteral("saved");
        QTest::newRow("written again in place") << QStringLiteral("in place");
        QTest::newRow("removed and another one written") << QStringLiteral("removed");
    }

    void imageSizeFollowsTheFileAtThePath()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QImage first(37, 21, QImage::Format_RGB32);
        first.fill(Qt::green);
        QVERIFY(first.save(path, "PNG"));
        QCOMPARE(ImageUtils::imageSize(path), QSize(37, 21));
        // Asked twice, so that a remembered size has been put to use before the file changes.
        QCOMPARE(ImageUtils::imageSize(path), QSize(37, 21));

        QImage second(64, 12, QImage::Format_RGB32);
        second.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // Encoded once in memory, so that the three ways of replacing the file write the same
        // bytes.
        QVERIFY(buffer.open(QIODevice::WriteOnly) && second.save(&buffer, "PNG"));
        if (how == QLatin1String("saved")) {
            // QSaveFile writes to a temporary file and renames it over the path at commit, so the
            // path then names another file, unlike the rewriting in place below.
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit());
        } else {
            if (how == QLatin1String("removed"))
                QVERIFY(QFile::remove(path));
            // This QFile lives in the else block: leaving it flushes and closes the file before
            // imageSize reads the path again.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(bytes) == bytes.size());
        }
        QCOMPARE(ImageUtils::imageSize(path), QSize(64, 12));

        QFile text(path);
        // The path held a valid picture a moment ago; the remembered 64 by 12 must not outlive it.
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate) && text.write("not a picture") > 0);
        text.close();
        QVERIFY(!ImageUtils::imageSize(path).isValid());
    }

    void colorize_data()
    {
        QTest::addColumn<QColor>("source");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<QColor>("expected");
        // The tint replaces the colour. Were the two multiplied, red with white would stay red.
        QTest::newRow("opaque takes the colour") << QColor(Qt::red) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("alpha kept") << QColor(255, 0, 0, 102) << QColor(0, 0, 255) << QColor(0, 0, 255, 102);
        QTest::newRow("transparent stays transparent")
            << QColor(0, 0, 0, 0) << QColor(Qt::blue) << QColor(0, 0, 0, 0);
        // The source is opaque, so the tint's alpha comes through whole: 255 * 128 / 255 = 128.
        QTest::newRow("tint alpha multiplies")
            << QColor(Qt::red) << QColor(0, 255, 0, 128) << QColor(0, 255, 0, 128);
    }

    void colorize()
    {
        QFETCH(QColor, source);
        QFETCH(QColor, tint);
        QFETCH(QColor, expected);
        QCOMPARE(pixel(ImageUtils::colorize(onePixel(source), tint)), expected);
        // The QPixmap overload has to give the same pixel as the QImage one.
        const QPixmap tinted = ImageUtils::colorize(QPixmap::fromImage(onePixel(source)), tint);
        QCOMPARE(pixel(tinted.toImage()), expected);
    }

    void applyOpacity_data()
    {
        QTest::addColumn<QColor>("source");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<int>("alpha");
        // 0.4 * 255 = 102. The row with an alpha of 128 works the same way: 128 * 0.5 = 64.
        QTest::newRow("40 %") << QColor(Qt::red) << 0.4 << 102;
        QTest::newRow("fully transparent") << QColor(Qt::red) << 0.0 << 0;
        QTest::newRow("multiplies an existing alpha") << QColor(255, 0, 0, 128) << 0.5 << 64;
        QTest::newRow("unchanged at 1") << QColor(255, 0, 0, 200) << 1.0 << 200;
    }

    void applyOpacity()
    {
        QFETCH(QColor, source);
        QFETCH(qreal, opacity);
        QFETCH(int, alpha);
        const QColor result = pixel(ImageUtils::applyOpacity(onePixel(source), opacity));
        // One step of difference is allowed for rounding.
        QVERIFY2(qAbs(result.alpha() - alpha) <= 1, qPrintable(QString::number(result.alpha())));
        // At a low alpha, premultiplied storage leaves little of the colour, and at 0 nothing, so
        // red is compared only for the rows that keep enough alpha.
        if (alpha > 50)
            QVERIFY(qAbs(result.red() - source.red()) <= 2);
    }

    void applyOpacityKeepsSize()
    {
        // The pixmap is not filled, so its pixels are undefined and only its size can be compared.
        const QPixmap pixmap = ImageUtils::applyOpacity(QPixmap(17, 9), 0.5);
        QCOMPARE(pixmap.size(), QSize(17, 9));
    }

    void toGrayKeepsAlpha()
    {
        const QColor result = pixel(ImageUtils::toGray(onePixel(QColor(200, 40, 10, 77))));
        QCOMPARE(result.red(), result.green());
        QCOMPARE(result.green(), result.blue());
        QCOMPARE(result.alpha(), 77);
        // qGray weighs the channels 11, 16 and 5 out of 32: (2200 + 640 + 50) / 32 gives 90.
        QCOMPARE(result.red(), qGray(200, 40, 10));
    }

    void scaledPixmapKeepsTheAspectRatio()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.png"));
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path));
        // The wider side decides: 50 / 200 = 0.25, so the height becomes 100 * 0.25 = 25 and does
        // not fill the box.
        QCOMPARE(ImageUtils::scaledPixmapFromFilepath(path, QSize(50, 50)).size(), QSize(50, 25));
        QVERIFY(ImageUtils::scaledPixmapFromFilepath(dir.filePath(QStringLiteral("none.png")), QSize(5, 5))
                    .isNull());
    }

    void scaledPixmapRendersVectorPicturesAtTheSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The drawing states a size of 10 by 10, so a result of 80 by 80 shows that the asked size
        // wins over the picture's own.
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                   "<rect width='10' height='10' fill='red'/></svg>");
        file.close();
        const QPixmap pixmap = ImageUtils::scaledPixmapFromFilepath(path, QSize(80, 80));
        QCOMPARE(pixmap.size(), QSize(80, 80));
        // The rectangle covers the whole drawing, so the last corner must be plain red, with no
        // blended or empty edge.
        QCOMPARE(pixmap.toImage().pixelColor(79, 79), QColor(Qt::red));
    }

    void progressiveJpeg()
    {
        QTemporaryDir dir;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString progressive = dir.filePath(QStringLiteral("p.jpg"));
        const QString baseline = dir.filePath(QStringLiteral("b.jpg"));
        QFile out(progressive);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(ImageUtils::writeProgressiveImage(image, &out, "jpeg", 85));
        // Closing flushes what is still buffered; the checks below open the path anew and could
        // otherwise see a shortened file.
        out.close();
        // The counter-proof: the same picture at the same quality from Qt's usual writer lacks the
        // marker C2 of a progressive frame, so its presence above comes from
        // writeProgressiveImage.
        QVERIFY(image.save(baseline, "jpeg", 85));
        QVERIFY(hasMarker(readAll(progressive), '\xc2'));
        QVERIFY(!hasMarker(readAll(baseline), '\xc2'));
        QCOMPARE(QImage(progressive).size(), QSize(64, 48));
        // The folder "no" does not exist and the file is not opened, so the writer gets a device
        // it cannot write to and has to return false.
        QFile unwritable(dir.filePath(QStringLiteral("no/folder.jpg")));
        QVERIFY(!ImageUtils::writeProgressiveImage(image, &unwritable, "jpeg", 85));
    }

    // A picture written into a file as the editor writes one (a rotated
    // gallery picture, the project's cache), on a full disk: refused with
    // the system's reason, the former file kept.
    void aPictureOnAFullDiskIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << QByteArray("png");
        QTest::newRow("jpeg") << QByteArray("jpg");
    }
    void aPictureOnAFullDiskIsRefusedWithTheReason()
    {
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format));
        QFile former(path);
        QVERIFY(former.open(QIODevice::WriteOnly) && former.write("former") == 6);
        former.close();
        const QImage picture = noise(400);
        QString error;
        bool written = false;
        {
            // The limit has to be active before the file is opened. Declared first, it is
            // destroyed last, so the AtomicFile's own clean-up still runs under it.
            const FileSizeLimit full(4096);
            QVERIFY(full.isActive());
            AtomicFile file(path);
            // Each step runs only if the one before it succeeded, so the error keeps the reason of
            // the step that was refused, be it the writing or the commit.
            written = file.open(&error) &&
                      ImageUtils::writeImage(picture, file.device(), format, 90, &error) &&
                      file.commit(&error);
        }
        QVERIFY(!written);
        // A limit on the size of files plays the full disk here, so the system's reason is EFBIG,
        // not the one for a lack of space.
        QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("former"));
    }
};

PLATFORM_TEST_MAIN(TestImageUtils)

#include "tst_imageutils.moc"
