/*
 * Tests the item tree outside of drag and drop: trees go in through setItems() or the fixture, are
 * changed by clicks or direct calls, and are read back as text such as "a(b) c". Signal spies are
 * created after the fixture where only later changes count, and before setItems() where the first
 * selection itself is tested. The buttons of an item appear only while it is hovered, so tests
 * that click one with the mouse send an enter event first. Removal asks for confirmation, which
 * the tests answer in advance.
 */
#include "DraggableItemsTestSupport.h"
#include "EditorTestMain.h"
#include "GuiDraggableItemFrameWork2/DraggableViewDialog.h"
#include "ScriptedMessageBoxes.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {

// The "Add element" button: the viewport's own tool button, beside the items.
QToolButton *addElementButton(DraggableItemViewViewport *viewport)
{
    // Limited to direct children, as the items have buttons of their own further down.
    return viewport->findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

void hover(DraggableViewWidgetItem *item)
{
    // Sent straight to the item, so the result doesn't depend on where the real cursor is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(item, &enter);
}

QList<QPoint> positionsOf(const QList<DraggableViewWidgetItem *> &list)
{
    QList<QPoint> positions;
    for (const DraggableViewWidgetItem *item : list)
        positions << item->pos() << positionsOf(item->children());
    return positions;
}

} // namespace

// The draggable item tree: handing a tree in and out, the current item,
// adding, nesting and removing items, the buttons, the layout and the test
// dialog.
class TestDraggableItemView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The signal spies can store an item pointer, to be read back with
    // value(), only if its type is registered.
    void initTestCase() { qRegisterMetaType<DraggableViewWidgetItem *>(); }
    void emptyTreeHasNoCurrentItem();
    void firstTopLevelItemBecomesCurrent();
    void addElementPutsTheNewItemFirst();
    void pressSelectsTheItemUnderTheMouse();
    void buttonsOfAHoveredItem_data();
    void buttonsOfAHoveredItem();
    void newChildGoesBeforeTheOtherChildren();
    void removalTakesTheSubtreeAndTheCurrentItem_data();
    void removalTakesTheSubtreeAndTheCurrentItem();
    void removalListenersStillFindTheItem();
    void refusedRemovalChangesNothing();
    void readOnlyTreeCannotBeDetached();
    void itemDataIsReplacedByUid_data();
    void itemDataIsReplacedByUid();
    void layoutIndentsEachLevel_data();
    void layoutIndentsEachLevel();
    void minimumSizeFollowsTheTree_data();
    void minimumSizeFollowsTheTree();
    void addElementButtonFollowsTheClientDelegate();
    void buttonPicturesAreCompiledIn_data();
    void buttonPicturesAreCompiledIn();
    void delayedLayoutComesLater();
    void testDialog();
};

void TestDraggableItemView::emptyTreeHasNoCurrentItem()
{
    DraggableItemView view;
    QSignalSpy current(&view, &DraggableItemView::currentItemDatasChange);
    view.setItems({});
    // Nothing was current before and nothing is now, so there is no change to report.
    QCOMPARE(current.count(), 0);
    QVERIFY(!view.itemViewport()->currentItemWidget());
    QVERIFY(view.items().isEmpty());
}

void TestDraggableItemView::firstTopLevelItemBecomesCurrent()
{
    DraggableItemView view;
    // Connected before the tree is handed in, since setItems() itself sends the signal. That is
    // why the view is built by hand here.
    QSignalSpy current(&view, &DraggableItemView::currentItemDatasChange);
    view.setItems(treeNodes("a(b(c)) d"));
    QCOMPARE(treeText(view.items()), QStringLiteral("a(b(c)) d"));
    DraggableViewWidgetItem *first = view.itemViewport()->roots().first();
    QCOMPARE(view.itemViewport()->currentItemWidget(), first);
    // Highlighted: the client edits it.
    QVERIFY(first->isSelected());
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first(), (QVariantList{first->uuid(), QStringLiteral("a")}));
}

