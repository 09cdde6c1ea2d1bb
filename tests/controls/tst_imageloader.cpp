/*
 * Loads generated photographs through ImageLoader and ImageDisplayWidget and checks the size, the
 * turn and the colours of what comes back. The loader reads on a thread of its own and its
 * pictures arrive through queued calls, so tests call settle() between starting a load and looking
 * at the result. Two files are written once in initTestCase() and shared by the tests; the test
 * that deletes its file works on a copy. The red and blue halves show which way a picture was
 * turned and where it was cut.
 */
#include "Controls/ImageDisplayWidget.h"
#include "Controls/ImageLoader.h"
#include "EditorTestMain.h"
#include "ExifSegments.h"
#include "QueuedCalls.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

// A 4000 by 3000 photograph, its left half red and its right half blue, as
// a JPEG file with the EXIF orientation (none for 0).
bool writeHalves(const QString &path, int orientation)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter ends with this statement, so the drawing is complete before the image
    // is encoded.
    QPainter(&image).fillRect(0, 0, 2000, 3000, Qt::red);
    QFile file(path);
    // False when the file cannot be opened or nothing is written.
    return file.open(QIODevice::WriteOnly) &&
           file.write(jpegWithExif(image, orientation ? exifOrientationSegment(orientation) : QByteArray())) >
               0;
}

bool isRed(QRgb pixel)
{
    // JPEG compression and scaling shift the colours, so pure red (255, 0, 0) is not expected back
    // exactly. A blend at the boundary of the halves, around 128 in both channels, counts as
    // neither red nor blue.
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60;
}

// The pictures a loader hands over, received on the GUI thread.
class Received : public QObject
{
public:
    explicit Received(ImageLoader *loader)
    {
        // With this object as context the call is queued to its thread, and the connection ends
        // when either side is destroyed.
        connect(loader, &ImageLoader::imageLoaded, this,
                [this](const QImage &image) { images.append(image); });
    }
    QList<QImage> images;
};

// Lets the loader's worker end, then delivers what it handed over.
void settle(ImageLoader *loader)
{
    // wait() blocks without running the event loop, so a picture sent by the worker is still
    // queued when it returns. The order matters: passing the queue first could miss a picture sent
    // afterwards.
    loader->wait();
    QVERIFY(waitPastQueuedCalls());
}

} // namespace

// The picture loader thread and the preview widget built on it.
class TestImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loading_data();
    void loading();
    void aSecondLoadReplacesTheFirst();
    void anEmptyPathLoadsNothing();
    void destroyingTheLoaderMidLoadEmitsNothing();
    void previewEmptyPathClearsAtOnce();
    void previewReloadsOnlyForANewSize();
    void previewDisabledIsGreyAndHalfTransparent();
    void previewSizeHintIsThePicturesSize();

private:
    QTemporaryDir mDir;
    QString mPlain;
    QString mTurned;
};

void TestImageLoader::initTestCase()
{
    mPlain = mDir.filePath(QStringLiteral("halves.jpg"));
    mTurned = mDir.filePath(QStringLiteral("halves-turned.jpg"));
    QVERIFY(writeHalves(mPlain, 0));
    QVERIFY(writeHalves(mTurned, 6));
}

void TestImageLoader::loading_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("crop");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("redAtBottomLeft");
    // Fitting 4000 by 3000 into 100 by 100 divides by 40 and gives 100 by 75. Cropping divides by
    // 30, giving about 133 by 100, and cuts the width to 100. Turned, the picture is 3000 by 4000
    // and fits as 75 by 100.
    QTest::newRow("without cropping: fitted inside") << false << false << QSize(100, 75) << true;
    QTest::newRow("cropped: exactly the size, from the middle") << false << true << QSize(100, 100) << true;
    // Orientation 6: the stored picture is turned a quarter clockwise to be
    // upright, so its left (red) half comes to the top.
    QTest::newRow("EXIF orientation 6: turned upright") << true << false << QSize(75, 100) << false;
}

void TestImageLoader::loading()
{
    QFETCH(bool, turned);
    QFETCH(bool, crop);
    QFETCH(QSize, expected);
    QFETCH(bool, redAtBottomLeft);
    ImageLoader loader;
    Received received(&loader);
    QVERIFY(loader.load(turned ? mTurned : mPlain, QSize(100, 100), crop));
    settle(&loader);
    QCOMPARE(received.images.size(), 1);
    const QImage image = received.images.first();
    QCOMPARE(image.size(), expected);
    // The samples lie two pixels inside the corners, clear of the edges. Top left is red and
    // bottom right blue in each row; bottom left tells a turned picture from an upright one.
    QVERIFY(isRed(image.pixel(2, 2)));
    QCOMPARE(isRed(image.pixel(2, image.height() - 3)), redAtBottomLeft);
    QVERIFY(isBlue(image.pixel(image.width() - 3, image.height() - 3)));
    if (crop) {
        // A crop from the middle keeps the boundary of the halves in the middle.
        const int middle = image.height() / 2;
        // Counts pixels from the left up to the first blue one. The halves meet at 2000 of 4000,
        // so a centred cut puts that at 50, with one pixel allowed for blending. If no blue is
        // found the count ends at the width, 100, and the check fails.
        int boundary = 0;
        while (boundary < image.width() && !isBlue(image.pixel(boundary, middle)))
            ++boundary;
        QVERIFY2(qAbs(boundary - 50) <= 1, qPrintable(QString::number(boundary)));
    }
}

