#include "AppTestMain.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ImageSite.h"
#include "LogCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>

namespace {

const QString COLLECTION_OBJECT = QStringLiteral("ImageCollectionGenerationObject");

// A project publishing locally with the screen 320 only, and a gallery of
// the home page whose pictures are copied into its collection folder.
class GallerySite : public ImageSite
{
public:
    GallerySite() : ImageSite({QStringLiteral("320")}) {}

    // A new gallery (as the palette makes one) on the home page, 300 x 100.
    DataItemGallery *placeGallery()
    {
        auto *gallery = new DataItemGallery;
        LangKey key;
        gallery->fromString(QString::fromUtf8(gallery->defaultContent(key)));
        DataResponsiveComp *record =
            gallery->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("320")), true));
        record->geometry().setSize(QSize(300, 100));
        record->geometry().setPos(QPointF(150, 50));
        project->homePage()->pageData()->items().append(gallery);
        project->homePage()->setModified();
        return gallery;
    }

    // A copy of the gallery on the same page, showing the same collection
    // with the same ids; null when it cannot be read.
    DataItemGallery *placeCopy(DataItemGallery *gallery)
    {
        auto *copy = new DataItemGallery;
        project->homePage()->pageData()->items().append(copy);
        if (!copy->fromString(gallery->toString(QString())))
            return nullptr;
        copy->renewUID();
        return copy;
    }

    QString folderOf(const DataItemGallery *gallery) const
    {
        return project->subFolderPath(Project::FOLDER_PHOTOS) + gallery->collectionUuid() + QLatin1Char('/');
    }

    // Adds a picture file under the uid to the gallery.
    bool addPicture(DataItemGallery *gallery, const QString &uid, const QString &source)
    {
        QDir().mkpath(folderOf(gallery));
        if (!QFile::copy(source, folderOf(gallery) + uid))
            return false;
        DataItemSlideshowEntry entry;
        entry.setUuid(uid);
        gallery->source().entries().append(entry);
        return true;
    }

    QString collectionFolderName(const DataItemGallery *gallery) const
    {
        return QStringLiteral("trvo_res/imgcoll/") +
               QString(gallery->collectionUuid()).remove(QLatin1Char('_')) + QLatin1Char('/');
    }

    QString identify(const QString &relative, const QString &format = QStringLiteral("%w %h %m")) const
    {
        return identifyPicture(site + relative, format);
    }
};

// A 6000 x 3000 JPEG written into the folder; its path.
QString largePicture(const QTemporaryDir &dir)
{
    QImage image(6000, 3000, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    image.save(path, "JPEG", 90);
    return path;
}

// The files of a folder by name, with their content.
QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files.insert(name, fileContent(folder + name));
    return files;
}

// What a run writes and warns for a gallery of the size showing the picture
// under the uid "shown".
struct GalleryOutput
{
    QMap<QString, QByteArray> files;
    QStringList warnings;
};

GalleryOutput galleryOutput(GallerySite &s, DataItemGallery *gallery,
                            const SynchronizationProjectContext &context)
{
    const QString folder = s.collectionFolderName(gallery);
    GalleryOutput output{folderFiles(s.site + folder), {}};
    // The collection folder's name is the gallery's own.
    for (const QString &warning : context.warnings()) {
        if (warning.contains(folder))
            output.warnings << QString(warning).remove(folder);
    }
    return output;
}

// A gallery with thumbnails of the side placed on the home page of the
// site, showing the picture under the uid "shown".
DataItemGallery *galleryShowing(GallerySite &s, const QString &picture, int side)
{
    DataItemGallery *gallery = s.placeGallery();
    gallery->responsiveGallery(ScreenKey(ScreenResponsive(QStringLiteral("320")), true))->setThumbWidth(side);
    return s.addPicture(gallery, QStringLiteral("shown"), picture) ? gallery : nullptr;
}