void TestDraggableItemView::addElementPutsTheNewItemFirst()
{
    ViewFixture fixture("a(b) c");
    QSignalSpy current(&fixture.view, &DraggableItemView::currentItemDatasChange);
    QSignalSpy modified(fixture.viewport(), &DraggableItemViewViewport::modified);
    QTest::mouseClick(addElementButton(fixture.viewport()), Qt::LeftButton);
    // The new item goes in front of the whole tree, not next to the current item a.
    QCOMPARE(fixture.tree(), QStringLiteral("new a(b) c"));
    DraggableViewWidgetItem *added = fixture.viewport()->roots().first();
    QVERIFY(added->isSelected());
    QCOMPARE(fixture.viewport()->currentItemWidget(), added);
    // A single signal for the whole step: the client must not hear of an intermediate state
    // without a current item.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first(), (QVariantList{added->uuid(), QStringLiteral("new")}));
    QCOMPARE(modified.count(), 1);
    QVERIFY(fixture.viewport()->isModified());
}

void TestDraggableItemView::pressSelectsTheItemUnderTheMouse()
{
    ViewFixture fixture("a(b) c");
    QSignalSpy selection(fixture.viewport(), &DraggableItemViewViewport::selectionChanged);
    DraggableViewWidgetItem *b = fixture.item("b");
    // The point is relative to b, which lies at (25, 100); in the viewport it is (75, 125). The
    // press goes to the item itself, and the viewport must still learn of it.
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(50, 25));
    QVERIFY(b->isSelected());
    QCOMPARE(fixture.viewport()->currentItemWidget(), b);
    QCOMPARE(selection.last().first().value<DraggableViewWidgetItem *>(), b);

    // A press beside every item leaves nothing selected or current.
    QTest::mousePress(fixture.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(380, 580));
    QVERIFY(!b->isSelected());
    QVERIFY(!fixture.viewport()->currentItemWidget());
}

void TestDraggableItemView::buttonsOfAHoveredItem_data()
{
    QTest::addColumn<bool>("nesting");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<bool>("plusShown");
    QTest::addColumn<bool>("minusShown");
    // With maxDepth 2, a top-level item may have two levels below it, so depth 3 is the last and
    // loses its plus button. The minus button doesn't depend on the depth, only on read-only mode.
    QTest::newRow("depth 1 takes children") << true << false << "a" << true << true;
    QTest::newRow("depth 2 takes children") << true << false << "b" << true << true;
    QTest::newRow("depth 3 is the last level") << true << false << "c" << false << true;
    QTest::newRow("the default delegate never nests") << false << false << "a" << false << true;
    QTest::newRow("read-only shows no button") << true << true << "a" << false << false;
}

void TestDraggableItemView::buttonsOfAHoveredItem()
{
    QFETCH(bool, nesting);
    QFETCH(bool, readOnly);
    QFETCH(QString, hovered);
    QFETCH(bool, plusShown);
    QFETCH(bool, minusShown);
    DraggableItemView view;
    DraggableItemViewSettings settings;
    settings.maxDepth = 2;
    settings.readOnly = readOnly;
    view.setSettings(settings);
    // Without this call the view keeps the delegate it starts with, and even a top-level item then
    // offers no plus button.
    if (nesting)
        view.setDelegate(new NestingDelegate);
    view.setItems(treeNodes("a(b(c))"));
    // isVisible() is true only if all parents are shown as well, so the checks for shown buttons
    // need the view on screen. isHidden() looks at the button's own state alone.
    view.show();
    DraggableViewWidgetItem *item = itemNamed(view.itemViewport()->roots(), hovered);
    QVERIFY(item->addChildButton()->isHidden());
    QVERIFY(item->removeButton()->isHidden());
    hover(item);
    QCOMPARE(item->addChildButton()->isVisible(), plusShown);
    QCOMPARE(item->removeButton()->isVisible(), minusShown);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(item, &leave);
    QVERIFY(item->addChildButton()->isHidden());
    QVERIFY(item->removeButton()->isHidden());
}

