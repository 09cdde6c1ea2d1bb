/*
 * Drives drag and drop on the draggable item tree with hand-made Qt events and compares the result
 * as text, where "a(b) c" means that b is a child of a. A move inside the view is an item marked
 * with setDragging(true) plus an empty payload; a new item is a payload with its data. Tests that
 * drop send the enter and move events through dragTo() first and then the drop through dropAt(),
 * at points taken from the present layout by pointOf(). The last two tests start real drags from
 * mouse events instead, one from the viewport and one from a drag button.
 */
#include "DragDrop/MimeTypes.h"
#include "DraggableItemsTestSupport.h"
#include "EditorTestMain.h"
#include "GuiDraggableItemFrameWork2/ButtonDragItem2.h"
#include "LogCapture.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

namespace {

using DropPosition = DraggableItemViewViewport::DropPosition;

// What a drag carries: empty for a move inside the view, the XML of a new
// item from a drag button.
std::unique_ptr<QMimeData> dragPayload(const QByteArray &payload = QByteArray())
{
    auto mime = std::make_unique<QMimeData>();
    // Setting empty data still registers the format, so a payload without content is told apart
    // from a foreign one by its format alone. The viewport's own drags look the same, as
    // dragEndingNowhereRestoresTheTree() checks.
    mime->setData(QStringLiteral("zq5"), payload);
    return mime;
}

// Enters the viewport and moves to the point as a drag does; true when the
// viewport would take a drop there.
bool dragTo(DraggableItemViewViewport *viewport, const QPoint &point, const QMimeData &mime)
{
    // Qt hands drag moves and drops to the widget that accepted the enter event, so the enter has
    // to go first. Its own answer isn't returned, as only the move knows the final point.
    QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    return move.isAccepted();
}

// Needs a dragTo() on the same viewport before it, as in a real drag. Drop events start out
// ignored, so true means that the viewport accepted this one.
bool dropAt(DraggableItemViewViewport *viewport, const QPoint &point, const QMimeData &mime)
{
    QDropEvent drop(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

// A point of the item, dy pixels below its top; the item ' ' is the empty
// space below every item.
QPoint pointOf(const ViewFixture &fixture, char name, int dy)
{
    // The largest tree here has six rows of 50 px starting at y 50 and so ends before y 350, well
    // above 560. This branch looks up no item and therefore also works for an empty tree.
    if (name == ' ')
        return QPoint(100, 560);
    // The geometry of a nested item is in viewport coordinates too, so no parent offsets are
    // added. 100 px to the right lies inside an item even at the third level, which starts at x
    // 45. The name must exist in the tree, as the item is used without a check.
    return fixture.item(name)->geometry().topLeft() + QPoint(100, dy);
}

} // namespace

// Drag and drop in the draggable item tree: the drop zones of an item, the
// depth limit, moves, drops from a drag button and drags that end nowhere.
class TestDraggableItemDrops : public QObject
{
    Q_OBJECT

private slots:
    void dropZonesOfAnItem_data();
    void dropZonesOfAnItem();
    void depthLimitDuringAMove_data();
    void depthLimitDuringAMove();
    void movingAnItem_data();
    void movingAnItem();
    void movedItemTakesItsNewDepth();
    void dragButtonDropsANewItem_data();
    void dragButtonDropsANewItem();
    void dragButtonClickAddsAFirstItem();
    void emptyPayloadFromElsewhereIsRefused();
    void readOnlyViewTakesNoDrop();
    void dragEndingNowhereRestoresTheTree();
    void dragButtonFinishesItsDrag();
};

void TestDraggableItemDrops::dropZonesOfAnItem_data()
{
    QTest::addColumn<char>("name");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("position");
    // The item "a" may take children; "c" is at the last level.
    QTest::newRow("top 10 px of a nesting item: above") << 'a' << 9 << int(DropPosition::Above);
    // Items are 50 px high. One that may take children splits into 0 to 9, 10 to 39 and 40 to 49;
    // one at the last level has no middle zone and splits at 25. The rows sit on both sides of
    // each border.
    QTest::newRow("just below its top band: as child") << 'a' << 10 << int(DropPosition::AsChild);
    QTest::newRow("just above its bottom band: as child") << 'a' << 39 << int(DropPosition::AsChild);
    QTest::newRow("bottom 10 px of a nesting item: below") << 'a' << 40 << int(DropPosition::Below);
    QTest::newRow("upper half of a last-level item: above") << 'c' << 24 << int(DropPosition::Above);
    QTest::newRow("lower half of a last-level item: below") << 'c' << 25 << int(DropPosition::Below);
}

// Asks itemAt() directly, without a drag, so the zones are tested apart from the rules on what may
// be dropped.
void TestDraggableItemDrops::dropZonesOfAnItem()
{
    QFETCH(char, name);
    QFETCH(int, dy);
    QFETCH(int, position);
    ViewFixture fixture("a(b(c))");
    DropPosition found = DropPosition::None;
    const QPoint point = pointOf(fixture, name, dy);
    QCOMPARE(fixture.viewport()->itemAt(point, fixture.viewport()->roots(), &found), fixture.item(name));
    QCOMPARE(int(found), position);
    // The point is above the first row, which starts at y 50. The variable still holds the zone of
    // the first lookup, so this also shows that a miss resets it to None.
    QVERIFY(!fixture.viewport()->itemAt(QPoint(100, 20), fixture.viewport()->roots(), &found));
    QCOMPARE(found, DropPosition::None);
}

void TestDraggableItemDrops::depthLimitDuringAMove_data()
{
    QTest::addColumn<char>("moved");
    QTest::addColumn<char>("target");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("position");
    // In "a(b(c)) m(n) d" with two levels of children: b is of depth 2, c of
    // depth 3, m holds one level below it.
    QTest::newRow("a subtree above a depth-2 item") << 'm' << 'b' << 2 << true << int(DropPosition::Above);
    QTest::newRow("a subtree below a depth-2 item") << 'm' << 'b' << 45 << true << int(DropPosition::Below);
    QTest::newRow("a subtree as child of a depth-2 item")
        << 'm' << 'b' << 25 << false << int(DropPosition::None);
    QTest::newRow("a leaf as child of a depth-2 item")
        << 'd' << 'b' << 25 << true << int(DropPosition::AsChild);
    QTest::newRow("a depth-3 item offers no child zone")
        << 'd' << 'c' << 25 << true << int(DropPosition::Below);
    // An item can't be put onto itself or into its own subtree, which would cut the subtree off
    // from the tree.
    QTest::newRow("onto the moved item itself") << 'm' << 'm' << 25 << false << int(DropPosition::None);
    QTest::newRow("onto a child of the moved item") << 'm' << 'n' << 25 << false << int(DropPosition::None);
    QTest::newRow("the empty space below every item") << 'a' << ' ' << 0 << true << int(DropPosition::Below);
}

void TestDraggableItemDrops::depthLimitDuringAMove()
{
    QFETCH(char, moved);
    QFETCH(char, target);
    QFETCH(int, dy);
    QFETCH(bool, accepted);
    QFETCH(int, position);
    ViewFixture fixture("a(b(c)) m(n) d");
    // The empty payload doesn't say what is being moved, so this mark has to be set before the
    // events are sent.
    fixture.item(moved)->setDragging(true);
    const auto mime = dragPayload();
    QCOMPARE(dragTo(fixture.viewport(), pointOf(fixture, target, dy), *mime), accepted);
    QCOMPARE(int(fixture.viewport()->dropPosition()), position);
    // A line is drawn only where the drop would go.
    DraggableViewWidgetItem *indicator = fixture.viewport()->dropIndicator();
    // After a refusal the indicator may still be set, but only to an item that is itself being
    // dragged. Below every item, it is d, the last top-level item, that carries the line.
    if (position == int(DropPosition::None))
        QVERIFY(!indicator || indicator->isDragging());
    else
        QCOMPARE(indicator, fixture.item(target == ' ' ? 'd' : target));
}

void TestDraggableItemDrops::movingAnItem_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<char>("moved");
    QTest::addColumn<char>("target");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("result");
    // With "a(b) c" the rows start at y 50, 100 and 150. Dropping c at dy 25 of a means y 75, the
    // middle zone, so c goes behind b. At dy 2 of b, y 102, it goes in front of b and takes the
    // level of b.
    QTest::newRow("the middle of an item makes it the last child")
        << "a(b) c" << 'c' << 'a' << 25 << "a(b c)";
    QTest::newRow("above an item of another level") << "a(b) c" << 'c' << 'b' << 2 << "a(c b)";
    QTest::newRow("below an item of another level") << "a(b) c" << 'c' << 'b' << 45 << "a(b c)";
    QTest::newRow("above the first item") << "a b c" << 'c' << 'a' << 2 << "c a b";
    QTest::newRow("below an item further down") << "a b c" << 'a' << 'b' << 45 << "b a c";
    QTest::newRow("a subtree moves whole") << "a(b) c" << 'a' << 'c' << 45 << "c a(b)";
    QTest::newRow("a child out to the top level") << "a(b) c" << 'b' << 'c' << 45 << "a c b";
    QTest::newRow("the empty space below every item") << "a(b) c" << 'b' << ' ' << 0 << "a c b";
    // A drop that leaves the order as it was is still accepted and, like the other rows, reports
    // modified once.
    QTest::newRow("the last item below itself stays") << "a b" << 'b' << ' ' << 0 << "a b";
}

void TestDraggableItemDrops::movingAnItem()
{
    QFETCH(QString, tree);
    QFETCH(char, moved);
    QFETCH(char, target);
    QFETCH(int, dy);
    QFETCH(QString, result);
    ViewFixture fixture(tree);
    QSignalSpy modified(fixture.viewport(), &DraggableItemViewViewport::modified);
    // The pointer is kept across the drop: the checks below then show that the same widget was
    // moved and selected, not replaced by a new one.
    DraggableViewWidgetItem *item = fixture.item(moved);
    item->setDragging(true);
    const auto mime = dragPayload();
    const QPoint point = pointOf(fixture, target, dy);
    QVERIFY(dragTo(fixture.viewport(), point, *mime));
    QVERIFY(dropAt(fixture.viewport(), point, *mime));
    QCOMPARE(fixture.tree(), result);
    QVERIFY(item->isSelected());
    QCOMPARE(fixture.viewport()->currentItemWidget(), item);
    // The drop has to clear the dragging mark, or the next drag would find this item still among
    // the moved ones.
    QVERIFY(fixture.viewport()->draggedItems().isEmpty());
    QVERIFY(!fixture.viewport()->dropIndicator());
    QCOMPARE(modified.count(), 1);
    // Laid out again: each item one row under the one before it.
    int y = 50;
    // Dropping the brackets leaves the names in the order in which they are laid out: "a(b c)"
    // becomes "a b c", expected at y 50, 100 and 150.
    for (const QString &name : fixture.tree().replace('(', ' ').remove(')').split(' ', Qt::SkipEmptyParts)) {
        QCOMPARE(fixture.item(name)->y(), y);
        y += 50;
    }
}

// Moves c from the top level to the last one and back, and checks after each move that its right
// to take children follows its depth. The points are computed anew for each step, because every
// drop shifts the rows.
void TestDraggableItemDrops::movedItemTakesItsNewDepth()
{
    ViewFixture fixture("a(b) c d");
    DraggableViewWidgetItem *c = fixture.item('c');
    const auto mime = dragPayload();
    c->setDragging(true);
    dragTo(fixture.viewport(), pointOf(fixture, 'b', 25), *mime);
    dropAt(fixture.viewport(), pointOf(fixture, 'b', 25), *mime);
    QCOMPARE(fixture.tree(), QStringLiteral("a(b(c)) d"));

    // At the last level now: no child of its own, and no child zone for a move.
    c->addChildButton()->click();
    QCOMPARE(fixture.tree(), QStringLiteral("a(b(c)) d"));
    fixture.item('d')->setDragging(true);
    QVERIFY(dragTo(fixture.viewport(), pointOf(fixture, 'c', 25), *mime));
    QCOMPARE(fixture.viewport()->dropPosition(), DropPosition::Below);
    QVERIFY(dropAt(fixture.viewport(), pointOf(fixture, 'c', 25), *mime));
    QCOMPARE(fixture.tree(), QStringLiteral("a(b(c d))"));

    // Back at the top level it takes children again.
    c->setDragging(true);
    dragTo(fixture.viewport(), pointOf(fixture, 'a', 2), *mime);
    dropAt(fixture.viewport(), pointOf(fixture, 'a', 2), *mime);
    QCOMPARE(fixture.tree(), QStringLiteral("c a(b(d))"));
    c->addChildButton()->click();
    QCOMPARE(fixture.tree(), QStringLiteral("c(new) a(b(d))"));
}

void TestDraggableItemDrops::dragButtonDropsANewItem_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<char>("target");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("result");
    // The payload "x" becomes the data of the new item. Dropped on the middle of a, it goes behind
    // b, unlike a child made with the item's own button, which goes in front.
    QTest::newRow("as the last child of an item") << "a(b) c" << 'a' << 25 << "a(b x) c";
    QTest::newRow("above an item") << "a(b) c" << 'c' << 2 << "a(b) x c";
    QTest::newRow("the empty space below every item") << "a(b) c" << ' ' << 0 << "a(b) c x";
    QTest::newRow("into an empty view") << "" << ' ' << 0 << "x";
}