// A 600 x 400 drawing of stripes, rings and gradients, as a logo or a chart
// holds: much to gain from a strong compression.
QImage drawChart()
{
    QImage picture(600, 400, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 600, 400);
    ground.setColorAt(0, QColor(20, 60, 140));
    ground.setColorAt(1, QColor(240, 200, 120));
    painter.fillRect(picture.rect(), ground);
    for (int i = 0; i < 40; ++i) {
        painter.setPen(QPen(QColor::fromHsv(i * 9, 200, 220), 1 + i % 3));
        painter.drawEllipse(QPoint(300, 200), 10 + i * 7, 6 + i * 5);
        painter.drawLine(0, i * 10, 600, 400 - i * 10);
    }
    return picture;
}

// A PNG file's chunks of pixel data as a PNG reader sees them: the header's
// fields and the zlib stream of the IDAT chunks joined.
struct PngPixelData
{
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1;
    int interlace = -1;
    QByteArray zlib;
};

PngPixelData pngPixelData(const QByteArray &file)
{
    PngPixelData png;
    if (!file.startsWith("\x89PNG\r\n\x1a\n"))
        return png;
    for (int at = 8; at + 12 <= file.size();) {
        const int length = int(qFromBigEndian<quint32>(file.constData() + at));
        const QByteArray type = file.mid(at + 4, 4);
        const QByteArray data = file.mid(at + 8, length);
        if (type == "IHDR" && data.size() == 13) {
            png.width = int(qFromBigEndian<quint32>(data.constData()));
            png.height = int(qFromBigEndian<quint32>(data.constData() + 4));
            png.bitDepth = quint8(data.at(8));
            png.colourType = quint8(data.at(9));
            png.interlace = quint8(data.at(12));
        } else if (type == "IDAT") {
            png.zlib += data;
        }
        at += 12 + length;
    }
    return png;
}

// The bytes of one pixel of a non-interlaced 8-bit PNG of the colour type.
int pngPixelBytes(int colourType)
{
    switch (colourType) {
    case 0:
        return 1; // grey
    case 2:
        return 3; // RGB
    case 4:
        return 2; // grey and alpha
    case 6:
        return 4; // RGBA
    default:
        return 0;
    }
}

} // namespace

// The renditions of galleries: the large pictures limited by the gallery
// size, the square thumbnails of each screen, generated once per key and
// again when a picture could not be read.
class TestGalleryGeneration : public QObject
{
    Q_OBJECT
private slots:
    void renditions();
    void oneSetPerKeyAndNoneWhenLogged();
    void aMissingPictureWarnsAndIsRetried();
    void hostileUidsReachNoFile();
    void aGalleryBesideAnotherWritesWhatItWritesAlone_data();
    void aGalleryBesideAnotherWritesWhatItWritesAlone();
    void pngRenditionsAreWrittenAtFullCompression();
    void galleriesOfOneCollectionShareItsFilesUntilTheLastGoes();
};

void TestGalleryGeneration::renditions()
{
    GallerySite s;
    QVERIFY(s.project);
    QTemporaryDir dir;
    DataItemGallery *gallery = s.placeGallery();
    QVERIFY(s.addPicture(gallery, QStringLiteral("big"), largePicture(dir)));
    QVERIFY(
        s.addPicture(gallery, QStringLiteral("frame"), picturePath(QStringLiteral("frame-1000x500.jpg"))));
    QVERIFY(s.addPicture(gallery, QStringLiteral("draw"), picturePath(QStringLiteral("drawing.svg"))));

    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(context).count(COLLECTION_OBJECT), 2);
    const QString folder = s.collectionFolderName(gallery);
    QCOMPARE(s.identify(folder + QStringLiteral("-1_-1_big.jpg"), QStringLiteral("%w %h %m %Q")),
             QStringLiteral("3000 1500 JPEG 85"));
    QCOMPARE(s.identify(folder + QStringLiteral("-1_-1_frame.jpg")), QStringLiteral("1000 500 JPEG"));
    QVERIFY(sameFileBytes(s.site + folder + QStringLiteral("-1_-1_draw.svg"),
                          picturePath(QStringLiteral("drawing.svg"))));
    QCOMPARE(s.identify(folder + QStringLiteral("180_90_4509090_frame.jpg")), QStringLiteral("180 180 JPEG"));
    QCOMPARE(s.identify(folder + QStringLiteral("180_90_4509090_big.jpg")), QStringLiteral("180 180 JPEG"));
    QVERIFY(QFileInfo::exists(s.site + folder + QStringLiteral("-1_-1_draw.svg")));
    QVERIFY(s.log()->hasKey(gallery->bigImagesUsage().syncKey()));
}

