/*
 * Checks the CSS that pins a floating component to a lock point of the browser window. Each row
 * varies the lock point, banner mode, rotation or target screen, while fixedPosition() keeps the
 * rectangle, the page height and the source screen constant, so the expected offsets can be worked
 * out from those. The block starts with a left and a top value that the writer must overwrite or
 * remove.
 */
#include "AppTestMain.h"
#include "Project/Screens/GenerationScreenPair.h"
#include "Properties/FloatingModeProperty.h"
#include "WebSynchronization/GenerationPage/CssBlock.h"

class TestFloatingModeCss : public QObject
{
    Q_OBJECT

private slots:
    void fixedPosition_data();
    void fixedPosition();
};

void TestFloatingModeCss::fixedPosition_data()
{
    QTest::addColumn<int>("lockPoint");
    QTest::addColumn<int>("bannerMode");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    // Shared by rows with a top left origin and scale 1. Declarations are sorted by name, so left
    // can simply be put in front.
    const QString fixedTopScale1 =
        QStringLiteral("position:fixed !important;top:50px;transform:scale(1) ;transform-origin:top left;");
    QTest::newRow("top left") << 0 << 0 << 0 << QStringLiteral("960")
                              << QStringLiteral("left:100px;") + fixedTopScale1;
    // Lock points count row by row from 0 at the top left, so 2 is top right and 8 bottom right.
    // The right offset is what remains of the source width: 960 - 100 - 200 = 660.
    QTest::newRow("top right") << 2 << 0 << 0 << QStringLiteral("960")
                               << QStringLiteral("position:fixed !important;right:660px;top:50px;"
                                                 "transform:scale(1) ;transform-origin:top right;");
    // The bottom offset is taken from the height of 1000: 1000 - 50 - 100 = 850.
    QTest::newRow("bottom right") << 8 << 0 << 0 << QStringLiteral("960")
                                  << QStringLiteral("bottom:850px;position:fixed !important;right:660px;"
                                                    "transform:scale(1) ;transform-origin:bottom right;");
    // Centred positions are relative to the middle of the source screen: 100 - 960 / 2 = -380.
    QTest::newRow("top centre as a real number")
        << 1 << 0 << 0 << QStringLiteral("960")
        << QStringLiteral("left:calc(50% + -380px);") + fixedTopScale1;
    QTest::newRow("a banner locked top left is written top centre")
        << 0 << 1 << 0 << QStringLiteral("960")
        << QStringLiteral("left:calc(50% + -380px);") + fixedTopScale1;
    QTest::newRow("bottom left") << 6 << 0 << 0 << QStringLiteral("960")
                                 << QStringLiteral("bottom:850px;left:100px;position:fixed !important;"
                                                   "transform:scale(1) ;transform-origin:bottom left;");
    QTest::newRow("bottom centre as an integer")
        << 7 << 0 << 0 << QStringLiteral("960")
        << QStringLiteral("bottom:850px;left:calc(50% + -380px);"
                          "position:fixed !important;"
                          "transform:scale(1) ;transform-origin:bottom left;");
    // The box turns about its centre (200, 100), which moves its top left corner from (100, 50) to
    // (250, 0). The CSS turns about that corner, so the corner's new place is what must be
    // written.
    QTest::newRow("rotated top left places the rotated corner")
        << 0 << 0 << 90 << QStringLiteral("960")
        << QStringLiteral("left:250px;position:fixed !important;top:0px;"
                          "transform:rotate(90deg)scale(1) ;transform-origin:top left;");
    QTest::newRow("middle row: fixed without a position")
        << 4 << 0 << 0 << QStringLiteral("960")
        << QStringLiteral("position:fixed !important;transform:scale(1) ;transform-origin:top left;");
    // The factor is 1920 / 960 = 2 and applies to the offsets as well as the scale.
    QTest::newRow("scaled to a wider target screen")
        << 0 << 0 << 0 << QStringLiteral("1920")
        << QStringLiteral("left:200px;position:fixed !important;top:100px;"
                          "transform:scale(2) ;transform-origin:top left;");
}

void TestFloatingModeCss::fixedPosition()
{
    QFETCH(int, lockPoint);
    QFETCH(int, bannerMode);
    QFETCH(int, rotation);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    FloatingModeProperty property;
    property.setLockPoint(lockPoint);
    CssBlock css;
    // Stale offsets make removal visible: a right or bottom lock must drop left or top, and the
    // middle row must drop both.
    css.setProperty(QStringLiteral("left"), QStringLiteral("1px"));
    css.setProperty(QStringLiteral("top"), QStringLiteral("2px"));
    // The target screen comes first and the source screen second; swapping them would invert the
    // scale.
    const GenerationScreenPair screens(ScreenResponsive(target), ScreenResponsive(QStringLiteral("960")));
    property.writeCss(bannerMode, &css, QRectF(100, 50, 200, 100), rotation, 1000, screens);
    QCOMPARE(css.declarations(), expected);
}

APP_TEST_MAIN(TestFloatingModeCss)
#include "tst_floatingmodecss.moc"
