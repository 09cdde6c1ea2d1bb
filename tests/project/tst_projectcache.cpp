/*
 * Writes pictures of known sizes into a temporary folder, opens a Project on that folder and
 * checks which path its cache answers. The answer is either the source path itself or the path of
 * a smaller copy, whose size is then read back from disk. The projects are constructed but not
 * loaded, as the cache answers without that. The sizes expected of the copies agree with one pixel
 * count, 360000, rather than with a limit on the sides.
 */
#include "AppTestMain.h"
#include "ImageUtils.h"
#include "Project/Project.h"
#include "Project/ProjectCache.h"

#include <QImage>
#include <QImageReader>

// Reduced copies of large pictures for the editor.
class TestProjectCache : public QObject
{
    Q_OBJECT

    QString writePicture(const QString &folder, const QString &name, const QSize &size, const char *format)
    {
        // Some tests pass a sub-folder that does not exist yet, and saving a picture does not
        // create it.
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        if (QByteArray(format) == "GIF" || QByteArray(format) == "SVG") {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(handWritten(format, size)) > 0 ? path
                                                                                                : QString();
        }
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path, format) ? path : QString();
    }

    // Qt writes no GIF: a GIF whose screen has the size, holding one pixel;
    // an SVG picture of the size.
    static QByteArray handWritten(const QByteArray &format, const QSize &size)
    {
        if (format == "SVG")
            return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                  "<rect width=\"10\" height=\"10\"/></svg>")
                .arg(size.width())
                .arg(size.height())
                .toUtf8();
        QByteArray gif("GIF89a");
        // GIF stores both sides as 16-bit numbers, low byte first: 1200 is 0x04b0 and is written
        // as b0 04.
        for (int side : {size.width(), size.height()})
            gif += char(side & 0xff), gif += char(side >> 8);
        gif += QByteArray::fromHex("800000"               // two-colour table
                                   "000000ffffff"         // black, white
                                   "2c000000000100010000" // one 1 x 1 frame
                                   "02024401003b");       // its pixel; end
        return gif;
    }

private slots:
    // Qt Test calls the slot ending in _data first, then runs the test of the same name once per
    // row.
    void reducedImagePath_data();
    void reducedImagePath();
    void aLargePictureIsReducedOnce();
    void picturesOfTheSameNameGetTheirOwnCopies();
};

void TestProjectCache::reducedImagePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("1200 x 1200 JPEG shown at 600 x 600")
        << "big.jpg" << QSize(1200, 1200) << QByteArray("JPEG") << QSize(600, 600);
    // 2400 x 600 holds 1440000 pixels, four times 360000, so both sides are halved.
    QTest::newRow("wide PNG keeps its ratio")
        << "wide.png" << QSize(2400, 600) << QByteArray("PNG") << QSize(1200, 300);
    // Exactly 360000 pixels is still left alone. An invalid size in the last column means that the
    // source path must come back unchanged.
    QTest::newRow("600 x 600 JPEG shown as it is")
        << "small.jpg" << QSize(600, 600) << QByteArray("JPEG") << QSize();
    QTest::newRow("large GIF shown as it is")
        << "big.gif" << QSize(1200, 1200) << QByteArray("GIF") << QSize();
    QTest::newRow("missing file shown as it is") << "missing.jpg" << QSize() << QByteArray() << QSize();
}

void TestProjectCache::reducedImagePath()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(QSize, shown);
    QTemporaryDir dir;
    QString source = dir.path() + "/" + name;
    // The row without a size writes nothing, so its source names a file that does not exist.
    if (size.isValid())
        source = writePicture(dir.path(), name, size, format.constData());
    QVERIFY(!source.isEmpty());
    // Every picture is as large as the header says, whatever the rule that keeps it.
    QCOMPARE(ImageUtils::imageSize(source), size);
    Project project(nullptr, dir.path() + "/");

    const QString path = project.cache()->reducedImagePath(source);
    if (!shown.isValid()) {
        QCOMPARE(path, source);
        return;
    }
    QVERIFY(path != source);
    QImageReader reader(path);
    QCOMPARE(reader.size(), shown);
    QCOMPARE(reader.format(), format.toLower() == "jpeg" ? QByteArray("jpeg") : format.toLower());
}

void TestProjectCache::aLargePictureIsReducedOnce()
{
    QTemporaryDir dir;
    const QString source = writePicture(dir.path(), "photo.jpg", QSize(1000, 800), "JPEG");
    Project project(nullptr, dir.path() + "/");
    const QString first = project.cache()->reducedImagePath(source);
    QVERIFY(first != source);
    // With the source gone the picture cannot be reduced again, so the same answer has to come
    // from the copy already made.
    QVERIFY(QFile::remove(source));
    QCOMPARE(project.cache()->reducedImagePath(source), first);
    QVERIFY(QFile::exists(first));
}

void TestProjectCache::picturesOfTheSameNameGetTheirOwnCopies()
{
    QTemporaryDir dir;
    // The two sources share their file name; a copy named after that alone would be overwritten or
    // handed out for the wrong picture.
    const QString one = writePicture(dir.path() + "/one", "photo.jpg", QSize(1000, 1000), "JPEG");
    const QString two = writePicture(dir.path() + "/two", "photo.jpg", QSize(2000, 1000), "JPEG");
    Project project(nullptr, dir.path() + "/");
    const QString oneCopy = project.cache()->reducedImagePath(one);
    const QString twoCopy = project.cache()->reducedImagePath(two);
    QVERIFY(oneCopy != twoCopy);
    QCOMPARE(QImageReader(oneCopy).size(), QSize(600, 600));
    // The ratio is 2, so the width is the square root of 720000, about 848.5, cut to 848.
    QCOMPARE(QImageReader(twoCopy).size().width(), 848);
}

APP_TEST_MAIN(TestProjectCache)
#include "tst_projectcache.moc"