void TestGalleryGeneration::oneSetPerKeyAndNoneWhenLogged()
{
    GallerySite s;
    QVERIFY(s.project);
    DataItemGallery *gallery = s.placeGallery();
    QVERIFY(
        s.addPicture(gallery, QStringLiteral("frame"), picturePath(QStringLiteral("frame-1000x500.jpg"))));
    QVERIFY(s.placeCopy(gallery));

    SynchronizationProjectContext first;
    QVERIFY2(s.run(first), qPrintable(first.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(first).count(COLLECTION_OBJECT), 2);

    SynchronizationProjectContext second;
    QVERIFY2(s.run(second), qPrintable(second.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(second).count(COLLECTION_OBJECT), 0);

    // Resized: the thumbnails are generated again, not the large pictures.
    gallery->notifyEditorChange(2);
    s.project->homePage()->setModified();
    SynchronizationProjectContext third;
    QVERIFY2(s.run(third), qPrintable(third.errorMessage()));
    QCOMPARE(GenerationTestBench::typeNames(third).count(COLLECTION_OBJECT), 1);
}

void TestGalleryGeneration::aMissingPictureWarnsAndIsRetried()
{
    GallerySite s;
    QVERIFY(s.project);
    DataItemGallery *gallery = s.placeGallery();
    QVERIFY(
        s.addPicture(gallery, QStringLiteral("frame"), picturePath(QStringLiteral("frame-1000x500.jpg"))));
    DataItemSlideshowEntry missing;
    missing.setUuid(QStringLiteral("missing"));
    gallery->source().entries().append(missing);
    {
        LogCapture log;
        SynchronizationProjectContext failed;
        QVERIFY2(s.run(failed), qPrintable(failed.errorMessage()));
        // One warning per set of renditions: the large pictures and the thumbnails.
        QCOMPARE(failed.warnings().size(), 2);
        for (const QString &warning : failed.warnings())
            QVERIFY2(warning.contains(QStringLiteral("_missing")), qPrintable(warning));
        QVERIFY(log.count(2, "ERROR generation target ") >= 2);
    }
    QVERIFY(!s.log()->hasKey(gallery->bigImagesUsage().syncKey()));

    QVERIFY(QFile::copy(picturePath(QStringLiteral("small-200x100.jpg")),
                        s.folderOf(gallery) + QStringLiteral("missing")));
    // The page is saved again, its usages read the picture's type.
    s.project->homePage()->setModified();
    SynchronizationProjectContext retried;
    QVERIFY2(s.run(retried), qPrintable(retried.errorMessage()));
    QVERIFY(retried.warnings().isEmpty());
    QCOMPARE(GenerationTestBench::typeNames(retried).count(COLLECTION_OBJECT), 2);
    QCOMPARE(s.identify(s.collectionFolderName(gallery) + QStringLiteral("-1_-1_missing.jpg")),
             QStringLiteral("200 100 JPEG"));
    QVERIFY(s.log()->hasKey(gallery->bigImagesUsage().syncKey()));
}

void TestGalleryGeneration::hostileUidsReachNoFile()
{
    GallerySite s;
    QVERIFY(s.project);
    DataItemGallery *gallery = s.placeGallery();
    QVERIFY(
        s.addPicture(gallery, QStringLiteral("frame"), picturePath(QStringLiteral("frame-1000x500.jpg"))));
    // A page file naming a picture outside the collection.
    QVERIFY(writeFile(s.project->folderPath() + QStringLiteral("secret"),
                      fileContent(picturePath(QStringLiteral("small-200x100.jpg")))));
    DataItemSlideshowEntry climbing;
    climbing.setUuid(QStringLiteral("../../secret"));
    gallery->source().entries().append(climbing);
    LogCapture log;
    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));
    QCOMPARE(log.count(2, "Collection picture skipped, unusable uid: ../../secret"), 2);
    QDir site(s.site);
    QStringList names;
    for (const QString &name : FileUtils::listFilesInFileSystem(s.site, true))
        names << name;
    QVERIFY2(names.filter(QStringLiteral("secret")).isEmpty(), qPrintable(names.join(QLatin1Char(' '))));
}