void TestDraggableItemDrops::dragButtonDropsANewItem()
{
    QFETCH(QString, tree);
    QFETCH(char, target);
    QFETCH(int, dy);
    QFETCH(QString, result);
    ViewFixture fixture(tree);
    QSignalSpy current(&fixture.view, &DraggableItemView::currentItemDatasChange);
    const auto mime = dragPayload(QByteArray("x"));
    const QPoint point = pointOf(fixture, target, dy);
    QVERIFY(dragTo(fixture.viewport(), point, *mime));
    QVERIFY(dropAt(fixture.viewport(), point, *mime));
    QCOMPARE(fixture.tree(), result);
    DraggableViewWidgetItem *added = fixture.item('x');
    QVERIFY(added->isSelected());
    QCOMPARE(fixture.viewport()->currentItemWidget(), added);
    // Only the last signal is compared, so the test leaves open how many came before it. It must
    // carry the uid and the data of the new item.
    QCOMPARE(current.last(), (QVariantList{added->uuid(), QStringLiteral("x")}));
}

// A click gives no position, so the new item goes to the top of the first level. The button only
// emits its XML; the connection made here is what brings it into the view.
void TestDraggableItemDrops::dragButtonClickAddsAFirstItem()
{
    ViewFixture fixture("a(b) c");
    ButtonDragItem2 button;
    button.setXml(QStringLiteral("x"));
    connect(&button, &ButtonDragItem2::clickXmlComponent, &fixture.view,
            &DraggableItemView::addNewItemFromData);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(fixture.tree(), QStringLiteral("x a(b) c"));
    QCOMPARE(fixture.viewport()->currentItemWidget(), fixture.item('x'));
    QVERIFY(fixture.item('x')->isSelected());
}

