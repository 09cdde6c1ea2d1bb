/*
 * Checks the two results of the picture settings, the CSS for a page and the rectangles for
 * painting. Both depend on a display type and a lock point, which is a cell of a 3 by 3 grid
 * counted row by row from the top left. The placement table follows a box and a natural size
 * through scaling, offset, source and target. The last case uses one geometry record twice to show
 * which fields a second computation leaves alone.
 */
#include "AppTestMain.h"
#include "ComponentItems/ClassicComponents/TextWrapping/ImageDisplayGeometry.h"
#include "Properties/ImageDisplayProperties.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

// How a picture fills its box: the background CSS it writes and the
// rectangles with which it is drawn.
class TestImageDisplayProperties : public QObject
{
    Q_OBJECT

private slots:
    void backgroundCss_data();
    void backgroundCss();
    void displayTypeNames_data();
    void displayTypeNames();
    void placement_data();
    void placement();
    void freshAndResetPlacements();
};

void TestImageDisplayProperties::backgroundCss_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lockPoint");
    QTest::addColumn<bool>("repeatContain");
    QTest::addColumn<bool>("forceRepeat");
    QTest::addColumn<QString>("expected");
    // Lock point n stands for column n % 3 and row n / 3: 4 is the centre, 5 is right and centre,
    // 7 is centre and bottom.
    QTest::newRow("a fresh record: contained, repeated, centred")
        << 1 << 4 << true << false
        << "background-position:center center;background-repeat:repeat;background-size:contain;";
    QTest::newRow("contain without repetition")
        << 1 << 0 << false << false
        << "background-position:left top;background-repeat:no-repeat;background-size:contain;";
    // The force flag is an argument of the writing call and not a stored setting. It gives repeat
    // although the record itself says not to repeat.
    QTest::newRow("contain without repetition, forced by the caller")
        << 1 << 8 << false << true
        << "background-position:right bottom;background-repeat:repeat;background-size:contain;";
    QTest::newRow("cover") << 0 << 7 << true << false
                           << "background-position:center bottom;background-size:cover;";
    QTest::newRow("constant size") << 2 << 5 << true << false
                                   << "background-position:right center;background-repeat:repeat;";
    // A picture stretched to the box in both directions leaves no gap and no surplus, so position
    // and repetition are left out even with both repeat flags set.
    QTest::newRow("stretch writes only its size") << 3 << 2 << true << true << "background-size:100% 100%;";
    QTest::newRow("an unknown type writes nothing") << 7 << 4 << true << true << "";
}

void TestImageDisplayProperties::backgroundCss()
{
    QFETCH(int, type);
    QFETCH(int, lockPoint);
    QFETCH(bool, repeatContain);
    QFETCH(bool, forceRepeat);
    QFETCH(QString, expected);
    ImageDisplayProperties properties;
    // The first row leaves the record as it is made.
    if (type != 1 || lockPoint != 4 || !repeatContain) {
        properties.setDisplayType(type);
        properties.setLockPoint(lockPoint);
        properties.setRepeatContain(repeatContain);
    }
    CssBlock css;
    properties.writeBackgroundCss(&css, forceRepeat);
    QCOMPARE(css.declarations(), expected);
}

void TestImageDisplayProperties::displayTypeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "COVER";
    QTest::newRow("1") << 1 << "CONTAIN";
    QTest::newRow("2") << 2 << "CONSTANT";
    QTest::newRow("3") << 3 << "STRETCH";
    QTest::newRow("unknown") << 7 << "?? display mode";
}

void TestImageDisplayProperties::displayTypeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(ImageDisplayProperties::displayTypeName(type), name);
}