void TestGalleryGeneration::aGalleryBesideAnotherWritesWhatItWritesAlone_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("sameFiles");
    const QString frame = picturePath(QStringLiteral("frame-1000x500.jpg"));
    QTest::newRow("a copy of the picture at the same size") << frame << 90 << true;
    QTest::newRow("a copy of the picture with thumbnails of another size") << frame << 60 << false;
    QTest::newRow("another picture at the same size")
        << picturePath(QStringLiteral("square-900x900.jpg")) << 90 << false;
    QTest::newRow("a damaged picture at the same size")
        << picturePath(QStringLiteral("damaged-body.jpg")) << 90 << false;
}

// The renditions of a gallery do not depend on the galleries published
// beside it, even when they show copies of its pictures.
void TestGalleryGeneration::aGalleryBesideAnotherWritesWhatItWritesAlone()
{
    QFETCH(QString, picture);
    QFETCH(int, side);
    QFETCH(bool, sameFiles);

    GallerySite alone;
    QVERIFY(alone.project);
    DataItemGallery *single = galleryShowing(alone, picture, side);
    QVERIFY(single);
    SynchronizationProjectContext aloneRun;
    QVERIFY2(alone.run(aloneRun), qPrintable(aloneRun.errorMessage()));
    const GalleryOutput expected = galleryOutput(alone, single, aloneRun);

    GallerySite s;
    QVERIFY(s.project);
    DataItemGallery *first = galleryShowing(s, picturePath(QStringLiteral("frame-1000x500.jpg")), 90);
    DataItemGallery *second = galleryShowing(s, picture, side);
    QVERIFY(first && second);
    SynchronizationProjectContext run;
    QVERIFY2(s.run(run), qPrintable(run.errorMessage()));
    const GalleryOutput written = galleryOutput(s, second, run);

    QCOMPARE(written.files.keys(), expected.files.keys());
    QVERIFY(written.files == expected.files);
    QCOMPARE(written.warnings, expected.warnings);
    QCOMPARE(galleryOutput(s, first, run).files == written.files, sameFiles);
}

// A PNG loses nothing whatever its compression: its renditions are written at
// zlib's strongest level, whatever JPEG quality the generation uses.
void TestGalleryGeneration::pngRenditionsAreWrittenAtFullCompression()
{
    GallerySite s;
    QVERIFY(s.project);
    DataItemGallery *gallery = s.placeGallery();
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("chart.png"));
    QVERIFY(drawChart().save(source, "PNG"));
    QVERIFY(s.addPicture(gallery, QStringLiteral("chart"), source));
    SynchronizationProjectContext context;
    QVERIFY2(s.run(context), qPrintable(context.errorMessage()));

    // The thumbnail, a square cut of the picture, is encoded anew.
    const QString folder = s.site + s.collectionFolderName(gallery);
    const QStringList thumbnails =
        QDir(folder)
            .entryList({QStringLiteral("*_chart.png")}, QDir::Files)
            .filter(QRegularExpression(QStringLiteral("^\\d+_\\d+_\\d+_chart\\.png$")));
    QCOMPARE(thumbnails.size(), 1);
    const PngPixelData png = pngPixelData(fileContent(folder + thumbnails.first()));
    QCOMPARE(QSize(png.width, png.height), QSize(180, 180));
    QCOMPARE(png.bitDepth, 8);
    QCOMPARE(png.interlace, 0);
    const int pixelBytes = pngPixelBytes(png.colourType);
    QVERIFY(pixelBytes > 0);
    QVERIFY(png.zlib.size() > 2);
    // The zlib header's FLEVEL (RFC 1950): 3 for the levels of maximum compression.
    QCOMPARE(quint8(png.zlib.at(1)) >> 6, 3);
    // The same filtered rows compressed by zlib at level 9 are no smaller.
    const int rawSize = png.height * (1 + png.width * pixelBytes);
    QByteArray sized(4, 0);
    qToBigEndian<quint32>(quint32(rawSize), sized.data());
    const QByteArray raw = qUncompress(sized + png.zlib);
    QCOMPARE(raw.size(), rawSize);
    const int reference = qCompress(raw, 9).size() - 4;
    QVERIFY2(png.zlib.size() <= reference + reference / 50,
             qPrintable(QStringLiteral("%1 bytes, zlib level 9: %2").arg(png.zlib.size()).arg(reference)));
}