void TestDraggableItemView::newChildGoesBeforeTheOtherChildren()
{
    ViewFixture fixture("a(b) c");
    QSignalSpy current(&fixture.view, &DraggableItemView::currentItemDatasChange);
    QSignalSpy selection(fixture.viewport(), &DraggableItemViewViewport::selectionChanged);
    QSignalSpy modified(fixture.viewport(), &DraggableItemViewViewport::modified);
    DraggableViewWidgetItem *a = fixture.item("a");
    hover(a);
    QTest::mouseClick(a->addChildButton(), Qt::LeftButton);
    QCOMPARE(fixture.tree(), QStringLiteral("a(new b) c"));
    DraggableViewWidgetItem *child = a->children().first();
    QCOMPARE(fixture.viewport()->currentItemWidget(), child);
    // The new child is the one highlighted, as the client edits it.
    QVERIFY(child->isSelected());
    QVERIFY(!a->isSelected());
    // The selection moves from a to the child in one step, and each signal must come just once for
    // it.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first(), (QVariantList{child->uuid(), QStringLiteral("new")}));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.first().first().value<DraggableViewWidgetItem *>(), child);
    QCOMPARE(modified.count(), 1);
    // One level is 20 px further in, and the row is the one right below a; b has moved down to
    // make room.
    QCOMPARE(child->pos(), QPoint(25, 100));
}

void TestDraggableItemView::removalTakesTheSubtreeAndTheCurrentItem_data()
{
    QTest::addColumn<QString>("current");
    QTest::newRow("the removed item was current") << "a";
    QTest::newRow("a child of the removed item was current") << "b";
    QTest::newRow("a grandchild of the removed item was current") << "c";
    // The current item is cleared even if it isn't part of the removed subtree: d stays in the
    // tree but is no longer current.
    QTest::newRow("another item was current") << "d";
}

void TestDraggableItemView::removalTakesTheSubtreeAndTheCurrentItem()
{
    QFETCH(QString, current);
    ViewFixture fixture("a(b(c)) d");
    ScriptedMessageBoxes boxes;
    // The answer has to be in place before the click, because the question comes up while the
    // click is being handled.
    boxes.answers << QMessageBox::Yes;
    // Set before the spies exist, so that its own signal isn't counted.
    fixture.viewport()->setCurrentItem(fixture.item(current));
    QSignalSpy currentChanges(&fixture.view, &DraggableItemView::currentItemDatasChange);
    QSignalSpy modified(fixture.viewport(), &DraggableItemViewViewport::modified);
    // These pointers turn null when the widgets are deleted, which shows that the grandchild goes
    // along with the removed item.
    QPointer<DraggableViewWidgetItem> a = fixture.item("a");
    QPointer<DraggableViewWidgetItem> c = fixture.item("c");
    hover(a);
    QTest::mouseClick(a->removeButton(), Qt::LeftButton);
    QCOMPARE(boxes.requests.count(), 1);
    QCOMPARE(fixture.tree(), QStringLiteral("d"));
    QVERIFY(!fixture.viewport()->currentItemWidget());
    QCOMPARE(currentChanges.count(), 1);
    // Two empty strings tell the client that there is no item left to edit.
    QCOMPARE(currentChanges.first(), (QVariantList{QString(), QString()}));
    QCOMPARE(modified.count(), 1);
    // d was in the fourth row at y 200 and moves up to the first.
    QCOMPARE(fixture.item("d")->pos(), QPoint(5, 50));
    // The widgets may outlive the click that removes them, so their deletion is waited for with a
    // running event loop.
    QTRY_VERIFY_WITH_TIMEOUT(a.isNull() && c.isNull(), TEST_WAIT_MS);
}

void TestDraggableItemView::removalListenersStillFindTheItem()
{
    ViewFixture fixture("a(b) c");
    ScriptedMessageBoxes boxes;
    boxes.answers << QMessageBox::Yes;
    QStringList heard;
    connect(fixture.viewport(), &DraggableItemViewViewport::itemAboutToRemoved, this,
            [&](DraggableViewWidgetItem *item) {
                // Looks the item up from inside the signal handler. Listeners may need its uid,
                // data or place in the tree, so the signal has to come before the item is taken
                // out; the recorded tree still contains b.
                const DraggableViewWidgetItem *found = fixture.viewport()->findItemByUuid(item->uuid());
                heard << (found ? found->data() : QStringLiteral("not found")) << fixture.tree();
            });
    DraggableViewWidgetItem *b = fixture.item("b");
    hover(b);
    QTest::mouseClick(b->removeButton(), Qt::LeftButton);
    QCOMPARE(heard, (QStringList{"b", "a(b) c"}));
    QCOMPARE(fixture.tree(), QStringLiteral("a c"));
}