void TestImageDisplayProperties::placement_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lockPoint");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QRect>("target");
    // The scale is the smaller of 100/200 and 100/100, so the picture becomes 100 by 50. Of the 50
    // left in height, centring puts 25 above it and the bottom lock point all 50. The source is
    // the whole picture, the target the scaled size moved by the offset.
    QTest::newRow("contain: scaled to fit and centred")
        << 1 << 4 << QSize(100, 100) << QSize(200, 100) << QSize(100, 50) << QPoint(0, 25)
        << QRect(0, 0, 200, 100) << QRect(0, 25, 100, 50);
    QTest::newRow("contain at the bottom right")
        << 1 << 8 << QSize(100, 100) << QSize(200, 100) << QSize(100, 50) << QPoint(0, 50)
        << QRect(0, 0, 200, 100) << QRect(0, 50, 100, 50);
    // The scale is the larger ratio, 1, which leaves 100 too many in width. The source rectangle
    // cuts them off, starting at 50 when centred and at 100 when locked to the right, and the
    // target is the whole box.
    QTest::newRow("cover: the centre of the scaled picture fills the box")
        << 0 << 4 << QSize(100, 100) << QSize(200, 100) << QSize(200, 100) << QPoint(0, 0)
        << QRect(50, 0, 100, 100) << QRect(0, 0, 100, 100);
    QTest::newRow("cover at the right") << 0 << 5 << QSize(100, 100) << QSize(200, 100) << QSize(200, 100)
                                        << QPoint(0, 0) << QRect(100, 0, 100, 100) << QRect(0, 0, 100, 100);
    // Nothing is scaled, and the source rectangle has the size of the box. Centring gives (200 -
    // 300) / 2 = -50 and (100 - 300) / 2 = -100, so the source begins to the left of the picture
    // and above it.
    QTest::newRow("constant: a picture smaller than its box, centred")
        << 2 << 4 << QSize(300, 300) << QSize(200, 100) << QSize(200, 100) << QPoint(0, 0)
        << QRect(-50, -100, 300, 300) << QRect(0, 0, 300, 300);
    QTest::newRow("constant at the top left")
        << 2 << 0 << QSize(300, 300) << QSize(200, 100) << QSize(200, 100) << QPoint(0, 0)
        << QRect(0, 0, 300, 300) << QRect(0, 0, 300, 300);
}

void TestImageDisplayProperties::placement()
{
    QFETCH(int, type);
    QFETCH(int, lockPoint);
    QFETCH(QSize, box);
    QFETCH(QSize, natural);
    QFETCH(QSize, scaled);
    QFETCH(QPoint, offset);
    QFETCH(QRect, source);
    QFETCH(QRect, target);
    ImageDisplayProperties properties;
    properties.setDisplayType(type);
    properties.setLockPoint(lockPoint);
    ImageDisplayGeometry geometry;
    properties.computeDisplay(box, natural, &geometry);
    QCOMPARE(geometry.boxSize, box);
    QCOMPARE(geometry.naturalSize, natural);
    QCOMPARE(geometry.scaledSize, scaled);
    QCOMPARE(geometry.offset, offset);
    QCOMPARE(geometry.sourceRect, source);
    QCOMPARE(geometry.targetRect, target);
}

// A fresh record places nothing; stretching forgets the last source
// rectangle but keeps what only the other types set.
void TestImageDisplayProperties::freshAndResetPlacements()
{
    ImageDisplayGeometry geometry;
    QVERIFY(!geometry.boxSize.isValid() && !geometry.scaledSize.isValid() && !geometry.naturalSize.isValid());
    QCOMPARE(geometry.offset, QPoint(0, 0));
    QVERIFY(geometry.sourceRect.isNull() && geometry.targetRect.isNull());

    ImageDisplayProperties properties;
    // New properties have the type contain, so this call fills the record as in the first
    // placement row, with an offset of 0,25 and both rectangles set.
    properties.computeDisplay(QSize(100, 100), QSize(200, 100), &geometry);
    properties.setDisplayType(ImageDisplayProperties::STRETCH);
    properties.computeDisplay(QSize(80, 40), QSize(20, 10), &geometry);
    QCOMPARE(geometry.boxSize, QSize(80, 40));
    QCOMPARE(geometry.naturalSize, QSize(20, 10));
    QCOMPARE(geometry.offset, QPoint(0, 0));
    QVERIFY(geometry.sourceRect.isNull());
    // Scaled size and target are still those of the first call. Code that draws a stretched
    // picture from a reused record has to go by the box size instead.
    QCOMPARE(geometry.scaledSize, QSize(100, 50));
    QCOMPARE(geometry.targetRect, QRect(0, 25, 100, 50));
}

APP_TEST_MAIN(TestImageDisplayProperties)
#include "tst_imagedisplayproperties.moc"
