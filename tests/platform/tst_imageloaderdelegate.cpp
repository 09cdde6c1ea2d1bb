/*
 * Checks the background loading, caching and scaling of ImageLoaderDelegate. The first paint() or
 * getImage() for a picture yields nothing and starts the load, requestRepaintItem then reports its
 * key, and a second call gives the cached result. The tests follow that order: create the spy,
 * ask, wait for the signal, ask again. The picture has coloured bands, so the colour of one pixel
 * tells how it was scaled or cut.
 */
#include "ImageAsyncLoadingInfos.h"
#include "ImageLoaderDelegate.h"
#include "WidgetTestMain.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 200 x 100 picture: red on the left quarter, green in the middle half,
// blue on the right quarter.
QString writeBands(const QTemporaryDir &dir)
{
    // The centre square covers columns 50 to 149, exactly the green band, so red or blue in a
    // square result means a wrong cut.
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 50, 100, Qt::red);
    painter.fillRect(50, 0, 100, 100, Qt::green);
    painter.fillRect(150, 0, 50, 100, Qt::blue);
    // The painter must release the image before it is saved.
    painter.end();
    const QString path = dir.filePath(QStringLiteral("bands"));
    // The file name has no extension, so the format is given here, and the loader has to recognise
    // it from the content.
    image.save(path, "PNG");
    return path;
}

QImage paintOnce(ImageLoaderDelegate &loader, const QString &key, const QString &path, bool *painted)
{
    QImage canvas(100, 100, QImage::Format_RGB32);
    // White occurs in none of the bands, so a white pixel is one that the delegate left unpainted.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    *painted = loader.paint(&painter, key, path, QRectF(0, 0, 100, 100));
    return canvas;
}

} // namespace

class TestImageLoaderDelegate : public QObject
{
    Q_OBJECT
private slots:
    void paint_data();
    void paint();
    void unreadableFileIsNotPainted();
    void clearReadsTheFileAgain();
    void imageAtTheRequestedSize_data();
    void imageAtTheRequestedSize();
};

void TestImageLoaderDelegate::paint_data()
{
    QTest::addColumn<bool>("square");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("expected");
    // In square mode the 200 x 100 picture loses 50 columns on each side: probe x = 2 shows column
    // 52 and x = 97 shows column 147, both green.
    QTest::newRow("square fills the cell with the centre: left edge green")
        << true << QPoint(2, 50) << QColor(Qt::green);
    QTest::newRow("square fills the cell with the centre: right edge green")
        << true << QPoint(97, 50) << QColor(Qt::green);
    // Whole, the picture is halved to 100 x 50 and centred, covering rows 25 to 74. Probe (2, 50)
    // shows column 4, which is red, and (50, 10) lies in the empty band above.
    QTest::newRow("whole picture keeps its proportions: left edge red")
        << false << QPoint(2, 50) << QColor(Qt::red);
    QTest::newRow("whole picture keeps its proportions: band above empty")
        << false << QPoint(50, 10) << QColor(Qt::white);
}

void TestImageLoaderDelegate::paint()
{
    QFETCH(bool, square);
    QFETCH(QPoint, probe);
    QFETCH(QColor, expected);
    QTemporaryDir dir;
    const QString path = writeBands(dir);
    ImageLoaderDelegate loader;
    loader.setRenderImageAsSquare(square);
    QSignalSpy loaded(&loader, &ImageLoaderDelegate::requestRepaintItem);
    // Starts as true, so that the false checked below can only come from paint().
    bool painted = true;
    paintOnce(loader, QStringLiteral("k"), path, &painted);
    QVERIFY(!painted);
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    QCOMPARE(loaded.first().first().toString(), QStringLiteral("k"));
    const QImage canvas = paintOnce(loader, QStringLiteral("k"), path, &painted);
    QVERIFY(painted);
    QCOMPARE(canvas.pixelColor(probe), expected);
}

