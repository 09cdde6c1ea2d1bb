/*
 * Drives a page editor scene with simulated mouse events and inspector signals, then checks item
 * geometry, selection, undo steps and announced signals. Most tests build a fresh SceneFixture,
 * add components to its page, show the page and only then ask for the graphics item of a
 * component. Component positions are in page coordinates and mean the centre, not a corner. The
 * signal connector and the notice handler are singletons that outlive a test, so spies are created
 * inside the test that needs them and the handler is detached after each one. Functions ending in
 * _data supply the rows for the test of the same name.
 */
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "EditorPixel/FlashInfoHandler.h"
#include "EditorPixel/FlashInfoItem.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/PageItemMiniAnchor.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "SceneFixture.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Picks the notices out by type: dynamic_cast gives null for any other item of the scene. The list
// is a snapshot of pointers that belong to the scene, so take it anew once the event loop has run.
QList<FlashInfoItem *> flashItems(QGraphicsScene *scene)
{
    QList<FlashInfoItem *> found;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *flash = dynamic_cast<FlashInfoItem *>(item))
            found << flash;
    }
    return found;
}

// The page centre and size of a page item.
QRectF centreRectOf(const SceneFixture &fixture, const PageItem *item)
{
    // The "top left" of this rectangle is the item's centre, so that one QCOMPARE covers place and
    // size. QRectF(300, 200, 200, 100) stands for an item that spans x 200 to 400, and right() or
    // contains() would give misleading answers on it.
    return QRectF(fixture.scene->mapToPage(item->pos()), item->rect().size());
}

// Selects the component with a click at its centre.
void clickToSelect(SceneFixture &fixture, const QPointF &centre)
{
    // With no moves between them, the press and the release happen at the same point, which makes
    // the drag a click.
    fixture.drag(centre, {});
    QVERIFY(!fixture.scene->selectedPageItems().isEmpty());
}

// The uids of the selected editor items.
QStringList selectedUidsOf(const SceneFixture &fixture)
{
    // Callers compare the whole list with a single uid, so an extra selected item fails the test
    // as much as a wrong one.
    QStringList uids;
    for (GraphicsItemEditor *item : fixture.scene->selectedEditorItems())
        uids << item->uid();
    return uids;
}

} // namespace