void TestDraggableItemView::refusedRemovalChangesNothing()
{
    ViewFixture fixture("a(b) c");
    ScriptedMessageBoxes boxes;
    boxes.answers << QMessageBox::No;
    QSignalSpy current(&fixture.view, &DraggableItemView::currentItemDatasChange);
    QSignalSpy modified(fixture.viewport(), &DraggableItemViewViewport::modified);
    QSignalSpy removed(fixture.viewport(), &DraggableItemViewViewport::itemAboutToRemoved);
    DraggableViewWidgetItem *a = fixture.item("a");
    hover(a);
    QTest::mouseClick(a->removeButton(), Qt::LeftButton);
    QCOMPARE(boxes.requests.count(), 1);
    QCOMPARE(fixture.tree(), QStringLiteral("a(b) c"));
    // The fixture made a current when the tree was handed in, and a refusal must leave it so.
    QCOMPARE(fixture.viewport()->currentItemWidget(), a);
    // Counts can't be negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(current.count() + modified.count() + removed.count(), 0);
}

void TestDraggableItemView::readOnlyTreeCannotBeDetached()
{
    ViewFixture fixture("a(b) c", 2, true);
    // Covers both kinds of place, a child in its parent's list and an item at the top level.
    fixture.viewport()->detachItem(fixture.item("b"));
    fixture.viewport()->detachItem(fixture.item("c"));
    QCOMPARE(fixture.tree(), QStringLiteral("a(b) c"));
    QCOMPARE(fixture.item("b")->parentItem(), fixture.item("a"));
}

void TestDraggableItemView::itemDataIsReplacedByUid_data()
{
    QTest::addColumn<QString>("uidOf");
    QTest::addColumn<QString>("tree");
    QTest::newRow("an empty uid finds nothing") << ""
                                                << "a(b) c";
    QTest::newRow("an unknown uid finds nothing") << "unknown"
                                                  << "a(b) c";
    QTest::newRow("a child's uid") << "b"
                                   << "a(edited) c";
}

void TestDraggableItemView::itemDataIsReplacedByUid()
{
    QFETCH(QString, uidOf);
    QFETCH(QString, tree);
    ViewFixture fixture("a(b) c");
    // A name that isn't in the tree gives no item here, and the text itself is then used as the
    // uid. That is how the first two rows ask for a uid that no item has.
    const DraggableViewWidgetItem *target = fixture.item(uidOf);
    fixture.view.onItemPropertiesChanged(target ? target->uuid() : uidOf, QStringLiteral("edited"));
    QCOMPARE(fixture.tree(), tree);
}

void TestDraggableItemView::layoutIndentsEachLevel_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QList<QPoint>>("positions");
    // x is 5 plus 20 for each level, y is 50 for each row counted from 1. In the last tree c is at
    // level 2 and row 3, so at (45, 150); d steps back to x 25, and e comes after the whole
    // subtree of a.
    QTest::newRow("one item under the add button") << "a" << QList<QPoint>{{5, 50}};
    QTest::newRow("a first child one level in") << "a(b)" << QList<QPoint>{{5, 50}, {25, 100}};
    QTest::newRow("subtrees push the next items down")
        << "a(b(c) d) e" << QList<QPoint>{{5, 50}, {25, 100}, {45, 150}, {25, 200}, {5, 250}};
}

void TestDraggableItemView::layoutIndentsEachLevel()
{
    QFETCH(QString, tree);
    QFETCH(QList<QPoint>, positions);
    ViewFixture fixture(tree, 3);
    QCOMPARE(positionsOf(fixture.viewport()->roots()), positions);
}

