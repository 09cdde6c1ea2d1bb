/*
 * Drives a MoveableIconView with synthetic mouse events and checks the key order, selection,
 * questions, edit signals and icon sizes that result. Most tests take a fresh view from viewOf(),
 * aim with centreOf() and read the order back through keys(). A test with a _data twin runs once
 * per row of that table, and the column names and types there must match its QFETCH calls.
 * Positions come from the real layout, so the view must be shown before the mouse is used.
 */
#include "HeldMouseDrag.h"
#include "MoveableIconItem.h"
#include "MoveableIconView.h"
#include "ScriptedMessageBoxes.h"
#include "WidgetTestMain.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Four entries of this width need at least 400 of the 600 pixels viewOf() gives the view, which
// leaves the bottom right corner free for the tests that aim beside the entries.
const QSize ENTRY_SIZE(100, 100);
// The flags are combined into a plain int, the type of the "options" columns and of viewOf()'s
// parameter.
const int ALL_OPTIONS = MoveableIconView::OPTION_MOVE | MoveableIconView::OPTION_CONFIRM_REMOVAL |
                        MoveableIconView::OPTION_EDIT_ON_DOUBLE_CLICK;

// A shown view of the options holding the entries "a", "b", "c", "d", in a
// row wide enough for all of them.
std::unique_ptr<MoveableIconView> viewOf(int options)
{
    auto view = std::make_unique<MoveableIconView>(options);
    view->setItemSizeHint(ENTRY_SIZE);
    view->resize(600, 300);
    // The text, key and data of an entry all derive from one letter ("B", "b", "data of b"), so a
    // mix-up between entries shows. The last argument is the loading flag: true leaves nothing
    // selected, which addingSelectsUnlessLoading() counts on.
    for (const QString &key : QStringList({"a", "b", "c", "d"}))
        view->addItem(new MoveableIconItem(key.toUpper(), key, QStringLiteral("data of ") + key), -1, true);
    view->show();
    // Item rectangles are only dependable once the window is up. A timeout just warns, and the
    // test goes on with the view as it is.
    if (!QTest::qWaitForWindowExposed(view.get(), TEST_WAIT_MS))
        qWarning("the view was not exposed");
    return view;
}

// The row must exist, as its item is passed on unchecked. The point is used in coordinates of the
// viewport, the widget that the mouse events are sent to.
QPoint centreOf(MoveableIconView *view, int row)
{
    return view->visualItemRect(view->item(row)).center();
}

// The start point is worked out from the layout at the time of the call, while the target may be
// the centre of an entry or an empty spot.
void drag(MoveableIconView *view, int from, const QPoint &to)
{
    dragWithHeldButton(view->viewport(), centreOf(view, from), to);
}

} // namespace

// The list of pictures whose order the user changes by dragging: moves,
// removal with its confirmation, edit requests and square pictures.
class TestMoveableIconView : public QObject
{
    Q_OBJECT

private slots:
    void draggingMovesTheEntry_data();
    void draggingMovesTheEntry();
    void withoutTheMoveOptionADragMovesNothing();
    void aShortPressIsNoDrag();
    void removalAsksWhenTheViewSaysSo_data();
    void removalAsksWhenTheViewSaysSo();
    void aDoubleClickAsksToEditWhenTheViewSaysSo_data();
    void aDoubleClickAsksToEditWhenTheViewSaysSo();
    void addingSelectsUnlessLoading_data();
    void addingSelectsUnlessLoading();
    void picturesAreCutToSquares_data();
    void picturesAreCutToSquares();
};

void TestMoveableIconView::draggingMovesTheEntry_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<QStringList>("keys");
    // An entry dropped onto another takes that one's row: "d" put at row 0 pushes the others back
    // by one.
    QTest::newRow("the last one onto the first") << 3 << 0 << QStringList({"d", "a", "b", "c"});
    // The target row counts in the final order. Without "a" the list is b, c, d, and row 2 of the
    // result lies behind "c", not before it.
    QTest::newRow("the first one onto the third") << 0 << 2 << QStringList({"b", "c", "a", "d"});
    QTest::newRow("onto itself: nothing moves") << 1 << 1 << QStringList({"a", "b", "c", "d"});
    // The -1 stands for "no entry": the test then drops on an empty spot, and "b" goes behind "d".
    QTest::newRow("beyond the last one: to the end") << 1 << -1 << QStringList({"a", "c", "d", "b"});
}

void TestMoveableIconView::draggingMovesTheEntry()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(QStringList, keys);
    auto view = viewOf(ALL_OPTIONS);
    // The spot (580, 280) is inside the 600 by 300 view but away from the row of entries.
    const QPoint target = onto >= 0 ? centreOf(view.get(), onto) : QPoint(580, 280);
    drag(view.get(), from, target);
    QCOMPARE(view->keys(), keys);
    // The entry moved is the selected one, its data with it.
    QCOMPARE(view->selectedKey(), keys.at(onto >= 0 ? onto : 3));
    // Looked up by key, because a move that rebuilt the entry without its data would still give
    // the right order and selection.
    QCOMPARE(view->findByKey(view->selectedKey())->dataString(),
             QStringLiteral("data of ") + view->selectedKey());
}

void TestMoveableIconView::withoutTheMoveOptionADragMovesNothing()
{
    auto view = viewOf(MoveableIconView::OPTION_CONFIRM_REMOVAL);
    // The same gesture as the first row of the dragging table, "d" onto "a", so only the missing
    // option can explain an unchanged order.
    drag(view.get(), 3, centreOf(view.get(), 0));
    QCOMPARE(view->keys(), QStringList({"a", "b", "c", "d"}));
}