// Two galleries showing the pictures of one collection at the same sizes
// publish one file per rendition, even under two keys (the second's
// thumbnails renewed); the files stay while a gallery shows them and go
// with the last one.
void TestGalleryGeneration::galleriesOfOneCollectionShareItsFilesUntilTheLastGoes()
{
    GallerySite s;
    QVERIFY(s.project);
    DataItemGallery *first = galleryShowing(s, picturePath(QStringLiteral("frame-1000x500.jpg")), 90);
    QVERIFY(first);
    DataItemGallery *second = s.placeCopy(first);
    QVERIFY(second);
    second->renewCollectionUpdateId();
    SynchronizationProjectContext both;
    QVERIFY2(s.run(both), qPrintable(both.errorMessage()));

    const ScreenKey screen(ScreenResponsive(QStringLiteral("320")), true);
    const QString firstThumbnails = first->responsiveGallery(screen)->thumbnailsUsage().syncKey();
    const QString secondThumbnails = second->responsiveGallery(screen)->thumbnailsUsage().syncKey();
    QVERIFY(firstThumbnails != secondThumbnails);
    QVERIFY(s.log()->hasKey(firstThumbnails) && s.log()->hasKey(secondThumbnails));
    const QString folder = s.collectionFolderName(first);
    const QStringList renditions{folder + QStringLiteral("-1_-1_shown.jpg"),
                                 folder + QStringLiteral("180_90_4509090_shown.jpg")};
    QCOMPARE(QDir(s.site + folder).entryList(QDir::Files),
             QStringList({"-1_-1_shown.jpg", "180_90_4509090_shown.jpg"}));
    // The page's links and thumbnail rules name them for each gallery.
    QString page;
    QDirIterator pageFiles(s.site, {QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (pageFiles.hasNext())
        page += QString::fromUtf8(fileContent(pageFiles.next()));
    for (const QString &rendition : renditions) {
        QVERIFY2(page.count(rendition) >= 2, qPrintable(rendition));
        QCOMPARE(s.log()->syncTransfertLog().entries().value(rendition).kind, TransfertKind::Put);
    }

    QVERIFY(s.project->homePage()->pageData()->items().removeOne(first));
    s.project->homePage()->setModified();
    SynchronizationProjectContext one;
    QVERIFY2(s.run(one), qPrintable(one.errorMessage()));
    QVERIFY(!s.log()->hasKey(firstThumbnails));
    for (const QString &rendition : renditions) {
        QVERIFY2(QFileInfo::exists(s.site + rendition), qPrintable(rendition));
        QCOMPARE(s.log()->syncTransfertLog().entries().value(rendition).kind, TransfertKind::Put);
    }

    QVERIFY(s.project->homePage()->pageData()->items().removeOne(second));
    s.project->homePage()->setModified();
    SynchronizationProjectContext none;
    QVERIFY2(s.run(none), qPrintable(none.errorMessage()));
    for (const QString &rendition : renditions) {
        QVERIFY2(!QFileInfo::exists(s.site + rendition), qPrintable(rendition));
        QCOMPARE(s.log()->syncTransfertLog().entries().value(rendition).kind, TransfertKind::Remove);
    }
}

APP_TEST_MAIN(TestGalleryGeneration)
#include "tst_gallerygeneration.moc"
