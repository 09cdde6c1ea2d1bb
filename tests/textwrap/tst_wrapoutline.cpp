/*
 * Tests how the opaque pixels of a picture become the polygon that text flows around. WrapOutline
 * and dilateWrapPolygon are first used directly, then through the TextWrappingShapeMaps cache, and
 * finally by TextWrappingComputation with pictures imported into a project. The pictures are drawn
 * at run time into temporary directories, so the expected coordinates can be derived from the
 * painted rectangle. QRect and QPolygon treat the right and bottom edges differently, which is why
 * several expectations are built through QPolygon.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingComputation.h"
#include "ComponentItems/ClassicComponents/TextWrapping/TextWrappingShapeMaps.h"
#include "ComponentItems/ClassicComponents/TextWrapping/WrapOutline.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "DatasMultiPart/ScreenKey.h"
#include "Project/ImageParametersAppSettings.h"
#include "ProjectTestHelpers.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const ScreenResponsive SCREEN(QStringLiteral("1024"));

// A picture transparent everywhere but the opaque rectangle.
QString writePicture(const QTemporaryDir &dir, const QString &name, const QSize &size, const QRect &opaque)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before painting. An empty rectangle
    // then paints nothing and leaves the picture fully transparent, as two tests need.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(opaque, Qt::darkBlue);
    // The painter has to let go of the image before it is saved. A failed save yields an empty
    // path.
    painter.end();
    const QString path = dir.filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

// The pixels a polygon covers.
QRegion covered(const QPolygon &polygon)
{
    // Comparing regions instead of polygons ignores the starting point, the direction and extra
    // points on an edge.
    return QRegion(polygon);
}

DataResponsiveComp *recordOf(DataItemBase *component)
{
    return dynamic_cast<DataResponsiveComp *>(component->responsiveData(ScreenKey(SCREEN)));
}

} // namespace

class TestWrapOutline : public QObject
{
    Q_OBJECT
private slots:
    void largePictureIsAnalysedWithin300();
    void opaquePictureGivesRectangleOnTheGrid();
    void marginUnitesEightCopies();
    void coverKeepsOnlyTheVisibleWindow();
    void noOutline_data();
    void noOutline();
    void cacheReadsEachFileOnce();
    void transparentMarginsLetTextIn();
    void pictureWithoutOutlinePushesNoText();
};

void TestWrapOutline::largePictureIsAnalysedWithin300()
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, "large.png", QSize(600, 400), QRect(0, 0, 600, 400));
    WrapOutline outline;
    QVERIFY(outline.load(path));
    // Both sides shrink by the same factor: 600 x 400 is halved to 300 x 200.
    QCOMPARE(outline.size(), QSize(300, 200));
}

// Samples at 3, 8, ... 298 across and 3, ... 198 down: squares from 0 to 301 and 0 to 201.
void TestWrapOutline::opaquePictureGivesRectangleOnTheGrid()
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, "opaque.png", QSize(300, 200), QRect(0, 0, 300, 200));
    WrapOutline outline;
    QVERIFY(outline.load(path));
    // Each sample covers 3 px to either side, so the last ones reach 298 + 3 = 301 and 198 + 3 =
    // 201. This QRect is made from two corner points, whereas the next line passes a width and
    // height, which QPolygon adds to the origin to reach the same corners.
    QCOMPARE(outline.polygon().boundingRect(), QRect(QPoint(0, 0), QPoint(301, 201)));
    QCOMPARE(covered(outline.polygon()), covered(QPolygon(QRect(0, 0, 301, 201))));
}

void TestWrapOutline::marginUnitesEightCopies()
{
    const QPolygon square(QRect(QPoint(0, 0), QPoint(20, 20)));
    // Eight directions at distance 5. On the diagonals 5 x 0.707 is 3.54, expected here as 3.
    const QList<QPoint> offsets{{5, 0}, {3, -3}, {0, -5}, {-3, -3}, {-5, 0}, {-3, 3}, {0, 5}, {3, 3}};
    QRegion expected = covered(square);
    for (const QPoint &offset : offsets)
        expected += covered(square.translated(offset));
    QCOMPARE(covered(dilateWrapPolygon(square, 5)), expected);
    // With no margin the polygon must come back point for point, so it is compared directly and
    // not as a region.
    QCOMPARE(dilateWrapPolygon(square, 0), square);
}

// A 200 x 100 picture covering a 100 x 100 box shows its middle 100 columns.
void TestWrapOutline::coverKeepsOnlyTheVisibleWindow()
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, "wide.png", QSize(200, 100), QRect(0, 0, 200, 100));
    WrapOutline outline;
    QVERIFY(outline.load(path));
    ImageDisplayProperties display;
    // Covering takes the larger of the ratios 100/200 and 100/100, so the picture keeps its size
    // and 50 columns fall away on each side.
    display.setDisplayType(ImageDisplayProperties::COVER);
    const QRect box = wrapTextFrame(QSize(100, 100));
    const QPolygon placed = outline.placeInBox(box, QSize(200, 100), display, 0);
    // Passing the box through QPolygon gives both sides the same treatment of the right and bottom
    // edges.
    QCOMPARE(placed.boundingRect(), QPolygon(box).boundingRect());
}

void TestWrapOutline::noOutline_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.png" << QByteArray();
    QTest::newRow("unreadable picture") << "broken.png" << QByteArray("not a picture at all");
    QTest::newRow("fully transparent picture") << "clear.png" << QByteArray();
}

void TestWrapOutline::noOutline()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QString path = dir.filePath(name);
    // This row has no content, just like the one for the absent file, so it is told apart by name.
    if (name == "clear.png") {
        path = writePicture(dir, name, QSize(40, 40), QRect());
    } else if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, which flushes the bytes before the outline is
        // read.
        file.write(content);
    }
    TextWrappingShapeMaps maps;
    QVERIFY(maps.outlineForFile(path).polygon().isEmpty());
}

void TestWrapOutline::cacheReadsEachFileOnce()
{
    QTemporaryDir dir;
    const QString path = writePicture(dir, "kept.png", QSize(50, 50), QRect(10, 10, 20, 20));
    TextWrappingShapeMaps maps;
    const QPolygon first = maps.outlineForFile(path).polygon();
    QVERIFY(!first.isEmpty());
    // With the file gone, the second lookup can succeed only from what maps has kept, and that
    // must include the size.
    QVERIFY(QFile::remove(path));
    QCOMPARE(maps.outlineForFile(path).polygon(), first);
    QCOMPARE(maps.outlineForFile(path).size(), QSize(50, 50));
}

// The opaque middle of a 100 x 100 picture (columns and rows 40 to 59) gives
// squares from 40 to 61; in the centred box (from -49) that is -9 to 12, grown
// by the margin of 5.
void TestWrapOutline::transparentMarginsLetTextIn()
{
    QTemporaryDir dir;
    const QString picture = writePicture(dir, "middle.png", QSize(100, 100), QRect(40, 40, 20, 20));
    std::unique_ptr<Project> project = loadProject(projectFolder(dir));
    QVERIFY(project);
    const ResourceAddedStatus imported = project->resourcesHandler()->add(
        RefResourceFileEntry::TYPE_IMAGE, picture, ImageParametersAppSettings());
    QVERIFY(imported.isSuccess());
    DataItemImage image;
    image.image().setUuidRes(imported.uid());
    // Type 2 follows the outline of the picture, type 1 its box.
    image.textWrapping().setTypeWrap(2);
    DataResponsiveComp *record = recordOf(&image);
    record->geometry().setSize(QSize(100, 100));

    TextWrappingShapeMaps maps;
    TextWrappingComputation computation(&maps, project.get(), SCREEN);
    const QRect box = wrapTextFrame(QSize(100, 100));
    // The margin has not been set yet, so this relies on a default of 5: -9 - 5 = -14 and 12 + 5 =
    // 17. The samples that hit the opaque part are 43, 48, 53 and 58, hence 40 to 61 before
    // centring.
    QCOMPARE(computation.obstaclePolygon(&image, box, record).boundingRect(),
             QRect(QPoint(-14, -14), QPoint(17, 17)));
    record->textWrap().setMargin(0);
    QCOMPARE(computation.obstaclePolygon(&image, box, record).boundingRect(),
             QRect(QPoint(-9, -9), QPoint(12, 12)));
    // The margin is still 0 from the step above, so the plain box is expected.
    image.textWrapping().setTypeWrap(1);
    QCOMPARE(computation.obstaclePolygon(&image, box, record).boundingRect(), QPolygon(box).boundingRect());
}

void TestWrapOutline::pictureWithoutOutlinePushesNoText()
{
    QTemporaryDir dir;
    const QString picture = writePicture(dir, "clear.png", QSize(100, 100), QRect());
    std::unique_ptr<Project> project = loadProject(projectFolder(dir));
    QVERIFY(project);
    const ResourceAddedStatus imported = project->resourcesHandler()->add(
        RefResourceFileEntry::TYPE_IMAGE, picture, ImageParametersAppSettings());
    QVERIFY(imported.isSuccess());
    DataItemImage image;
    image.image().setUuidRes(imported.uid());
    image.textWrapping().setTypeWrap(2);
    recordOf(&image)->geometry().setSize(QSize(100, 100));
    // Image and text share centre and size, so they overlap completely and an empty shape list
    // cannot be due to distance.
    recordOf(&image)->geometry().setPos(QPointF(50, 50));
    DataItemText text;
    recordOf(&text)->geometry().setSize(QSize(100, 100));
    recordOf(&text)->geometry().setPos(QPointF(50, 50));

    TextWrappingShapeMaps maps;
    TextWrappingComputation computation(&maps, project.get(), SCREEN);
    QList<TextWrappingTarget> targets;
    computation.computeShapes({&image}, {&text}, &targets);
    // The text is still reported as a target, only with no shapes.
    QCOMPARE(targets.size(), 1);
    QVERIFY(targets.first().shapes.isEmpty());
    // The same picture wrapped by its box pushes the text.
    image.textWrapping().setTypeWrap(1);
    // Emptied so that first() below cannot be the target of the earlier run.
    targets.clear();
    computation.computeShapes({&image}, {&text}, &targets);
    QCOMPARE(targets.first().shapes.size(), 1);
}

APP_TEST_MAIN(TestWrapOutline)
#include "tst_wrapoutline.moc"