void TestDraggableItemView::minimumSizeFollowsTheTree_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QSize>("size");
    // The size never goes below 350 by 400 in these rows. The eighth item covers y 400 to 449, and
    // 499 leaves 50 px under it; three items would need far less than 400. At the fourth level an
    // item starts at x 65, which pushes the width past 350.
    QTest::newRow("empty") << "" << QSize(350, 400);
    QTest::newRow("three top-level items") << "a b c" << QSize(350, 400);
    QTest::newRow("eight top-level items") << "a b c d e f g h" << QSize(350, 499);
    QTest::newRow("four levels reach further right") << "a(b(c(d)))" << QSize(384, 400);
}

void TestDraggableItemView::minimumSizeFollowsTheTree()
{
    QFETCH(QString, tree);
    QFETCH(QSize, size);
    ViewFixture fixture(tree, 3);
    QCOMPARE(fixture.viewport()->minimumSize(), size);
}

// The button exists from the start, but its place, icon and style come only with setDelegate(),
// even if the delegate handed in is the default one.
void TestDraggableItemView::addElementButtonFollowsTheClientDelegate()
{
    DraggableItemView view;
    QToolButton *button = addElementButton(view.itemViewport());
    QCOMPARE(button->text(), QStringLiteral("Add element"));
    QCOMPARE(button->pos(), QPoint(0, 0));
    QVERIFY(button->icon().isNull());
    QVERIFY(button->styleSheet().isEmpty());

    view.setDelegate(new DefaultDelegateDraggableItemView);
    // It ends at y 44 and so stays clear of the first item row at y 50.
    QCOMPARE(button->geometry(), QRect(5, 5, 295, 40));
    QCOMPARE(button->iconSize(), QSize(24, 24));
    QVERIFY(!button->icon().isNull());
    QVERIFY(button->styleSheet().contains(QLatin1String("border-radius: 6px;")));
}

void TestDraggableItemView::buttonPicturesAreCompiledIn_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("add element") << int(DelegateDraggableItemView::ButtonKind::AddElement);
    QTest::newRow("add child") << int(DelegateDraggableItemView::ButtonKind::AddChild);
    QTest::newRow("remove") << int(DelegateDraggableItemView::ButtonKind::Remove);
}

void TestDraggableItemView::buttonPicturesAreCompiledIn()
{
    QFETCH(int, kind);
    const QImage picture =
        DelegateDraggableItemView::buttonPixmap(DelegateDraggableItemView::ButtonKind(kind)).toImage();
    // Twice the 24 px icon size of the add button. A picture that failed to load would have size 0
    // and stop the test here.
    QCOMPARE(picture.size(), QSize(48, 48));
    // Drawn on a transparent ground.
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            opaque += picture.pixelColor(x, y).alpha() == 255 ? 1 : 0;
    }
    // The transparent corner alone would also pass for a blank picture, so a fair number of solid
    // pixels is required, out of 2304.
    QVERIFY(opaque > 100);
}

void TestDraggableItemView::delayedLayoutComesLater()
{
    ViewFixture fixture("a");
    DraggableItemViewViewport *viewport = fixture.viewport();
    DraggableViewWidgetItem *z = viewport->createNewItem(QStringLiteral("z"));
    viewport->insertRoot(0, z);
    viewport->delayed_updateLayoutItems();
    // No event loop has run since the call, so the old position proves that neither the insertion
    // nor the delayed call lays out at once. The wait below lets the layout happen, and a moves
    // one row down to make room for z.
    QCOMPARE(fixture.item("a")->pos(), QPoint(5, 50));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.item("a")->pos(), QPoint(5, 100), TEST_WAIT_MS);
    QCOMPARE(z->pos(), QPoint(5, 50));
}

void TestDraggableItemView::testDialog()
{
    DraggableViewDialog dialog;
    auto *view = dialog.findChild<DraggableItemView *>();
    // Five top-level items without data leave just the four spaces between them.
    QCOMPARE(treeText(view->items()), QStringLiteral("    "));
    QCOMPARE(view->items().count(), 5);
    QCOMPARE(view->itemViewport()->settings().maxDepth, 2);
    QVERIFY(!view->itemViewport()->settings().readOnly);
    QCOMPARE(dialog.minimumSize(), QSize(500, 500));
}

EDITOR_TEST_MAIN(TestDraggableItemView)
#include "tst_draggableitemview.moc"