// The scene's input: clicks and double clicks, the pick among stacked items,
// the resize handles, snapping while dragging, geometry typed into the
// inspector, the click timing and the transient notice.
class TestSceneInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant, so both argument types have to be known
        // to the meta type system before a spy is created.
        qRegisterMetaType<SelectionChangeObject>();
        qRegisterMetaType<ItemGeometryChangeObject>();
        registerTestComponents();
    }
    // Runs after every test row. The handler is shared by all tests while each view lives in one
    // of them, so without this the next test would start with the view of the last one still set.
    void cleanup() { FlashInfoHandler::instance()->setView(nullptr); }

    // What the scene announces of the user's clicks on a component 200 x 100
    // centred at (300, 200) as clicked again: kind 4 for a click on it when
    // it was selected already and stays where it was, kind 5 for a double
    // click on it.
    void clicksAnnounceTheSelectedComponentAgain_data()
    {
        QTest::addColumn<bool>("selectedBefore");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QList<int>>("announced");
        const int again = SelectionChangeObject::KIND_REFRESH;
        const int twice = SelectionChangeObject::KIND_DOUBLE_CLICK;
        QTest::newRow("a click on the selected component") << true << "click" << QList<int>{again};
        QTest::newRow("a click that selects the component") << false << "click" << QList<int>();
        QTest::newRow("a drag of the selected component") << true << "drag" << QList<int>();
        QTest::newRow("a resize of the selected component by a handle") << true << "resize" << QList<int>();
        QTest::newRow("a click with the key that changes the selection")
            << true << "shift click" << QList<int>();
        // The double click holds two presses, but only the first click counts as a click on the
        // selected component: kind 4 comes once, then kind 5.
        QTest::newRow("a double click on the selected component")
            << true << "double click" << QList<int>{again, twice};
        // The first click selects the component, so the second press finds it selected already.
        // Kind 4 is still not expected, only kind 5.
        QTest::newRow("a double click that selects the component")
            << false << "double click" << QList<int>{twice};
    }
    void clicksAnnounceTheSelectedComponentAgain()
    {
        QFETCH(bool, selectedBefore);
        QFETCH(QString, gesture);
        QFETCH(QList<int>, announced);
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(300, 200), QSize(200, 100));
        fixture.show(fixture.page);
        if (selectedBefore)
            clickToSelect(fixture, QPointF(300, 200));
        // Created after the selecting click, so that the signals of this preparation are not
        // counted with those of the gesture.
        QSignalSpy spy(GuiEditorSignalConnector::instance(),
                       &GuiEditorSignalConnector::selectionChangeFromScene);

        const QPointF centre(300, 200);
        if (gesture == QLatin1String("drag")) {
            fixture.drag(centre, {QPointF(320, 210), QPointF(340, 220)});
        } else if (gesture == QLatin1String("resize")) {
            // Handle 3 lies in the middle of the right edge, here at (400, 200). The rectangle
            // passed in is a real one with its corner at (200, 150), unlike the results of
            // centreRectOf().
            const QPointF corner = PageItemMiniAnchor::placeOf(3, QRectF(200, 150, 200, 100));
            fixture.drag(corner, {corner + QPointF(20, 10), corner + QPointF(40, 20)});
        } else if (gesture == QLatin1String("shift click")) {
            fixture.drag(centre, {}, Qt::ShiftModifier);
        } else {
            // The plain click is also the first half of the double click, which adds a press, the
            // double click event and one release at the same point.
            fixture.drag(centre, {});
            if (gesture == QLatin1String("double click")) {
                fixture.mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
                fixture.mouse(QEvent::MouseButtonDblClick, centre, Qt::LeftButton);
                fixture.mouse(QEvent::MouseButtonRelease, centre, Qt::NoButton);
            }
        }

        QList<int> kinds;
        // The same signal carries other kinds of change too, for example when the selection itself
        // changes. They are skipped, so only the number and order of kinds 4 and 5 are fixed here.
        for (const QList<QVariant> &signal : spy) {
            const auto change = signal.first().value<SelectionChangeObject>();
            if (change.kind == SelectionChangeObject::KIND_REFRESH ||
                change.kind == SelectionChangeObject::KIND_DOUBLE_CLICK) {
                kinds << change.kind;
                // QCOMPARE needs the same type on both sides, hence the cast of the page item to
                // its base class.
                QCOMPARE(change.item, static_cast<GraphicsItemEditor *>(fixture.itemOf(component)));
            }
        }
        QCOMPARE(kinds, announced);
    }

    void flashShowsOneNoticeAtTheTop()
    {
        View view(nullptr);
        view.resize(400, 300);
        QGraphicsScene *scene = view.scene();
        QVERIFY(scene);
        // The scene is much taller than the 300 pixels of the view, which gives the vertical
        // scroll bar a range to move in.
        scene->setSceneRect(0, 0, 1000, 3000);
        view.verticalScrollBar()->setValue(500);
        FlashInfoHandler *handler = FlashInfoHandler::instance();
        handler->setView(&view);

        handler->flash(QStringLiteral("first"));
        // The second notice has to replace the first one, not join it: one item is left and it
        // shows the later text.
        handler->flash(QStringLiteral("Clicked element is on [MASTER]"));
        const QList<FlashInfoItem *> shown = flashItems(scene);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("Clicked element is on [MASTER]"));
        // The notice stands at x 500, half of the scene's width of 1000, and 10 below the scrolled
        // position. The scroll value is read back because a scroll bar clamps what it is given to
        // its range.
        QCOMPARE(shown.first()->pos(), QPointF(500, view.verticalScrollBar()->value() + 10));
        // The rectangle runs from -175 to 175, so the item's position is the middle of its top
        // edge.
        QCOMPARE(shown.first()->rect(), QRectF(-175, 0, 350, 90));
        // With this flag the notice keeps its size on screen whatever the zoom of the view is.
        QVERIFY(shown.first()->flags() & QGraphicsItem::ItemIgnoresTransformations);

        // The notice goes by itself after 2 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(flashItems(scene).isEmpty(), TEST_WAIT_MS);
    }

    void flashWithoutViewShowsNothing()
    {
        // Depends on cleanup() having detached the handler. The text must not be kept for later
        // either: the view set next starts without a notice.
        FlashInfoHandler::instance()->flash(QStringLiteral("nobody sees this"));
        View view(nullptr);
        FlashInfoHandler::instance()->setView(&view);
        QVERIFY(flashItems(view.scene()).isEmpty());
        FlashInfoHandler::instance()->flash(QStringLiteral("shown"));
        QCOMPARE(flashItems(view.scene()).size(), 1);
        // Setting the view again clears the notice.
        FlashInfoHandler::instance()->setView(&view);
        QVERIFY(flashItems(view.scene()).isEmpty());
    }

    // A 200 × 100 component centred at (300, 200): its top-left corner is
    // (200, 150), handle 4 sits at (400, 250) and handle 0 at (200, 150).
    void handleDragResizes_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QRectF>("expected");
        // The drag starts at (400, 250) and ends at (430, 260), so 200 x 100 grows to 230 x 110.
        // With the corner fixed at (200, 150) the centre becomes (200 + 115, 150 + 55) = (315,
        // 205).
        QTest::newRow("handle 4 by (+30, +10) keeps the top-left corner")
            << 4 << QList<QPointF>{{415, 255}, {430, 260}} << QRectF(315, 205, 230, 110);
        // The fixed corner is (400, 250). The pointer ends beyond it at (450, 300), but the item
        // does not flip over: it stays 10 x 10 with its centre 5 before that corner, at (395,
        // 245).
        QTest::newRow("handle 0 past the opposite corner stops at the minimum size")
            << 0 << QList<QPointF>{{300, 200}, {450, 300}} << QRectF(395, 245, 10, 10);
        // From (400, 200) to (440, 230) the pointer moves 40 across and 30 down. Only the 40
        // count: the width becomes 240 and the centre moves by half of that, to x 320.
        QTest::newRow("handle 3 changes the width only")
            << 3 << QList<QPointF>{{440, 230}} << QRectF(320, 200, 240, 100);
    }
    void handleDragResizes()
    {
        QFETCH(int, handle);
        QFETCH(QList<QPointF>, moves);
        QFETCH(QRectF, expected);
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(300, 200), QSize(200, 100));
        fixture.show(fixture.page);
        PageItem *item = fixture.itemOf(component);
        // The handles of an unlocked item are hidden until it is selected, so the click has to
        // come before the handle can be dragged.
        clickToSelect(fixture, QPointF(300, 200));
        PageItemMiniAnchor *anchor = item->handles().at(handle);
        QVERIFY(anchor->isVisible());
        QSignalSpy resized(GuiEditorSignalConnector::instance(),
                           &GuiEditorSignalConnector::selectionSceneResized);
        QSignalSpy announced(GuiEditorSignalConnector::instance(),
                             &GuiEditorSignalConnector::geometryChangeFromScene);

        const QPointF start = PageItemMiniAnchor::placeOf(handle, QRectF(200, 150, 200, 100));
        fixture.drag(start, moves);

        QCOMPARE(centreRectOf(fixture, item), expected);
        QVERIFY(!item->isResizing());
        // The end of the resize is announced once per drag, while the geometry is announced for
        // each mouse move.
        QCOMPARE(resized.count(), 1);
        QCOMPARE(announced.count(), moves.size());
        const auto last = announced.last().first().value<ItemGeometryChangeObject>();
        QCOMPARE(last.size, expected.size().toSize());
        // The expected rectangle holds the centre in its top-left field, as centreRectOf() does.
        QCOMPARE(last.centre, expected.topLeft());
        QVERIFY(fixture.scene->isModified());
        // The component's record is compared only after saving the page, as the drag is checked on
        // the scene item and the save has to bring the new size to the record.
        ManagerCurrentPage::instance()->saveCurrentPage();
        QCOMPARE(component->record(QStringLiteral("1024"))->geometry().size(), expected.size().toSize());
        // The steps of one drag are one undo step.
        fixture.scene->undoStack()->undo();
        QCOMPARE(centreRectOf(fixture, item), QRectF(300, 200, 200, 100));
        // Redo brings the final size back in one step, which the handle check below relies on. For
        // the first row handle 4 must be at (315 + 115, 205 + 55) = (430, 260), where the drag
        // ended.
        fixture.scene->undoStack()->redo();
        // The handles follow the item.
        QCOMPARE(fixture.scene->mapToPage(item->mapToScene(item->handles().at(4)->pos())),
                 expected.topLeft() + QPointF(expected.width() / 2, expected.height() / 2));
    }

    // Growing a 100 × 50 component centred at (950, 200) over the right edge
    // of the 1024 page by handle 3.
    void resizeIsClippedAtThePageEdge()
    {
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(950, 200), QSize(100, 50));
        fixture.show(fixture.page);
        PageItem *item = fixture.itemOf(component);
        clickToSelect(fixture, QPointF(950, 200));

        // The left edge stays at 900. The pointer asks for a right edge at 1060, but the page ends
        // at 1024, so the width is 124 and the centre is at 900 + 62 = 962.
        fixture.drag(QPointF(1000, 200), {{1060, 200}});

        const QRectF geometry = centreRectOf(fixture, item);
        QCOMPARE(geometry.size(), QSizeF(124, 50));
        QCOMPARE(geometry.topLeft(), QPointF(962, 200));
        // boundingRectAt() is given the centre, which is what topLeft() holds here.
        QCOMPARE(item->boundingRectAt(geometry.topLeft()).right(), 1024.0);
    }

    void handleCursorsAndVisibility_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("cursor");
        // In steps of 45 degrees a rotation of 90 is two steps, so handle 0 points where handle 2
        // does on an unrotated item.
        QTest::newRow("rotation 90: handle 0 takes the cursor of index 2")
            << 90 << false << int(Qt::SizeBDiagCursor);
        // 300 / 45 is about 6.67, which rounds to 7: handle 0 then points sideways and needs the
        // horizontal cursor.
        QTest::newRow("rotation 300: sector 7") << 300 << false << int(Qt::SizeHorCursor);
        QTest::newRow("locked: arrow, crosses shown") << 0 << true << int(Qt::ArrowCursor);
    }
    void handleCursorsAndVisibility()
    {
        QFETCH(int, rotation);
        QFETCH(bool, locked);
        QFETCH(int, cursor);
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(300, 300), QSize(200, 100));
        // The rotation and the lock are set on the component before the page is shown, so the item
        // has them from the start.
        component->record(QStringLiteral("1024"))->geometry().setRotation(rotation);
        component->setLocked(locked);
        fixture.show(fixture.page);
        PageItem *item = fixture.itemOf(component);
        // Unselected: only a locked item shows its handles.
        QCOMPARE(item->handles().at(0)->isVisible(), locked);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
        const PageItemMiniAnchor *handle = item->handles().at(0);
        QVERIFY(handle->isVisible());
        // A locked item shows its handles whether selected or not, but they are inactive and
        // cannot be told apart by visibility alone.
        QCOMPARE(handle->isActive(), !locked);
        QCOMPARE(int(handle->cursor().shape()), cursor);
        QCOMPARE(handle->rotation(), double(rotation));
    }

    void twoSelectedItemsShowNoHandles()
    {
        SceneFixture fixture;
        TestComponent *first = addComponent(fixture.page, QPointF(200, 200));
        TestComponent *second = addComponent(fixture.page, QPointF(500, 200));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({first->getUID(), second->getUID()}, false);
        // Each handle of both items is checked, since handles belong to a single selected item and
        // must disappear for a group.
        for (const TestComponent *component : {first, second}) {
            for (const PageItemMiniAnchor *handle : fixture.itemOf(component)->handles())
                QVERIFY(!handle->isVisible());
        }
    }

    // A 100 × 50 component at (200, 200) (edges x 150 and 250); another one
    // dragged from (500, 400) so that its left edge ends near x 250.
    void dragSnapsWithinFiveScreenPixels_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("expected");
        // The dragged component is 100 wide, so a centre at 304 puts its left edge at 254, 4 away
        // from the edge at 250. Snapping moves the centre back to 300.
        QTest::newRow("4 pixels away snaps") << 1.0 << QPointF(304, 400) << QPointF(300, 400);
        QTest::newRow("exactly 5 pixels away does not") << 1.0 << QPointF(305, 400) << QPointF(305, 400);
        // The distance is measured on screen: 2 page pixels at zoom 2 are 4 screen pixels and
        // snap, while the 2.5 of the next row are exactly 5 and do not.
        QTest::newRow("zoom 2: 2 page pixels snap") << 2.0 << QPointF(302, 400) << QPointF(300, 400);
        QTest::newRow("zoom 2: 2.5 page pixels do not") << 2.0 << QPointF(302.5, 400) << QPointF(302.5, 400);
        // Half the width is 50, so the centre cannot pass 1024 - 50 = 974.
        QTest::newRow("the page stops the drag") << 1.0 << QPointF(1100, 400) << QPointF(974, 400);
    }
    void dragSnapsWithinFiveScreenPixels()
    {
        QFETCH(double, zoom);
        QFETCH(QPointF, target);
        QFETCH(QPointF, expected);
        SceneFixture fixture;
        fixture.view->setZoom(zoom);
        addComponent(fixture.page, QPointF(200, 200));
        TestComponent *dragged = addComponent(fixture.page, QPointF(500, 400));
        fixture.show(fixture.page);

        fixture.mouse(QEvent::MouseButtonPress, QPointF(500, 400), Qt::LeftButton);
        fixture.mouse(QEvent::MouseMove, QPointF(480, 400), Qt::LeftButton);
        fixture.mouse(QEvent::MouseMove, target, Qt::LeftButton);
        // The lines have to be checked while the button is still down, because the release hides
        // them.
        QVERIFY(fixture.scene->magneticLines().isVisible());
        // A result that differs from the target means that a line was hit. This includes the row
        // stopped by the page, where hits are expected as well.
        const bool snapped = expected != target;
        QCOMPARE(!fixture.scene->magneticLines().hits().isEmpty(), snapped);
        fixture.mouse(QEvent::MouseButtonRelease, target, Qt::NoButton);

        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(dragged)->pos()), expected);
        QVERIFY(!fixture.scene->magneticLines().isVisible());
    }

    // Three components stacked at (300, 300) with z 10, 20 and 30.
    void ctrlClickCyclesThroughStackedItems()
    {
        SceneFixture fixture;
        QList<TestComponent *> stack;
        for (int z : {10, 20, 30})
            stack << addComponent(fixture.page, QPointF(300, 300), QSize(100, 50), z);
        // This one is not under the pointer, so it must never turn up in the cycle.
        addComponent(fixture.page, QPointF(700, 300));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({stack.at(1)->getUID()}, false);

        // Each Ctrl click selects the next lower item of the stack. Starting from z 20 it goes to
        // z 10, then wraps round to the top at z 30, and comes back to z 20.
        fixture.drag(QPointF(300, 300), {}, Qt::ControlModifier);
        QCOMPARE(selectedUidsOf(fixture), QStringList{stack.at(0)->getUID()});
        fixture.drag(QPointF(300, 300), {}, Qt::ControlModifier);
        QCOMPARE(selectedUidsOf(fixture), QStringList{stack.at(2)->getUID()});
        fixture.drag(QPointF(300, 300), {}, Qt::ControlModifier);
        QCOMPARE(selectedUidsOf(fixture), QStringList{stack.at(1)->getUID()});
    }

    void ctrlClickOnASingleItemIsAClick()
    {
        SceneFixture fixture;
        TestComponent *alone = addComponent(fixture.page, QPointF(300, 300));
        fixture.show(fixture.page);
        fixture.drag(QPointF(300, 300), {}, Qt::ControlModifier);
        QCOMPARE(selectedUidsOf(fixture), QStringList{alone->getUID()});
    }

    // Double clicks reach the scene with the user's own modifiers.
    void doubleClickOnStackedItems_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("selected");
        // The column holds an index into the stack: the upper item, index 1, is selected at the
        // start, and Shift moves the selection to index 0 below it.
        QTest::newRow("the user's Shift picks the next lower one") << int(Qt::ShiftModifier) << 0;
        QTest::newRow("the user's Ctrl does not pick") << int(Qt::ControlModifier) << 1;
    }
    void doubleClickOnStackedItems()
    {
        QFETCH(int, modifiers);
        QFETCH(int, selected);
        SceneFixture fixture;
        QList<TestComponent *> stack;
        for (int z : {10, 20})
            stack << addComponent(fixture.page, QPointF(300, 300), QSize(100, 50), z);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({stack.at(1)->getUID()}, false);
        // Only the double click event is sent, without a click before it, so a change of selection
        // can come from nothing else.
        fixture.mouse(QEvent::MouseButtonDblClick, QPointF(300, 300), Qt::LeftButton,
                      Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedUidsOf(fixture), QStringList{stack.at(selected)->getUID()});
        // A running timer would mean that the double click was taken for one on an empty place,
        // which opens the page settings.
        QVERIFY(!fixture.scene->pagePropertiesTimer().isActive());
    }

    void doubleClickOnAMasterItemShowsWhereItLives()
    {
        SceneFixture fixture;
        QVERIFY(fixture.master());
        // The component is put on the master while the page itself is shown, so the double click
        // meets an item that is not the page's own.
        addComponent(fixture.master(), QPointF(300, 300));
        fixture.show(fixture.page);
        fixture.mouse(QEvent::MouseButtonDblClick, QPointF(300, 300), Qt::LeftButton);
        const QList<FlashInfoItem *> shown = flashItems(fixture.scene);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("Clicked element is on [MASTER]"));
        QVERIFY(!fixture.scene->pagePropertiesTimer().isActive());
    }

    void doubleClickOnAnEmptyPlaceOpensThePageSettings()
    {
        SceneFixture fixture;
        fixture.show(fixture.page);
        QTimer &timer = fixture.scene->pagePropertiesTimer();
        fixture.mouse(QEvent::MouseButtonDblClick, QPointF(300, 300), Qt::LeftButton);
        QVERIFY(timer.isActive());
        QVERIFY(timer.isSingleShot());
        QCOMPARE(timer.interval(), 150);
        // The settings dialog is modal: it is closed as soon as it shows.
        QSignalSpy raised(GuiEditorSignalConnector::instance(),
                          &GuiEditorSignalConnector::importantDialogAboutToRaise);
        // The dialog blocks in its own event loop. The zero timer lets the rejection run inside
        // that loop, when the dialog is the active modal widget, and without it the test would
        // hang here.
        connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::importantDialogAboutToRaise,
                this, [] {
                    QTimer::singleShot(0, [] {
                        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                            dialog->reject();
                    });
                });
        // The timer is stopped and its timeout raised by hand, which spares the wait and keeps it
        // from firing again while the dialog is open. The signal is called by name because QTimer
        // lets no other class emit it.
        timer.stop();
        QMetaObject::invokeMethod(&timer, "timeout");
        QCOMPARE(raised.count(), 1);
        // The connector outlives this test, so a connection left in place would close the dialogs
        // of later tests too.
        disconnect(GuiEditorSignalConnector::instance(), nullptr, this, nullptr);
    }

    // A 300 × 200 component centred at (500, 400) or at (200, 400) (100
    // pixels from the page's left edge on each side of its centre... 200).
    void sizeTypedIntoTheInspector_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QSize>("typed");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QPointF>("expectedCentre");
        QTest::newRow("400 × 260 keeps the centre")
            << QPointF(500, 400) << QSize(400, 260) << QSize(400, 260) << QPointF(500, 400);
        // A width of 500 around x 200 would start at -50. The size is kept and the item moves
        // right by 50, which puts its left edge on 0 and its centre at 250.
        QTest::newRow("width 500 near the left edge: as typed, moved just onto the page")
            << QPointF(200, 400) << QSize(500, 200) << QSize(500, 200) << QPointF(250, 400);
        QTest::newRow("the size it has")
            << QPointF(500, 400) << QSize(300, 200) << QSize(300, 200) << QPointF(500, 400);
    }
    void sizeTypedIntoTheInspector()
    {
        QFETCH(QPointF, centre);
        QFETCH(QSize, typed);
        QFETCH(QSize, expected);
        QFETCH(QPointF, expectedCentre);
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, centre, QSize(300, 200));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
        QSignalSpy announced(GuiEditorSignalConnector::instance(),
                             &GuiEditorSignalConnector::geometryChangeFromScene);
        // The flag in changes tells which field is meant, so a test fills in that field and leaves
        // the others alone.
        ItemGeometryChangeObject change;
        change.changes = ItemGeometryChangeObject::CHANGE_SIZE;
        change.size = typed;
        // The checks follow at once with no event loop in between, so the scene has to handle the
        // signal before the emit returns.
        emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);

        QCOMPARE(centreRectOf(fixture, fixture.itemOf(component)), QRectF(expectedCentre, QSizeF(expected)));
        // The inspector gets one answer even when the typed size is the one the component has,
        // though that case adds no undo step and leaves the scene unmodified.
        QCOMPARE(announced.count(), 1);
        const auto back = announced.first().first().value<ItemGeometryChangeObject>();
        QCOMPARE(back.size, expected);
        QCOMPARE(back.centre, expectedCentre);
        // The corner as the command left it.
        QCOMPARE(back.position, expectedCentre - QPointF(expected.width() / 2.0, expected.height() / 2.0));
        QCOMPARE(fixture.scene->isModified(), typed != QSize(300, 200));
        QCOMPARE(fixture.scene->undoStack()->count(), typed != QSize(300, 200) ? 1 : 0);
    }

    // The geometry is announced back in every case: by the move command or,
    // for the centre the component has, by the scene itself.
    void positionTypedIntoTheInspector_data()
    {
        QTest::addColumn<QPointF>("typed");
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("a new centre moves it") << QPointF(400, 300) << QPointF(400, 300) << false;
        // The component is 100 wide, so its centre is held at 1024 - 50 = 974.
        QTest::newRow("past the right edge it stays in the page")
            << QPointF(1100, 300) << QPointF(974, 300) << false;
        QTest::newRow("the centre it has sends no command") << QPointF(500, 400) << QPointF(500, 400) << true;
    }
    void positionTypedIntoTheInspector()
    {
        QFETCH(QPointF, typed);
        QFETCH(QPointF, expected);
        QFETCH(bool, unchanged);
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(500, 400));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
        QSignalSpy back(GuiEditorSignalConnector::instance(),
                        &GuiEditorSignalConnector::geometryChangeFromScene);
        ItemGeometryChangeObject change;
        change.changes = ItemGeometryChangeObject::CHANGE_POSITION;
        change.centre = typed;
        emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);
        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(component)->pos()), expected);
        // Exactly one answer is expected in each row, so the command and the scene must not both
        // announce the same change.
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.first().first().value<ItemGeometryChangeObject>().centre, expected);
        QCOMPARE(fixture.scene->isModified(), !unchanged);
        QCOMPARE(fixture.scene->undoStack()->count(), unchanged ? 0 : 1);
    }

    // A 300 × 100 component at (500, 400) turned from 0 to 90 degrees.
    void rotationTypedIntoTheInspector_data()
    {
        QTest::addColumn<int>("bannerMode");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("a component keeps its size") << 0 << QSizeF(300, 100);
        // The banner does not keep the 300 it was created with: it takes the page width of 1024,
        // and the turn by 90 degrees makes that its height, giving 100 x 1024.
        QTest::newRow("a banner swaps its width and height") << 1 << QSizeF(100, 1024);
    }
    void rotationTypedIntoTheInspector()
    {
        QFETCH(int, bannerMode);
        QFETCH(QSizeF, expected);
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(500, 400), QSize(300, 100));
        component->setBanMode(bannerMode);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
        PageItem *item = fixture.itemOf(component);
        ItemGeometryChangeObject change;
        change.changes = ItemGeometryChangeObject::CHANGE_ROTATION;
        change.rotation = 90;
        change.bannerMode = bannerMode;
        emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);
        QCOMPARE(item->rotation(), 90.0);
        QCOMPARE(item->rect().size(), expected);
        // Index 0 is the oldest command on the stack, so nothing may be recorded before the
        // rotation.
        QCOMPARE(fixture.scene->undoStack()->text(0), QStringLiteral("ROTATE"));
        fixture.scene->undoStack()->undo();
        QCOMPARE(item->rotation(), 0.0);
    }

    // Lock to the page bottom and developer options typed into the inspector.
    void specialPropertiesTypedIntoTheInspector()
    {
        SceneFixture fixture;
        TestComponent *component = addComponent(fixture.page, QPointF(500, 400));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({component->getUID()}, false);
        ItemGeometryChangeObject change;
        change.changes = ItemGeometryChangeObject::CHANGE_LOCK_TO_BOTTOM;
        change.lockToPageBottom = 1;
        emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(change);
        QCOMPARE(component->typeLockToBottom(), 1);
        // The property goes through the undo stack like the geometry does, so one undo has to
        // restore 0 on the component itself.
        QCOMPARE(fixture.scene->undoStack()->count(), 1);
        fixture.scene->undoStack()->undo();
        QCOMPARE(component->typeLockToBottom(), 0);
    }

    // Two selected components dragged by the one at (500, 300), past the
    // right edge of the 1024 page; the other one is a component at
    // (200, 200) or a full-width banner at (512, 600).
    void groupDragStaysInThePage_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("grabbed");
        QTest::addColumn<QPointF>("other");
        // The pointer asks for 600 to the right, but the grabbed component stops at 974, which is
        // 474. The other one moves by the same 474 and 40, from (200, 200) to (674, 240), so their
        // distance is kept.
        QTest::newRow("the right one stops on the page edge")
            << false << QPointF(1100, 340) << QPointF(974, 340) << QPointF(674, 240);
        // Both keep their x and move down by 40: the limit on the banner holds back the grabbed
        // component too, although that one alone would have room to move right.
        QTest::newRow("a full-width banner may reach 100 beyond the page, not further")
            << true << QPointF(700, 340) << QPointF(500, 340) << QPointF(512, 640);
    }
    void groupDragStaysInThePage()
    {
        QFETCH(bool, banner);
        QFETCH(QPointF, target);
        QFETCH(QPointF, grabbed);
        QFETCH(QPointF, other);
        SceneFixture fixture;
        TestComponent *second = addComponent(fixture.page, banner ? QPointF(512, 600) : QPointF(200, 200));
        second->setBanMode(banner ? 2 : 0);
        TestComponent *first = addComponent(fixture.page, QPointF(500, 300));
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({first->getUID(), second->getUID()}, false);
        // The drag passes through (520, 310) first. The final positions must depend on the start
        // and the target, not on adding up the steps.
        fixture.drag(QPointF(500, 300), {{520, 310}, target});
        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(first)->pos()), grabbed);
        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(second)->pos()), other);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included below and
// has to come after the class.
EDITOR_TEST_MAIN(TestSceneInput)
#include "tst_sceneinput.moc"