// The payload looks like a move inside the view, but no item is marked as dragged. The drag move
// is still accepted, since the point itself is a valid target; the refusal comes with the drop,
// which logs once, clears the indicator and leaves the tree unmodified.
void TestDraggableItemDrops::emptyPayloadFromElsewhereIsRefused()
{
    ViewFixture fixture("a(b) c");
    QSignalSpy modified(fixture.viewport(), &DraggableItemViewViewport::modified);
    LogCapture log;
    const auto mime = dragPayload();
    const QPoint point = pointOf(fixture, 'a', 25);
    QVERIFY(dragTo(fixture.viewport(), point, *mime));
    QVERIFY(!dropAt(fixture.viewport(), point, *mime));
    QCOMPARE(log.count(4, QStringLiteral("xml_data is empty !!")), 1);
    QCOMPARE(fixture.tree(), QStringLiteral("a(b) c"));
    QCOMPARE(modified.count(), 0);
    QVERIFY(!fixture.viewport()->dropIndicator());
}

void TestDraggableItemDrops::readOnlyViewTakesNoDrop()
{
    ViewFixture fixture("a(b) c", 2, true);
    QVERIFY(!fixture.viewport()->acceptDrops());
    // A payload with content, so that the refusal can't come from the check for an empty one. Qt
    // doesn't deliver drag events to a widget that has acceptDrops() off.
    const auto mime = dragPayload(QByteArray("x"));
    const QPoint point = pointOf(fixture, 'a', 25);
    QVERIFY(!dragTo(fixture.viewport(), point, *mime));
    QVERIFY(!dropAt(fixture.viewport(), point, *mime));
    QCOMPARE(fixture.tree(), QStringLiteral("a(b) c"));
}

