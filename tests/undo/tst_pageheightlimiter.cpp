/*
 * Checks the bar that sets the page height by dragging: how far up it may go, what its label shows
 * and what a release puts on the undo stack. The limit, the clamping and the label are static
 * calculations tested with plain numbers. The other tests place the bar on a scene and follow the
 * order of a real drag: position it, call beginHeightChange(), move it, then commitHeight(). The
 * old height is the one the bar had when the change began, so that order must be kept.
 */
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/HeightPageModifyCommand.h"
#include "EditorTestMain.h"
#include "OpenTestProject.h"
#include "Project/Screens/ScreenRespManager.h"
#include "TestComponent.h"

#include <QGraphicsView>

namespace {

// A component item shown on the scene, centred at the page point.
PageItem *addComponentItem(Scene &scene, const QPointF &centre, const QSizeF &size, int lockToBottomKind)
{
    // The item belongs to no page here: its context gets a null page, and its data is a bare
    // TestComponent.
    auto *item = new PageItem;
    item->setData(new TestComponent);
    item->pageContext().setPage(nullptr, 0);
    scene.addItem(item);
    // The centre is given in page coordinates, while items are positioned in scene coordinates,
    // hence the mapping.
    item->setPosSilently(scene.mapFromPage(centre));
    // The size spreads around the centre. An item of height 200 centred at y 700 therefore reaches
    // from 600 to 800.
    item->setCentredRectSilently(QRectF(QPointF(), size));
    ItemSpecialProperties properties;
    // With 0 the component stays where it is when the height changes, and its bottom limits the
    // bar. With 1 it moves along with the page bottom and doesn't limit the bar.
    properties.lockToBottomKind = lockToBottomKind;
    item->setSpecialProperties(properties, false);
    return item;
}

} // namespace

class TestPageHeightLimiter : public QObject
{
    Q_OBJECT
private slots:
    void lowestAllowedY_data();
    void lowestAllowedY();
    void barStopsAtTheLimit_data();
    void barStopsAtTheLimit();
    void heightLabel_data();
    void heightLabel();
    void releaseWithoutComponentsPushesOneCommand();
    void dragStopsAtLowestComponentAndCarriesAnchored_data();
    void dragStopsAtLowestComponentAndCarriesAnchored();
};

// In the normal case the limit is the bottom edge of the components: 300 + 500 = 800. For a bottom
// layer it is the height they span, 120, and not their bottom edge at 1000. An empty rectangle
// gives 0.
void TestPageHeightLimiter::lowestAllowedY_data()
{
    QTest::addColumn<QRectF>("items");
    QTest::addColumn<bool>("bottomLayer");
    QTest::addColumn<double>("limit");
    QTest::newRow("components reaching y 800") << QRectF(10, 300, 200, 500) << false << 800.0;
    QTest::newRow("bottom template spanning 120 pixels") << QRectF(0, 880, 100, 120) << true << 120.0;
    QTest::newRow("no editable component") << QRectF() << false << 0.0;
}

void TestPageHeightLimiter::lowestAllowedY()
{
    QFETCH(QRectF, items);
    QFETCH(bool, bottomLayer);
    QFETCH(double, limit);
    QCOMPARE(PageHeightLimiterItem::limitFor(items, bottomLayer), limit);
}

// The greater of the two values wins, as 800 does over 650. A minimum of -1 stands for no limit
// and lets the bar go up to 0.
void TestPageHeightLimiter::barStopsAtTheLimit_data()
{
    QTest::addColumn<double>("minimumY");
    QTest::addColumn<double>("proposed");
    QTest::addColumn<double>("result");
    QTest::newRow("dragged above the lowest component stops there") << 800.0 << 650.0 << 800.0;
    QTest::newRow("dragged below it moves freely") << 800.0 << 1200.0 << 1200.0;
    QTest::newRow("no limit") << -1.0 << 0.0 << 0.0;
}

void TestPageHeightLimiter::barStopsAtTheLimit()
{
    QFETCH(double, minimumY);
    QFETCH(double, proposed);
    QFETCH(double, result);
    QCOMPARE(PageHeightLimiterItem::clampedY(minimumY, proposed), result);
}