void TestImageLoaderDelegate::unreadableFileIsNotPainted()
{
    QTemporaryDir dir;
    ImageLoaderDelegate loader;
    QSignalSpy loaded(&loader, &ImageLoaderDelegate::requestRepaintItem);
    bool painted = true;
    paintOnce(loader, QStringLiteral("k"), dir.filePath(QStringLiteral("missing")), &painted);
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    // A failed load also sends the signal and counts as loaded. The key is then settled, and
    // repainting does not wait for it again.
    QVERIFY(loader.isLoaded(QStringLiteral("k")));
    paintOnce(loader, QStringLiteral("k"), dir.filePath(QStringLiteral("missing")), &painted);
    QVERIFY(!painted);
    QVERIFY(!loader.isLoading());
}

void TestImageLoaderDelegate::clearReadsTheFileAgain()
{
    QTemporaryDir dir;
    const QString path = writeBands(dir);
    ImageLoaderDelegate loader;
    loader.setRenderImageAsSquare(true);
    QSignalSpy loaded(&loader, &ImageLoaderDelegate::requestRepaintItem);
    bool painted = false;
    paintOnce(loader, QStringLiteral("k"), path, &painted);
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    // The file changes: the cached picture stays until the cache is cleared.
    QImage blue(10, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(path, "PNG"));
    // Green at the centre proves that the old picture comes from the cache, as the file is now
    // blue throughout.
    QCOMPARE(paintOnce(loader, QStringLiteral("k"), path, &painted).pixelColor(50, 50), QColor(Qt::green));
    loader.clear();
    QVERIFY(!loader.isLoaded(QStringLiteral("k")));
    paintOnce(loader, QStringLiteral("k"), path, &painted);
    // After clear() the key is unknown again, so this call only starts a new load.
    QVERIFY(!painted);
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    QCOMPARE(paintOnce(loader, QStringLiteral("k"), path, &painted).pixelColor(50, 50), QColor(Qt::blue));
}

void TestImageLoaderDelegate::imageAtTheRequestedSize_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<bool>("keepAspectRatio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("leftEdge");
    // Fitting takes the smaller factor, min(800/200, 800/100) = 4, which gives 800 x 400.
    // Enlarging beyond the file's size is expected.
    QTest::newRow("larger than the file, fitted")
        << QSize(800, 800) << true << QSize(800, 400) << QColor(Qt::red);
    // Covering takes the larger factor, max(50/200, 50/100) = 0.5, which gives 100 x 50. Cutting
    // 25 columns from each side puts the left edge at column 50 of the file, where green begins.
    QTest::newRow("smaller, covering and cut round the centre")
        << QSize(50, 50) << false << QSize(50, 50) << QColor(Qt::green);
}

void TestImageLoaderDelegate::imageAtTheRequestedSize()
{
    QFETCH(QSize, requested);
    QFETCH(bool, keepAspectRatio);
    QFETCH(QSize, size);
    QFETCH(QColor, leftEdge);
    QTemporaryDir dir;
    const QString path = writeBands(dir);
    ImageLoaderDelegate loader;
    const ImageAsyncLoadingInfos request(QStringLiteral("uid"), path, requested, keepAspectRatio);
    QSignalSpy loaded(&loader, &ImageLoaderDelegate::requestRepaintItem);
    QVERIFY(loader.getImage(request).isNull());
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    // For getImage() the signal carries the hash of the request, not its uid, so a receiver has to
    // compare hashes.
    QCOMPARE(loaded.first().first().toString(), request.hash());
    const QPixmap pixmap = loader.getImage(request);
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(pixmap.toImage().pixelColor(1, size.height() / 2), leftEdge);
    // Another size of the same file is another picture.
    QVERIFY(
        loader.getImage(ImageAsyncLoadingInfos(QStringLiteral("uid"), path, QSize(10, 10), true)).isNull());
}

WIDGET_TEST_MAIN(TestImageLoaderDelegate)
#include "tst_imageloaderdelegate.moc"
