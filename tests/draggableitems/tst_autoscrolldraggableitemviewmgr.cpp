/*
 * Checks the edge auto-scroller in two ways: one hand-driven tick must move a real scroll bar by
 * the expected step, and the mouse buttons still held must decide whether a started scroller goes
 * on. The first test compares the tick and the static scrollStep() with the same expected number,
 * so the two can't drift apart. onAutoScrollEvent() is called directly instead of waiting for a
 * timer, which makes one call one step.
 */
#include "EditorTestMain.h"
#include "GuiDraggableItemFrameWork2/AutoScrollDraggableItemViewMgr.h"

#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>

// The edge auto-scroller: what one tick scrolls for a cursor near or beyond
// the edges of a scroll area, and when it stops.
class TestAutoScrollDraggableItemViewMgr : public QObject
{
    Q_OBJECT

private slots:
    void tickScrollsTowardsTheNearEdge_data();
    void tickScrollsTowardsTheNearEdge();
    void onlyTheLeftButtonKeepsItRunning_data();
    void onlyTheLeftButtonKeepsItRunning();
};

void TestAutoScrollDraggableItemViewMgr::tickScrollsTowardsTheNearEdge_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("step");
    // The rows fit a 40 px band along each edge and a step of a quarter of the depth into it,
    // fractions dropped: y 20 is 20 px deep and gives 5, y 39 is 1 px deep and gives 0. Far
    // outside, the step stops at 40: y -300 is 340 px deep, and a quarter of that would be 85.
    QTest::newRow("20 px inside the top edge") << 400 << 20 << -5;
    QTest::newRow("at the top edge") << 400 << 0 << -10;
    QTest::newRow("just inside the top band") << 400 << 39 << 0;
    QTest::newRow("far above the area") << 400 << -300 << -40;
    QTest::newRow("the middle") << 400 << 200 << 0;
    QTest::newRow("at the bottom edge") << 400 << 400 << 10;
    QTest::newRow("200 px below the bottom edge") << 400 << 600 << 40;
    // 15 px into the top band (-3) and 5 px into the bottom one (+1).
    QTest::newRow("a 60 px area with the cursor in both bands") << 60 << 25 << -2;
}

void TestAutoScrollDraggableItemViewMgr::tickScrollsTowardsTheNearEdge()
{
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(int, step);
    QScrollArea area;
    auto *content = new QWidget;
    content->setFixedSize(100, 5000);
    area.setWidget(content);
    area.resize(200, height);
    area.show();
    // setValue() clamps to the range of the bar, so the area has to be shown and laid out first.
    // Starting at 1000 leaves room for the largest step both ways.
    area.verticalScrollBar()->setValue(1000);
    AutoScrollDraggableItemViewMgr scroller;
    scroller.setScrollArea(&area);
    QCursor::setPos(area.mapToGlobal(QPoint(50, y)));
    scroller.onAutoScrollEvent();
    QCOMPARE(area.verticalScrollBar()->value(), 1000 + step);
    QCOMPARE(AutoScrollDraggableItemViewMgr::scrollStep(y, height), step);
}

void TestAutoScrollDraggableItemViewMgr::onlyTheLeftButtonKeepsItRunning_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("running");
    QTest::newRow("left button held") << int(Qt::LeftButton) << true;
    QTest::newRow("left and right buttons held") << int(Qt::LeftButton | Qt::RightButton) << true;
    QTest::newRow("right button only") << int(Qt::RightButton) << false;
    QTest::newRow("no button") << int(Qt::NoButton) << false;
}

void TestAutoScrollDraggableItemViewMgr::onlyTheLeftButtonKeepsItRunning()
{
    QFETCH(int, buttons);
    QFETCH(bool, running);
    AutoScrollDraggableItemViewMgr scroller;
    // The scroller must be running before the call, or the rows that expect a stop would pass
    // without one.
    scroller.start();
    scroller.stopUnlessLeftButton(Qt::MouseButtons(buttons));
    QCOMPARE(scroller.isActive(), running);
}

EDITOR_TEST_MAIN(TestAutoScrollDraggableItemViewMgr)
#include "tst_autoscrolldraggableitemviewmgr.moc"
