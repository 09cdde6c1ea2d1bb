/*
 * Checks the loader that turns picture files into thumbnails: which requests share a key, what
 * size the pictures come back in, and what a broken file yields. Qt Test calls a _data slot first
 * and then runs the slot of the same name once per row. The loading tests give a fresh loader one
 * request and wait for its imageLoaded signal, which carries the request and a pixmap.
 */
#include "ImageIconViewThread.h"
#include "WidgetTestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString picture(const QString &name)
{
    // QFINDTESTDATA can resolve the path relative to this source file; it yields an empty string
    // when nothing is found.
    return QFINDTESTDATA(QStringLiteral("../data/pictures/") + name);
}

} // namespace

class TestImageIconViewThread : public QObject
{
    Q_OBJECT

private slots:
    void keysNameTheFileSizeAndMode_data();
    void keysNameTheFileSizeAndMode();
    void picturesArriveUprightAtTheSizeAsked_data();
    void picturesArriveUprightAtTheSizeAsked();
    void anUnreadableFileGivesANullPixmap();
};

void TestImageIconViewThread::keysNameTheFileSizeAndMode_data()
{
    QTest::addColumn<ImageAsyncLoadingInfos>("other");
    QTest::addColumn<bool>("same");
    // The holder's id differs (b against a), yet the hash must match: the file, size and mode make
    // the key, the id does not.
    QTest::newRow("another holder of the same picture")
        << ImageAsyncLoadingInfos("b", "/p.jpg", {150, 150}, true) << true;
    QTest::newRow("another file") << ImageAsyncLoadingInfos("a", "/q.jpg", {150, 150}, true) << false;
    QTest::newRow("another size") << ImageAsyncLoadingInfos("a", "/p.jpg", {150, 100}, true) << false;
    QTest::newRow("cropped instead of fitted")
        << ImageAsyncLoadingInfos("a", "/p.jpg", {150, 150}, false) << false;
}

void TestImageIconViewThread::keysNameTheFileSizeAndMode()
{
    QFETCH(ImageAsyncLoadingInfos, other);
    QFETCH(bool, same);
    const ImageAsyncLoadingInfos infos(QStringLiteral("a"), QStringLiteral("/p.jpg"), QSize(150, 150), true);
    QCOMPARE(infos.internalUuid(), QStringLiteral("a"));
    QCOMPARE(infos.hash() == other.hash(), same);
}

void TestImageIconViewThread::picturesArriveUprightAtTheSizeAsked_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("keepAspectRatio");
    QTest::addColumn<QSize>("expected");
    // Sizes from tests/data/pictures/make-pictures.sh.
    QTest::newRow("a wide picture fits") << "frame-1000x500.jpg" << true << QSize(150, 75);
    QTest::newRow("a wide picture cropped") << "frame-1000x500.jpg" << false << QSize(150, 150);
    QTest::newRow("an EXIF-turned picture upright") << "oriented-6.jpg" << true << QSize(100, 150);
    // Small pictures are enlarged as well: 100 x 80 grows by 1.5, the largest factor that keeps
    // both sides within 150.
    QTest::newRow("a PNG with alpha") << "alpha-100x80.png" << true << QSize(150, 120);
}

void TestImageIconViewThread::picturesArriveUprightAtTheSizeAsked()
{
    QFETCH(QString, file);
    QFETCH(bool, keepAspectRatio);
    QFETCH(QSize, expected);
    ImageIconViewThread loader;
    // The spy has to be connected before the request, or a reply could go unrecorded.
    QSignalSpy loaded(&loader, &ImageIconViewThread::imageLoaded);
    const ImageAsyncLoadingInfos infos(QStringLiteral("cell"), picture(file), QSize(150, 150),
                                       keepAspectRatio);
    loader.requestImage(infos);
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    QCOMPARE(loaded.count(), 1);
    const auto received = loaded.first().at(0).value<ImageAsyncLoadingInfos>();
    QCOMPARE(received.hash(), infos.hash());
    QCOMPARE(received.internalUuid(), QStringLiteral("cell"));
    QCOMPARE(loaded.first().at(1).value<QPixmap>().size(), expected);
}

void TestImageIconViewThread::anUnreadableFileGivesANullPixmap()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath(QStringLiteral("broken.jpg")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file exists and opens but holds no picture, so decoding is what fails. Closing it
    // flushes the bytes to disk before the loader reads them.
    broken.write("\xff\xd8\xff garbage");
    broken.close();
    ImageIconViewThread loader;
    QSignalSpy loaded(&loader, &ImageIconViewThread::imageLoaded);
    loader.requestImage(
        ImageAsyncLoadingInfos(QStringLiteral("x"), broken.fileName(), QSize(150, 150), true));
    // A failure is announced through the same signal, so whoever asked still gets an answer.
    QVERIFY(loaded.wait(TEST_WAIT_MS));
    QVERIFY(loaded.first().at(1).value<QPixmap>().isNull());
}

WIDGET_TEST_MAIN(TestImageIconViewThread)
#include "tst_imageiconviewthread.moc"