void TestImageLoader::aSecondLoadReplacesTheFirst()
{
    ImageLoader loader;
    Received received(&loader);
    QVERIFY(loader.load(mPlain, QSize(100, 100), false));
    // Starts without waiting for the first load. The results differ in size, 100 by 75 against 100
    // by 100, and only the turned picture has red above blue, so the single picture received must
    // be the second.
    QVERIFY(loader.load(mTurned, QSize(100, 100), true));
    settle(&loader);
    QCOMPARE(received.images.size(), 1);
    QCOMPARE(received.images.first().size(), QSize(100, 100));
    QVERIFY(isRed(received.images.first().pixel(50, 2)));
    QVERIFY(isBlue(received.images.first().pixel(50, 97)));
}

void TestImageLoader::anEmptyPathLoadsNothing()
{
    ImageLoader loader;
    Received received(&loader);
    // The refusal shows in the return value, and no thread is started.
    QVERIFY(!loader.load(QString(), QSize(100, 100), false));
    QVERIFY(!loader.isRunning());
    settle(&loader);
    QVERIFY(received.images.isEmpty());
}

void TestImageLoader::destroyingTheLoaderMidLoadEmitsNothing()
{
    auto *loader = new ImageLoader;
    Received received(loader);
    QVERIFY(loader->load(mPlain, QSize(100, 100), true));
    // Deletes the loader without waiting for its worker. The queue is then run, so that a picture
    // sent late would still reach the receiver and fail the test.
    delete loader;
    QVERIFY(waitPastQueuedCalls());
    QVERIFY(received.images.isEmpty());
}

void TestImageLoader::previewEmptyPathClearsAtOnce()
{
    ImageDisplayWidget preview;
    preview.resize(100, 100);
    preview.setImagePath(mPlain);
    settle(preview.findChild<ImageLoader *>());
    // Square, not 100 by 75: the preview crops unless setNoCrop() is called.
    QCOMPARE(preview.pixmap().size(), QSize(100, 100));
    preview.setImagePath(QString());
    // Checked without settle(), since clearing must not depend on the worker.
    QVERIFY(preview.pixmap().isNull());
    QVERIFY(preview.imagePath().isEmpty());
}

void TestImageLoader::previewReloadsOnlyForANewSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.jpg"));
    // A private copy, because this test deletes the file and the shared one is needed by other
    // tests.
    QVERIFY(QFile::copy(mPlain, path));
    ImageDisplayWidget preview;
    auto *loader = preview.findChild<ImageLoader *>();
    preview.resize(100, 100);
    preview.setImagePath(path);
    settle(loader);
    QVERIFY(!preview.pixmap().isNull());
    // Read again, the missing file would clear the picture.
    QVERIFY(QFile::remove(path));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, TEST_WAIT_MS));
    settle(loader);
    QCOMPARE(preview.pixmap().size(), QSize(100, 100));
    // A new width asks for another load. The file is gone, so the cleared picture proves that the
    // reload took place.
    preview.resize(120, 100);
    settle(loader);
    QVERIFY(preview.pixmap().isNull());
}

void TestImageLoader::previewDisabledIsGreyAndHalfTransparent()
{
    ImageDisplayWidget preview;
    preview.resize(100, 100);
    preview.setImagePath(mPlain);
    settle(preview.findChild<ImageLoader *>());
    auto drawn = [&preview] {
        QImage image(preview.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Without the flag for the window background only the picture is painted on the
        // transparent image, so the alpha read back is the picture's own. The pixel at (10, 50)
        // lies in the red half.
        preview.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixel(10, 50);
    };
    const QRgb enabled = drawn();
    QVERIFY(isRed(enabled));
    QCOMPARE(qAlpha(enabled), 255);
    preview.setEnabled(false);
    const QRgb disabled = drawn();
    // Half of 255 is 127.5, so 128 give or take one allows for rounding. Equal red, green and blue
    // make the pixel grey.
    QVERIFY2(qAbs(qAlpha(disabled) - 128) <= 1, qPrintable(QString::number(qAlpha(disabled))));
    QCOMPARE(qRed(disabled), qGreen(disabled));
    QCOMPARE(qGreen(disabled), qBlue(disabled));
}

void TestImageLoader::previewSizeHintIsThePicturesSize()
{
    ImageDisplayWidget preview;
    preview.setNoCrop(true);
    preview.resize(200, 200);
    preview.setImagePath(mPlain);
    settle(preview.findChild<ImageLoader *>());
    // Uncropped, 4000 by 3000 fits into 200 by 200 as 200 by 150. The hint follows the loaded
    // picture, not the square widget.
    QCOMPARE(preview.sizeHint(), QSize(200, 150));
}

EDITOR_TEST_MAIN(TestImageLoader)
#include "tst_imageloader.moc"
