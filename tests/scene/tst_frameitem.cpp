/*
 * Exercises an extensible frame of a page through its handle, the scene item that stands left of
 * the page. A test puts a frame into the data of the page or of the master layer, shows the page
 * in its own SceneFixture and finds the handle by the frame's uid. Mouse drags or direct calls
 * then act on the handle, and the outcome is read on both sides: where the handle stands on the
 * page and which vertical position the frame stores for a screen. The last tests drop a second
 * frame and read pixels of the frame's line.
 */
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "ComponentItems/Ecwid/FrameExtensibleItem.h"
#include "DatasMultiPart/DatasResponsive/DataResponsiveVerticalComp.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// Positions are stored per screen. The drags below write the WIDE record; NARROW is the second
// screen that shows the records stay apart.
const QString WIDE = QStringLiteral("1024");
const QString NARROW = QStringLiteral("320");

// An extensible frame with the default handle: the base kind itself.
class PlainFrame : public DataFrameExtensible
{};

// A frame of the page document at the height on the screen.
template<class Frame = DataItemEcwid>
Frame *addFrame(BasePage *target, double vPos, const QString &screen = WIDE)
{
    auto *frame = new Frame();
    // Only the record of the given screen is filled, which aScreenWithoutRecordPlacesItAt100
    // builds on.
    frame->verticalData(ScreenKey(ScreenResponsive(screen)))->setVerticalPos(vPos);
    target->pageData()->items().append(frame);
    return frame;
}

// Null when the scene has no item with the frame's uid or when that item is of another kind, so
// callers check the result before using it.
FrameExtensibleItem *handleOf(SceneFixture &fixture, const DataFrameExtensible *frame)
{
    return dynamic_cast<FrameExtensibleItem *>(fixture.scene->findItemByUid(frame->getUID()));
}

// Reads the frame's data, not the handle, so a test sees what the document holds.
double vPosOf(DataFrameExtensible *frame, const QString &screen)
{
    return frame->verticalData(ScreenKey(ScreenResponsive(screen)))->verticalPos();
}

QPointF pagePos(SceneFixture &fixture, const QGraphicsItem *item)
{
    return fixture.scene->mapToPage(item->pos());
}

} // namespace