void TestMoveableIconView::aShortPressIsNoDrag()
{
    auto view = viewOf(ALL_OPTIONS);
    // Press and release at one point, with moving enabled: the click has to select row 2 and leave
    // the order alone.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(view.get(), 2));
    QCOMPARE(view->keys(), QStringList({"a", "b", "c", "d"}));
    QCOMPARE(view->selectedKey(), QStringLiteral("c"));
}

void TestMoveableIconView::removalAsksWhenTheViewSaysSo_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("removed");
    QTest::newRow("confirmed") << ALL_OPTIONS << int(QMessageBox::Yes) << 1 << true;
    QTest::newRow("declined") << ALL_OPTIONS << int(QMessageBox::No) << 1 << false;
    // The answer is No and the entry still goes: with zero questions expected, the scripted answer
    // must play no part.
    QTest::newRow("without confirmation")
        << int(MoveableIconView::OPTION_MOVE) << int(QMessageBox::No) << 0 << true;
}

void TestMoveableIconView::removalAsksWhenTheViewSaysSo()
{
    QFETCH(int, options);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, removed);
    ScriptedMessageBoxes boxes;
    // The answer is queued before removeItem() runs, so that a question raised inside that call
    // finds it ready.
    boxes.answers << QMessageBox::StandardButton(answer);
    auto view = viewOf(options);
    // The return value tells whether the entry went, so a declined question gives false just as an
    // unknown key does.
    QCOMPARE(view->removeItem(QStringLiteral("b")), removed);
    QCOMPARE(boxes.requests.size(), questions);
    QCOMPARE(view->keys(), removed ? QStringList({"a", "c", "d"}) : QStringList({"a", "b", "c", "d"}));
    QVERIFY(!view->removeItem(QStringLiteral("unknown")));
}

void TestMoveableIconView::aDoubleClickAsksToEditWhenTheViewSaysSo_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("with the option") << ALL_OPTIONS << QStringList({"c"});
    QTest::newRow("without it") << int(MoveableIconView::OPTION_MOVE) << QStringList();
}

void TestMoveableIconView::aDoubleClickAsksToEditWhenTheViewSaysSo()
{
    QFETCH(int, options);
    QFETCH(QStringList, requests);
    auto view = viewOf(options);
    QSignalSpy spy(view.get(), &MoveableIconView::requestEditMoveableItem);
    // Row 2 holds "c", the one key expected in the table when the option is set.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(view.get(), 2));
    // Off the entries: no request.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(580, 280));
    // Gathers the first argument of each emission. Comparing the whole list catches a doubled
    // request as well as one for the wrong entry.
    QStringList keys;
    for (const QList<QVariant> &arguments : spy)
        keys << arguments.at(0).toString();
    QCOMPARE(keys, requests);
    // A double click contains presses and releases, and with OPTION_MOVE set these must not be
    // taken for a drag.
    QCOMPARE(view->keys(), QStringList({"a", "b", "c", "d"}));
}

void TestMoveableIconView::addingSelectsUnlessLoading_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QString>("selected");
    // The four entries of viewOf() were added as loading too, so the selection that stays is the
    // empty one.
    QTest::newRow("loading: the selection stays") << true << "";
    QTest::newRow("added by the user: selected") << false << "e";
}

void TestMoveableIconView::addingSelectsUnlessLoading()
{
    QFETCH(bool, loading);
    QFETCH(QString, selected);
    auto view = viewOf(ALL_OPTIONS);
    // Position -1 appends, which puts "e" at row 4.
    view->addItem(new MoveableIconItem(QStringLiteral("E"), QStringLiteral("e"), QString()), -1, loading);
    QCOMPARE(view->keys(), QStringList({"a", "b", "c", "d", "e"}));
    QCOMPARE(view->selectedKey(), selected);
    // The size hint was given to the view before this entry existed, so the view has to hand it on
    // to entries added later.
    QCOMPARE(view->item(4)->sizeHint(), ENTRY_SIZE);
}

void TestMoveableIconView::picturesAreCutToSquares_data()
{
    QTest::addColumn<bool>("square");
    QTest::addColumn<QSize>("shown");
    // The picture is 40 by 20, so the largest square that fits has the shorter side, 20.
    QTest::newRow("square pictures: the centred square") << true << QSize(20, 20);
    QTest::newRow("as they are") << false << QSize(40, 20);
}

void TestMoveableIconView::picturesAreCutToSquares()
{
    QFETCH(bool, square);
    QFETCH(QSize, shown);
    MoveableIconView view(ALL_OPTIONS);
    // The mode and the picture are both set before addItem(), as the icon is read straight after
    // it.
    view.setSquareImages(square);
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    auto *entry = new MoveableIconItem(QStringLiteral("A"), QStringLiteral("a"), QString());
    entry->setImage(picture);
    view.addItem(entry, -1, true);
    QCOMPARE(entry->icon().availableSizes(), QList<QSize>({shown}));
    // A picture file that cannot be read shows none.
    entry->setImageSource(QStringLiteral(":/no/such/picture.png"));
    // The new source is applied through updateItem(). The red icon from before has to disappear,
    // not stay as a leftover.
    view.updateItem(entry);
    QVERIFY(entry->icon().isNull());
}

WIDGET_TEST_MAIN(TestMoveableIconView)
#include "tst_moveableiconview.moc"
