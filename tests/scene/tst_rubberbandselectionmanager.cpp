/*
 * Sends mouse events to the editing view and checks when a selection band appears, which rectangle
 * it covers and which components end up selected. Band geometry is in view coordinates while
 * components are placed in page coordinates, so points pass through viewPoint before use.
 * Selections are compared as sorted uid lists, which makes the order of selecting irrelevant. In
 * each drag the press fixes one corner, the moves carry the other, and the selection is read after
 * the release.
 */
#include "EditorAreaFixture.h"
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/RubberBandSelectionManager.h"
#include "EditorTestMain.h"

#include <QCursor>
#include <QRubberBand>
#include <QScrollBar>

namespace {

// What lies under the pointer at the press; press() turns each value into a view point.
enum class Target { EditableComponent, ResizeHandle, PageHeightLimiter, TemplateComponent, EmptySpot };

// Null as long as no band has been created in the view, so callers that may run before a press
// have to allow for it.
QRubberBand *band(const EditorAreaFixture &fixture)
{
    return fixture.view->findChild<QRubberBand *>();
}

// A band that does not exist yet counts as not shown, which the rows without a band rely on.
bool bandShown(const EditorAreaFixture &fixture)
{
    return band(fixture) && band(fixture)->isVisible();
}

// The view point of the top-left resize handle of the item, outside the
// item's own rectangle.
QPoint handlePoint(const EditorAreaFixture &fixture, PageItem *item)
{
    for (QGraphicsItem *child : item->childItems()) {
        auto *handle = dynamic_cast<PageItemMiniAnchor *>(child);
        // Index 0 is the top-left handle. The extra pixel right and down moves the point off the
        // corner and into the handle.
        if (handle && handle->index() == 0)
            return fixture.view->mapFromScene(handle->sceneBoundingRect().topLeft()) + QPoint(1, 1);
    }
    // Lies outside the viewport, so the check in press() fails clearly if the handle is not found.
    return QPoint(-1, -1);
}

QStringList selectedUids(const EditorAreaFixture &fixture)
{
    QStringList uids = fixture.scene->selectedUids();
    uids.sort();
    return uids;
}

QStringList uidsOf(const QList<TestComponent *> &components)
{
    QStringList uids;
    for (const TestComponent *component : components)
        uids << component->getUID();
    uids.sort();
    return uids;
}

} // namespace

// Lets the enum be stored in a QVariant, which the test data columns need. The macro has to stand
// at global scope and before the first column of this type.
Q_DECLARE_METATYPE(Target)

// Selecting components by a rectangle dragged from an empty spot of the
// editing view.
class TestRubberBandSelectionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void theViewOwnsOneManager();
    void press_data();
    void press();
    void dragSelectsTheTouchedComponents();
    void releaseWithoutMoveClearsTheSelection();
    void scrollingKeepsTheFixedCornerOnThePressPoint();
};

void TestRubberBandSelectionManager::theViewOwnsOneManager()
{
    EditorAreaFixture fixture;
    QCOMPARE(fixture.view->findChildren<RubberBandSelectionManager *>().size(), 1);
    // Creating the view alone makes no band widget.
    QVERIFY(!band(fixture));
}

void TestRubberBandSelectionManager::press_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<bool>("started");
    QTest::newRow("editable component of the page: the component's press")
        << Target::EditableComponent << int(Qt::LeftButton) << false;
    QTest::newRow("resize handle: the handle's press")
        << Target::ResizeHandle << int(Qt::LeftButton) << false;
    QTest::newRow("page-height limiter: the limiter's press")
        << Target::PageHeightLimiter << int(Qt::LeftButton) << false;
    QTest::newRow("template component: a band") << Target::TemplateComponent << int(Qt::LeftButton) << true;
    QTest::newRow("empty spot: a band") << Target::EmptySpot << int(Qt::LeftButton) << true;
    QTest::newRow("right button on an empty spot: no band")
        << Target::EmptySpot << int(Qt::RightButton) << false;
}

void TestRubberBandSelectionManager::press()
{
    QFETCH(Target, target);
    QFETCH(int, pressed);
    const auto button = Qt::MouseButton(pressed);
    QFETCH(bool, started);
    EditorAreaFixture fixture;
    // A short page brings the height limiter into the viewport, where it can be pressed.
    fixture.page->responsiveData(ScreenResponsive(QStringLiteral("1024")))->setPageHeight(500);
    TestComponent *component = addComponent(fixture.page, QPointF(300, 200));
    // This component shows on the page but belongs to the master template, so a press on it is
    // treated like one on an empty spot.
    addComponent(fixture.page->masterTemplate(), QPointF(700, 200));
    fixture.show(fixture.page);
    // Selected up front for the row that presses a resize handle. The component's own row clears
    // this again, so the selection it finds afterwards can only come from the press.
    fixture.scene->selectItemsWithIds({component->getUID()}, false);
    QPoint at;
    switch (target) {
    case Target::EditableComponent:
        at = fixture.viewPoint(QPointF(300, 200));
        fixture.scene->clearSelection();
        break;
    case Target::ResizeHandle:
        at = handlePoint(fixture, fixture.itemOf(component));
        break;
    case Target::PageHeightLimiter:
        at = fixture.view->mapFromScene(fixture.scene->pageHeightLimiter()->sceneBoundingRect().center());
        break;
    case Target::TemplateComponent:
        at = fixture.viewPoint(QPointF(700, 200));
        break;
    case Target::EmptySpot:
        at = fixture.viewPoint(QPointF(500, 400));
        break;
    }
    QVERIFY(fixture.view->viewport()->rect().contains(at));

    // No move follows: the band has to be visible from the press alone.
    fixture.mouse(QEvent::MouseButtonPress, at, button, button);

    QCOMPARE(bandShown(fixture), started);
    if (target == Target::EditableComponent)
        QCOMPARE(selectedUids(fixture), uidsOf({component}));
    fixture.mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    QVERIFY(!bandShown(fixture));
}