// The label rounds to the nearest whole pixel, with halves going up, and doesn't cut the fraction
// off: 999.6 would otherwise show as 999.
void TestPageHeightLimiter::heightLabel_data()
{
    QTest::addColumn<double>("pageY");
    QTest::addColumn<QString>("label");
    QTest::newRow("999.6 shows 1000") << 999.6 << "1000px";
    QTest::newRow("half rounds up") << 800.5 << "801px";
    QTest::newRow("below half rounds down") << 800.4 << "800px";
}

void TestPageHeightLimiter::heightLabel()
{
    QFETCH(double, pageY);
    QFETCH(QString, label);
    QCOMPARE(PageHeightLimiterItem::heightLabel(pageY), label);
}

void TestPageHeightLimiter::releaseWithoutComponentsPushesOneCommand()
{
    Scene scene(nullptr);
    PageHeightLimiterItem *limiter = scene.pageHeightLimiter();
    // Positioned before beginHeightChange(), which takes 1000 as the old height of the command
    // checked below.
    limiter->setPos(0, 1000);
    limiter->beginHeightChange();
    // Without components the lowest allowed height is 0, so the move to 850 isn't held back.
    QCOMPARE(limiter->minimumY(), 0.0);
    limiter->setPos(0, 850);
    limiter->commitHeight(false);
    // One release gives one command, however far the bar has moved in between.
    QCOMPARE(scene.undoStack()->count(), 1);
    // The cast is null for a command of another type, so QVERIFY below checks the kind of step
    // before its heights are read.
    const auto *command = dynamic_cast<const HeightPageModifyCommand *>(scene.undoStack()->command(0));
    QVERIFY(command);
    QCOMPARE(command->oldHeight(), 1000);
    QCOMPARE(command->newHeight(), 850);
}

// The anchored component moves by as much as the page height. From 1000 to 1100 it goes from 750
// to 850. A drag to 650 is held at 800, a change of -200, which takes it from 750 to 550, or from
// 950 to 750 in the last row.
void TestPageHeightLimiter::dragStopsAtLowestComponentAndCarriesAnchored_data()
{
    QTest::addColumn<double>("anchoredStart");
    QTest::addColumn<double>("dragTo");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("anchoredY");
    QTest::newRow("dragged above the lowest component stops at its bottom") << 750.0 << 650.0 << 800 << 550.0;
    QTest::newRow("dragged down, the anchored component follows") << 750.0 << 1100.0 << 1100 << 850.0;
    QTest::newRow("a component locked to the bottom below the others does not stop the bar")
        << 950.0 << 650.0 << 800 << 750.0;
}

void TestPageHeightLimiter::dragStopsAtLowestComponentAndCarriesAnchored()
{
    QFETCH(double, anchoredStart);
    QFETCH(double, dragTo);
    QFETCH(int, height);
    QFETCH(double, anchoredY);
    OpenTestProject project;
    // The project is open and the screen chosen before the scene is made, so that the height
    // change is made on the 1024 screen.
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
    Scene scene(nullptr);
    // The scene places its bar only when it is shown.
    QGraphicsView view(&scene);
    // Reaches down to 700 + 100 = 800 and isn't locked to the bottom, so it alone sets the limit
    // expected below.
    addComponentItem(scene, QPointF(100, 700), QSizeF(40, 200), 0);
    PageItem *anchored = addComponentItem(scene, QPointF(300, anchoredStart), QSizeF(20, 20), 1);
    PageHeightLimiterItem *limiter = scene.pageHeightLimiter();
    limiter->setPos(0, 1000);
    limiter->beginHeightChange();
    // Holds in the last row too, where the anchored component reaches 960: what follows the page
    // bottom must not block it.
    QCOMPARE(limiter->minimumY(), 800.0);

    limiter->setPos(0, dragTo);
    limiter->commitHeight(false);
    // The height is the one the bar was allowed to reach, so a drag to 650 ends at 800.
    QCOMPARE(limiter->pageHeight(), height);
    QCOMPARE(scene.mapToPage(anchored->pos()).y(), anchoredY);
    // The new height and the move of the anchored component belong to one step, so a single undo
    // can take back both.
    QCOMPARE(scene.undoStack()->count(), 1);
    const auto *command = dynamic_cast<const HeightPageModifyCommand *>(scene.undoStack()->command(0));
    QVERIFY(command);
    QCOMPARE(command->oldHeight(), 1000);
    QCOMPARE(command->newHeight(), height);
}

EDITOR_TEST_MAIN(TestPageHeightLimiter)
#include "tst_pageheightlimiter.moc"