void TestDraggableItemDrops::dragEndingNowhereRestoresTheTree()
{
    ViewFixture fixture("a(b) c");
    DraggableViewWidgetItem *a = fixture.item('a');
    const QPoint press = a->geometry().center();
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QVERIFY(a->isSelected());
    // The offscreen platform ends every drag at once, without a drop.
    QMouseEvent move(QEvent::MouseMove, press + QPoint(30, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.viewport(), &move);
    // The drag was run (Qt deletes it later): a move, with the item's picture.
    auto *drag = fixture.viewport()->findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->formats(), QStringList{"zq5"});
    QVERIFY(drag->mimeData()->data("zq5").isEmpty());
    QCOMPARE(drag->pixmap().size(), a->size());
    // The picture must sit under the cursor as the item did, so the hot spot is the press point
    // relative to the item's corner.
    QCOMPARE(drag->hotSpot(), press - a->pos());
    QCOMPARE(fixture.tree(), QStringLiteral("a(b) c"));
    QVERIFY(fixture.viewport()->draggedItems().isEmpty());
    QVERIFY(!fixture.viewport()->dropIndicator());
    QCOMPARE(a->pos(), QPoint(5, 50));
}

void TestDraggableItemDrops::dragButtonFinishesItsDrag()
{
    ButtonDragItem2 button;
    button.setXml(QStringLiteral("x"));
    button.resize(100, 30);
    button.show();
    QSignalSpy finished(&button, &ButtonDragItem2::dragFinished);
    QSignalSpy clicked(&button, &ButtonDragItem2::clickXmlComponent);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(button.isDown());
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    auto *drag = button.findChild<QDrag *>();
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->data("zq5"), QByteArray("x"));
    QCOMPARE(finished.count(), 1);
    // No release is sent to the button, so it has to come up by itself when the drag ends. The
    // drag must not count as a click either, or a drop would be followed by a second new item.
    QVERIFY(!button.isDown());
    QCOMPARE(clicked.count(), 0);
}

EDITOR_TEST_MAIN(TestDraggableItemDrops)
#include "tst_draggableitemdrops.moc"