void TestRubberBandSelectionManager::dragSelectsTheTouchedComponents()
{
    EditorAreaFixture fixture;
    // Rectangles (150,175)-(250,225), (350,275)-(450,325) and (650,575)-(750,625).
    TestComponent *first = addComponent(fixture.page, QPointF(200, 200));
    TestComponent *second = addComponent(fixture.page, QPointF(400, 300));
    TestComponent *former = addComponent(fixture.page, QPointF(700, 600));
    fixture.show(fixture.page);
    // A selection from before the drag, outside the band, to show that the band replaces it and
    // does not add to it.
    fixture.scene->selectItemsWithIds({former->getUID()}, false);
    const QPoint start = fixture.viewPoint(QPointF(100, 300));
    // The band spans x 100 to 352 and y 224 to 300. It reaches the first rectangle by one pixel at
    // its bottom and the second by two at its left, so touching is enough and enclosing is not
    // required.
    const QPoint end = fixture.viewPoint(QPointF(352, 224));

    fixture.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    fixture.mouse(QEvent::MouseMove, fixture.viewPoint(QPointF(200, 260)), Qt::NoButton, Qt::LeftButton);
    fixture.mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    // The drag runs upwards, so the rectangle has to be normalized to have a positive height.
    QCOMPARE(band(fixture)->geometry(), QRect(start, end).normalized());
    fixture.mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);

    QVERIFY(!bandShown(fixture));
    QCOMPARE(selectedUids(fixture), uidsOf({first, second}));
}

void TestRubberBandSelectionManager::releaseWithoutMoveClearsTheSelection()
{
    EditorAreaFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    fixture.show(fixture.page);
    fixture.scene->selectItemsWithIds({component->getUID()}, false);
    // The component's right edge is at 250, so this point is 50 pixels beside it.
    const QPoint at = fixture.viewPoint(QPointF(300, 200));

    fixture.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(bandShown(fixture));
    fixture.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

    QVERIFY(fixture.scene->selectedUids().isEmpty());
}

void TestRubberBandSelectionManager::scrollingKeepsTheFixedCornerOnThePressPoint()
{
    EditorAreaFixture fixture;
    // Makes the page tall enough for the view to scroll by 200.
    fixture.page->responsiveData(ScreenResponsive(QStringLiteral("1024")))->setPageHeight(2000);
    // Below the press point by less than the scrolling; inside the band once
    // scrolled; below the band's end.
    TestComponent *nearPress = addComponent(fixture.page, QPointF(300, 250));
    TestComponent *scrolledIn = addComponent(fixture.page, QPointF(300, 850));
    addComponent(fixture.page, QPointF(300, 950));
    fixture.show(fixture.page);
    QScrollBar *scroll = fixture.view->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);
    // With a smaller range setValue(200) would be clamped and the numbers below would no longer
    // hold.
    QVERIFY(scroll->maximum() >= 200);
    const QPoint start = fixture.viewPoint(QPointF(100, 150));
    const QPoint end(600, 700);

    fixture.mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    fixture.mouse(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    // A scroll brings no mouse position with it, so the real pointer is put at the band's end for
    // code that asks where it is.
    QCursor::setPos(fixture.view->viewport()->mapToGlobal(end));
    scroll->setValue(200);

    // Scrolling down by 200 moves the press point up by 200 in the view while the end stays under
    // the pointer.
    QCOMPARE(band(fixture)->geometry(), QRect(start - QPoint(0, 200), end).normalized());
    // The same corner seen from the page: it still maps to (100,150), where the press was.
    QCOMPARE(band(fixture)->geometry().topLeft(), fixture.viewPoint(QPointF(100, 150)));
    fixture.mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    // A corner left at its old view position would start near page y 350 and miss the first
    // component, whose bottom edge is at 275.
    QCOMPARE(selectedUids(fixture), uidsOf({nearPress, scrolledIn}));
}

EDITOR_TEST_MAIN(TestRubberBandSelectionManager)
#include "tst_rubberbandselectionmanager.moc"
