#include "AppTestMain.h"
#include "EditorPixel/ClickTiming.h"
#include "EditorPixel/FlashInfoHandler.h"
#include "EditorPixel/FlashInfoItem.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/View.h"

#include <QGraphicsScene>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>

namespace {

QList<FlashInfoItem *> flashItems(QGraphicsScene *scene)
{
    QList<FlashInfoItem *> found;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *flash = dynamic_cast<FlashInfoItem *>(item))
            found << flash;
    }
    return found;
}

// Click timing only compares and hands on item pointers: two distinct
// addresses stand for two scene items and are never dereferenced.
int clickTokens[2];
GraphicsItemEditor *const firstItem = reinterpret_cast<GraphicsItemEditor *>(&clickTokens[0]);
GraphicsItemEditor *const secondItem = reinterpret_cast<GraphicsItemEditor *>(&clickTokens[1]);

// The first count of the two stand-in items.
QList<GraphicsItemEditor *> firstItems(int count)
{
    return QList<GraphicsItemEditor *>({firstItem, secondItem}).mid(0, count);
}

} // namespace

// The scene's click timing and its transient notice.
class TestSceneInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<SelectionChangeObject>(); }
    void cleanup()
    {
        FlashInfoHandler::instance()->setView(nullptr);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
    }

    void pressStartsPendingClick_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<bool>("pending");
        QTest::newRow("left press on one selected object") << int(Qt::LeftButton) << 1 << true;
        QTest::newRow("two selected objects") << int(Qt::LeftButton) << 2 << false;
        QTest::newRow("right press") << int(Qt::RightButton) << 1 << false;
        QTest::newRow("nothing selected") << int(Qt::LeftButton) << 0 << false;
    }
    void pressStartsPendingClick()
    {
        QFETCH(int, buttons);
        QFETCH(int, selectedCount);
        QFETCH(bool, pending);
        const QList<GraphicsItemEditor *> selected = firstItems(selectedCount);
        ClickTiming timing;
        timing.press(Qt::MouseButtons(buttons), selected);
        QCOMPARE(timing.isPending(), pending);
        QCOMPARE(timing.item(), pending ? firstItem : nullptr);
    }

    // interval 0 makes every release a slow one.
    void releaseEndsPendingClick_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sameSelection");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("itemKept");
        QTest::newRow("quick release on the same object forgets it") << 400 << 0 << true << false << false;
        QTest::newRow("quick release after the selection changed keeps it")
            << 400 << 0 << false << false << true;
        QTest::newRow("slow release keeps it") << 0 << 0 << true << false << true;
        QTest::newRow("release with Shift changes nothing")
            << 400 << int(Qt::ShiftModifier) << true << true << true;
    }
    void releaseEndsPendingClick()
    {
        QFETCH(int, interval);
        QFETCH(int, modifiers);
        QFETCH(bool, sameSelection);
        QFETCH(bool, pending);
        QFETCH(bool, itemKept);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
        ClickTiming timing;
        timing.press(Qt::LeftButton, {firstItem});
        timing.release(Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                       {sameSelection ? firstItem : secondItem});
        QCOMPARE(timing.isPending(), pending);
        QCOMPARE(timing.item(), itemKept ? firstItem : nullptr);
    }

    void doubleClickAnnouncesTheSingleSelection_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<bool>("handled");
        QTest::newRow("left double click on one object") << int(Qt::LeftButton) << 1 << true;
        QTest::newRow("on two objects") << int(Qt::LeftButton) << 2 << false;
        QTest::newRow("on an empty place") << int(Qt::LeftButton) << 0 << false;
        QTest::newRow("with the right button") << int(Qt::RightButton) << 1 << false;
    }
    void doubleClickAnnouncesTheSingleSelection()
    {
        QFETCH(int, button);
        QFETCH(int, selectedCount);
        QFETCH(bool, handled);
        const QList<GraphicsItemEditor *> selected = firstItems(selectedCount);
        QSignalSpy spy(GuiEditorSignalConnector::instance(),
                       &GuiEditorSignalConnector::selectionChangeFromScene);
        ClickTiming timing;
        timing.press(Qt::LeftButton, selected);
        QCOMPARE(timing.doubleClick(Qt::MouseButton(button), selected), handled);
        QCOMPARE(spy.count(), handled ? 1 : 0);
        if (handled) {
            const auto change = spy.first().first().value<SelectionChangeObject>();
            QCOMPARE(change.kind, int(SelectionChangeObject::KIND_DOUBLE_CLICK));
            QCOMPARE(change.item, firstItem);
            QVERIFY(!timing.isPending());
        }
    }

    void flashShowsOneNoticeAtTheTop()
    {
        View view(nullptr);
        view.resize(400, 300);
        QGraphicsScene *scene = view.scene();
        QVERIFY(scene);
        scene->setSceneRect(0, 0, 1000, 3000);
        view.verticalScrollBar()->setValue(500);
        FlashInfoHandler *handler = FlashInfoHandler::instance();
        handler->setView(&view);

        handler->flash(QStringLiteral("first"));
        handler->flash(QStringLiteral("Clicked element is on [MASTER]"));
        const QList<FlashInfoItem *> shown = flashItems(scene);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->text(), QStringLiteral("Clicked element is on [MASTER]"));
        QCOMPARE(shown.first()->pos(), QPointF(500, view.verticalScrollBar()->value() + 10));
        QCOMPARE(shown.first()->rect(), QRectF(-175, 0, 350, 90));
        QVERIFY(shown.first()->flags() & QGraphicsItem::ItemIgnoresTransformations);

        // The notice goes by itself after 2 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(flashItems(scene).isEmpty(), 4000);
    }

    void flashWithoutViewShowsNothing()
    {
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
};

APP_TEST_MAIN(TestSceneInput)
#include "tst_sceneinput.moc"