// The handle of a full-width frame (the online shop) on the editing scene:
// where it stands, how it is dragged and undone, and the frame's line.
class TestFrameItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }

    // Both rectangles are centred on the item's origin, so the right edge ends just short of the
    // page: -12 + 7.5 = -4.5 for the small handle and -20 + 15 = -5 for the shop's.
    void handleStandsLeftOfThePage_data()
    {
        QTest::addColumn<bool>("shop");
        QTest::addColumn<double>("x");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("a 15 x 15 handle") << false << -12.0 << QRectF(-7.5, -7.5, 15, 15);
        QTest::newRow("the shop's 30 x 30 handle") << true << -20.0 << QRectF(-15, -15, 30, 30);
    }
    void handleStandsLeftOfThePage()
    {
        QFETCH(bool, shop);
        QFETCH(double, x);
        QFETCH(QRectF, rect);
        SceneFixture fixture;
        // The two branches yield different pointer types; the cast to the shared base lets the
        // conditional compile.
        DataFrameExtensible *frame = shop ? static_cast<DataFrameExtensible *>(addFrame(fixture.page, 300.7))
                                          : addFrame<PlainFrame>(fixture.page, 300.7);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, frame);
        QVERIFY(handle);
        // The stored position without its fraction.
        QCOMPARE(pagePos(fixture, handle), QPointF(x, 300));
        QCOMPARE(handle->rect(), rect);
        QCOMPARE(handle->zValue(), 1000.0);
        // With this flag the handle keeps its size on the screen whatever the zoom of the view.
        QVERIFY(handle->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QVERIFY(handle->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(handle->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(handle->isMagneticTarget());
    }

    void selectionRaisesTheHandle()
    {
        SceneFixture fixture;
        DataItemEcwid *shop = addFrame(fixture.page, 300);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, shop);
        QVERIFY(handle);
        const double unselected = handle->zValue();
        // Without points to move through, the drag is no more than a click on the handle.
        fixture.drag(QPointF(-20, 300), {});
        QVERIFY(handle->isSelected());
        const double selected = handle->zValue();
        // Only the order of the z values matters here: the selected handle must lie above its
        // unselected state.
        QVERIFY(selected > unselected);
        fixture.scene->unselectAll();
        QVERIFY(!handle->isSelected());
        QVERIFY(handle->zValue() < selected);
    }

    // Dragging the handle from y 300 of a page 2000 pixels high.
    void dragMovesOnlyVertically_data()
    {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<double>("expected");
        // The first target lies 100 pixels left of the start, yet x must stay -20. The other two
        // leave the page and are held at its limits: -400 becomes 0, and 2600 becomes the page
        // height, 2000.
        QTest::newRow("a sideways drag keeps its x") << QPointF(-120, 420) << 420.0;
        QTest::newRow("above the page: the top") << QPointF(-20, -400) << 0.0;
        QTest::newRow("below the page: the bottom") << QPointF(-20, 2600) << 2000.0;
    }
    void dragMovesOnlyVertically()
    {
        QFETCH(QPointF, target);
        QFETCH(double, expected);
        SceneFixture fixture;
        fixture.setPageHeight(fixture.page, 2000);
        DataItemEcwid *shop = addFrame(fixture.page, 300);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, shop);
        QVERIFY(handle);

        fixture.drag(QPointF(-20, 300), {{-20, 320}, target});

        QCOMPARE(pagePos(fixture, handle), QPointF(-20, expected));
        QCOMPARE(vPosOf(shop, WIDE), expected);
    }

    // A drag is one step; undo brings the handle back, redo moves it again.
    void aDragIsUndoneAndRedone()
    {
        SceneFixture fixture;
        DataItemEcwid *shop = addFrame(fixture.page, 300);
        // A different value on the other screen, so that a drag or redo writing to the wrong
        // record would show.
        shop->verticalData(ScreenKey(ScreenResponsive(NARROW)))->setVerticalPos(700);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, shop);
        QVERIFY(handle);
        EditorUndoRedoStack *stack = fixture.scene->undoStack();
        // The steps are counted against this number, so the test doesn't depend on what the stack
        // holds after the page is shown.
        const int steps = stack->count();

        // Three moves within one press and release must still give a single undo step.
        fixture.drag(QPointF(-20, 300), {{-20, 350}, {-20, 420}, {-20, 500}});

        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(vPosOf(shop, WIDE), 500.0);
        QCOMPARE(vPosOf(shop, NARROW), 700.0);
        // The handle found before the drag is used again after undo and redo, so both must move
        // the existing item and not replace it.
        stack->undo();
        QCOMPARE(pagePos(fixture, handle), QPointF(-20, 300));
        QCOMPARE(vPosOf(shop, WIDE), 300.0);
        stack->redo();
        QCOMPARE(pagePos(fixture, handle), QPointF(-20, 500));
        QCOMPARE(vPosOf(shop, WIDE), 500.0);
        QCOMPARE(vPosOf(shop, NARROW), 700.0);
    }

    void aScreenWithoutRecordPlacesItAt100()
    {
        SceneFixture fixture;
        // The screen changes before the page is shown. The frame has a record for 1024 only, at
        // 600, and the handle must stand at 100 instead of taking that value over.
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(NARROW));
        DataItemEcwid *shop = addFrame(fixture.page, 600);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, shop);
        QVERIFY(handle);
        QCOMPARE(pagePos(fixture, handle), QPointF(-20, 100));
        // Showing the page must also have left the frame with a record for the narrow screen.
        QVERIFY(shop->responsiveData(ScreenKey(ScreenResponsive(NARROW), false)));
    }

    // Storing the handle's page y rounds halves up.
    void storedPositionIsRounded_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("stored");
        // Halves go up, not away from zero as with std::round, which would turn -0.5 into -1 and
        // -1.5 into -2.
        QTest::newRow("150.5 gives 151") << 150.5 << 151.0;
        QTest::newRow("-0.5 gives 0") << -0.5 << 0.0;
        QTest::newRow("-1.5 gives -1") << -1.5 << -1.0;
    }
    void storedPositionIsRounded()
    {
        QFETCH(double, y);
        QFETCH(double, stored);
        SceneFixture fixture;
        DataItemEcwid *shop = addFrame(fixture.page, 300);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, shop);
        QVERIFY(handle);
        // Placing and storing are called directly, without a mouse drag, so a negative y reaches
        // the document here although a drag stops at 0.
        handle->placeHandle(y);
        handle->storeGeometry();
        QCOMPARE(vPosOf(shop, WIDE), stored);
    }

    // The master layer's shop, seen from the page.
    void aLayerFrameCannotBeSelectedOrMoved()
    {
        SceneFixture fixture;
        DataItemEcwid *shop = addFrame(fixture.master(), 300);
        fixture.show(fixture.page);
        FrameExtensibleItem *handle = handleOf(fixture, shop);
        QVERIFY(handle);
        QVERIFY(!(handle->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(handle->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!handle->isMagneticTarget());

        // The same kind of drag moves a frame of the page itself; here position, selection and
        // stored value must all stay as they were.
        fixture.drag(QPointF(-20, 300), {{-20, 320}, {-20, 420}});

        QCOMPARE(pagePos(fixture, handle), QPointF(-20, 300));
        QVERIFY(!handle->isSelected());
        QCOMPARE(vPosOf(shop, WIDE), 300.0);
    }

    // A page whose master layer holds a shop refuses a second one.
    void aSecondFrameIsRefused()
    {
        SceneFixture fixture;
        addFrame(fixture.master(), 300);
        fixture.show(fixture.page);
        // Has to exist before the drop, since the warning's kind and text are read from its
        // requests.
        ScriptedMessageBoxes boxes;
        EditorUndoRedoStack *stack = fixture.scene->undoStack();
        const int steps = stack->count();
        const int objects = fixture.page->pageData()->items().size();
        DragContainerObject container;
        container.append(new DataItemEcwid());
        QMimeData mime;
        mime.setData(MimeTypes::items(), container.toString().toUtf8());
        // Events carry view coordinates, so the page point goes through the scene into the view.
        const QPoint at = fixture.view->mapFromScene(fixture.scene->mapFromPage(QPointF(400, 500)));
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.view->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.view->viewport(), &drop);

        QCOMPARE(fixture.page->pageData()->items().size(), objects);
        QCOMPARE(stack->count(), steps);
        // One warning in all for the drag's entry and the drop together.
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
        QCOMPARE(boxes.requests.first().text, QStringLiteral("Can't add several frame object in a page !"));
    }

    // The frame's line crosses the page at its height: cyan for the page's
    // own frame, a faint grey for the master layer's.
    void theFrameLineCrossesThePage()
    {
        SceneFixture fixture;
        fixture.setPageHeight(fixture.page, 900);
        addFrame(fixture.page, 400);
        fixture.show(fixture.page);
        // Two points close to the edges of the 1024 page and one near its middle show that the
        // line runs across the full width. White 3 pixels below it shows that the line is thin.
        for (const double x : {2.0, 500.0, 1020.0}) {
            QCOMPARE(fixture.viewPixel(QPointF(x, 400)), QColor(Qt::cyan));
            QCOMPARE(fixture.viewPixel(QPointF(x, 400), QPoint(0, 3)), QColor(Qt::white));
        }
    }
    void aLayerFrameLineIsFaint()
    {
        SceneFixture fixture;
        fixture.setPageHeight(fixture.page, 900);
        addFrame(fixture.master(), 400);
        fixture.show(fixture.page);
        const QColor line = fixture.viewPixel(QPointF(500, 400));
        // Grey at 30 % over the white page.
        QVERIFY2(line != QColor(Qt::white) && line != QColor(Qt::cyan), qPrintable(line.name()));
        // A grey has equal red and blue; the 2 leaves room for rounding. At 30 % over white, a mid
        // grey of 128 gives about 0.3 * 128 + 0.7 * 255 = 217, well above 180, while cyan would
        // leave red near 178 and blue at 255.
        QVERIFY2(qAbs(line.red() - line.blue()) <= 2 && line.red() > 180, qPrintable(line.name()));
    }
};

EDITOR_TEST_MAIN(TestFrameItem)
#include "tst_frameitem.moc"
