/*
 * Drives a real scene through delete, arrow keys, clipboard, grouping, isolation, lock, hide,
 * selection, alignment and the context menu, and checks the page afterwards. A test builds its own
 * SceneFixture, adds components to the page, shows it, selects by uid or by mouse, then triggers
 * one action. The undo stack's count is taken just before the action, so the difference shows
 * whether it pushed one step or none, and many tests then undo and compare with the starting
 * state. Data-driven tests pair a _data function with a body that fetches the same columns. The
 * clipboard and the visibility filter are shared by the whole process, so tests seed the clipboard
 * with known text and cleanup() resets the filter.
 */
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/ChangeDispositionComponentHandler.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "SceneFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace {

// Gives the item's position in page coordinates, the same system addComponent() takes, so results
// compare directly with the starting points. A component with no item yields (-1, -1), which
// matches no expected position here, so the comparison fails instead of dereferencing null.
QPointF centreOf(const SceneFixture &fixture, const TestComponent *component)
{
    PageItem *item = fixture.itemOf(component);
    return item ? fixture.scene->mapToPage(item->pos()) : QPointF(-1, -1);
}

// The uids of the components the clipboard holds; empty when it holds none.
QStringList clipboardUids()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Plain text on the clipboard ends here: the tests seed it with setText(), which does not
    // provide the items format.
    if (!mime || !mime->hasFormat(MimeTypes::items()))
        return {};
    DragContainerObject container;
    // Data in the right format that cannot be parsed also counts as no components.
    if (!container.fromString(QString::fromUtf8(mime->data(MimeTypes::items()))))
        return {};
    QStringList uids;
    for (Serializable *object : container.objects())
        uids << object->getUID();
    return uids;
}

// Sends a press and a release to the view, so the key takes the same route as a user's keystroke
// instead of calling the handler directly.
void pressKey(SceneFixture &fixture, Qt::Key key)
{
    QTest::keyClick(fixture.view.get(), key);
}

} // namespace

// The edit actions on the scene's selection and the alignment of components:
// what each changes on the page and how it is undone.
class TestSceneActions : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the component types are registered before a fixture
    // creates one.
    void initTestCase() { registerTestComponents(); }
    // Runs after every test function and every data row, even a failed one. The filter is a
    // singleton, so the isolation switched on by one test would otherwise still be active in the
    // next.
    void cleanup() { ManagerFilterVisibility::instance()->clear(); }
    void deleteOfThreeIsOneStep();
    void arrowKeys_data();
    void arrowKeys();
    void clipboardTakesOnlyUnlockedItems_data();
    void clipboardTakesOnlyUnlockedItems();
    void pasteIsOneStepAndSelectsThePasted();
    void duplicateReplacesTheClipboard();
    void attach_data();
    void attach();
    void isolateTakesTheSelectedMembersOfOneGroup();
    void lockAndHideAreUndoable_data();
    void lockAndHideAreUndoable();
    void selectAll();
    void alignment_data();
    void alignment();
    void alignmentMenu();
    void contextMenuSelectsTheItemUnderTheCursor();
};

void TestSceneActions::deleteOfThreeIsOneStep()
{
    SceneFixture fixture;
    QList<TestComponent *> components;
    for (int i = 0; i < 3; ++i)
        components << addComponent(fixture.page, QPointF(100 + 150 * i, 100));
    // The locked component joins the selection below, so the test shows that delete skips it
    // without giving up on the other three.
    TestComponent *locked = addComponent(fixture.page, QPointF(100, 400));
    locked->setLocked(true);
    fixture.show(fixture.page);
    // The uids are copied before the deletion so that the later checks need not touch components
    // that have been removed from the page.
    const QStringList uids{components[0]->getUID(), components[1]->getUID(), components[2]->getUID()};
    fixture.scene->selectItemsWithIds(uids + QStringList{locked->getUID()}, false);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int before = stack->count();

    pressKey(fixture, Qt::Key_Delete);

    for (const QString &uid : uids)
        QVERIFY(!fixture.scene->findItemByUid(uid));
    QVERIFY(fixture.scene->findItemByUid(locked->getUID()));
    QCOMPARE(stack->count(), before + 1);
    // The index points just past the last command done, so the one pushed by the key is at index
    // minus one.
    QCOMPARE(stack->text(stack->index() - 1), QStringLiteral("deleteSelectedElements"));
    stack->undo();
    for (int i = 0; i < 3; ++i) {
        const QString uid = uids.at(i);
        QVERIFY(fixture.scene->findItemByUid(uid));
        // Undo has to restore both sides: the item in the scene and the component's entry in the
        // page data.
        QVERIFY(fixture.page->pageData()->itemByUid(uid));
        QCOMPARE(fixture.scene->mapToPage(fixture.scene->findItemByUid(uid)->pos()),
                 QPointF(100 + 150 * i, 100));
    }
}

void TestSceneActions::arrowKeys_data()
{
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPointF>("expected");
    // The number of undo steps the whole key sequence may add; 0 means that nothing moved and
    // nothing was pushed.
    QTest::addColumn<int>("steps");
    const QList<int> fiveRight{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
    QTest::newRow("five presses of Right merge into one step")
        << QPointF(300, 300) << false << fiveRight << QPointF(305, 300) << 1;
    // One Left gives x 299; two Ups and one Down give y 300 - 2 + 1 = 299. Presses in different
    // directions still merge into a single step.
    QTest::newRow("each arrow moves by one pixel")
        << QPointF(300, 300) << false << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}
        << QPointF(299, 299) << 1;
    // A move blocked by the edge must leave no empty command behind, as the user would then have
    // to undo a step that changed nothing.
    QTest::newRow("touching the right page edge, Right pushes nothing")
        << QPointF(974, 300) << false << QList<int>{Qt::Key_Right} << QPointF(974, 300) << 0;
    QTest::newRow("touching the top page edge, Up pushes nothing")
        << QPointF(300, 25) << false << QList<int>{Qt::Key_Up} << QPointF(300, 25) << 0;
    QTest::newRow("a locked selection is not moved by the handler")
        << QPointF(300, 300) << true << QList<int>{Qt::Key_Right} << QPointF(300, 300) << 0;
}

void TestSceneActions::arrowKeys()
{
    QFETCH(QPointF, start);
    QFETCH(bool, locked);
    QFETCH(QList<int>, keys);
    QFETCH(QPointF, expected);
    QFETCH(int, steps);
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, start);
    component->setLocked(locked);
    fixture.show(fixture.page);
    fixture.scene->selectItemsWithIds({component->getUID()}, false);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int before = stack->count();

    // The keys travel as plain ints in the data table and are turned back into Qt::Key here.
    for (int key : keys)
        pressKey(fixture, Qt::Key(key));

    QCOMPARE(centreOf(fixture, component), expected);
    QCOMPARE(stack->count(), before + steps);
    // Without a step of its own there is nothing to undo, and the unchanged position has been
    // checked already.
    if (steps == 0)
        return;
    // A single undo must go back over all the presses: in the first row from x 305 straight to
    // 300, not to 304.
    stack->undo();
    QCOMPARE(centreOf(fixture, component), start);
}

void TestSceneActions::clipboardTakesOnlyUnlockedItems_data()
{
    // The locked item is selected in every row; this flag says whether the free one is selected
    // with it.
    QTest::addColumn<bool>("selectFree");
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy of a locked item leaves the clipboard as it was") << false << false;
    QTest::newRow("cut of a locked item is refused") << false << true;
    QTest::newRow("copy of a locked and a free item takes the free one") << true << false;
    QTest::newRow("cut of a locked and a free item removes the free one") << true << true;
}

void TestSceneActions::clipboardTakesOnlyUnlockedItems()
{
    QFETCH(bool, selectFree);
    QFETCH(bool, cut);
    SceneFixture fixture;
    TestComponent *locked = addComponent(fixture.page, QPointF(100, 100));
    locked->setLocked(true);
    TestComponent *free = addComponent(fixture.page, QPointF(400, 100));
    fixture.show(fixture.page);
    // Read before the action, since a cut removes this component from the page.
    const QString freeUid = free->getUID();
    // Known text that a refused copy or cut must leave in place; an accepted one replaces it with
    // the item data.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QStringList selected{locked->getUID()};
    if (selectFree)
        selected << freeUid;
    fixture.scene->selectItemsWithIds(selected, false);
    SceneEditorActionsHandler *actions = fixture.scene->actionsHandler();
    const int before = fixture.scene->undoStack()->count();

    if (cut)
        actions->cutSelectedElements();
    else
        actions->copySelectedElements();

    QVERIFY(fixture.scene->findItemByUid(locked->getUID()));
    // With only the locked item selected, both actions must do nothing at all: the clipboard keeps
    // its text and no undo step appears.
    if (!selectFree) {
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(fixture.scene->undoStack()->count(), before);
        return;
    }
    QCOMPARE(clipboardUids(), QStringList{freeUid});
    // The free item must be gone after a cut and still there after a copy; the locked one was
    // checked above for both.
    QCOMPARE(bool(fixture.scene->findItemByUid(freeUid)), !cut);
}

void TestSceneActions::pasteIsOneStepAndSelectsThePasted()
{
    SceneFixture fixture;
    TestComponent *first = addComponent(fixture.page, QPointF(100, 100));
    TestComponent *second = addComponent(fixture.page, QPointF(400, 100));
    fixture.show(fixture.page);
    fixture.scene->selectItemsWithIds({first->getUID(), second->getUID()}, false);
    SceneEditorActionsHandler *actions = fixture.scene->actionsHandler();
    actions->copySelectedElements();
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int before = stack->count();

    actions->pasteElements();

    // The two originals plus two pasted items.
    QCOMPARE(fixture.scene->pageItems().size(), 4);
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(stack->text(stack->index() - 1), QStringLiteral("paste"));
    // The paste moves the selection to the new items, which is how the test learns their uids. It
    // must be read before the undo, which takes those items away again.
    const QStringList pasted = fixture.scene->selectedUids();
    QCOMPARE(pasted.size(), 2);
    // Pasted components get uids of their own; sharing one with an original would make lookups by
    // uid ambiguous.
    QVERIFY(!pasted.contains(first->getUID()) && !pasted.contains(second->getUID()));
    stack->undo();
    QCOMPARE(fixture.scene->pageItems().size(), 2);
    for (const QString &uid : pasted)
        QVERIFY(!fixture.page->pageData()->itemByUid(uid));
}

void TestSceneActions::duplicateReplacesTheClipboard()
{
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(100, 100));
    fixture.show(fixture.page);
    SceneEditorActionsHandler *actions = fixture.scene->actionsHandler();
    QApplication::clipboard()->setText(QStringLiteral("replaced"));

    // Nothing is selected yet, so this call must add no item and leave the clipboard alone.
    actions->duplicateSelectedElements();
    QCOMPARE(fixture.scene->pageItems().size(), 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("replaced"));

    fixture.scene->selectItemsWithIds({component->getUID()}, false);
    actions->duplicateSelectedElements();
    QCOMPARE(fixture.scene->pageItems().size(), 2);
    // The clipboard now holds the original's uid, not that of the new item.
    QCOMPARE(clipboardUids(), QStringList{component->getUID()});
}

void TestSceneActions::attach_data()
{
    // One entry per component to create, giving its group before the action; an empty string means
    // ungrouped.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("attached");
    QTest::newRow("two ungrouped items share a new group") << QStringList{"", ""} << true;
    QTest::newRow("members of one group and an ungrouped item get a new group")
        << QStringList{"G", "G", ""} << true;
    QTest::newRow("one ungrouped item makes a group of one") << QStringList{""} << true;
    QTest::newRow("members of one group only: nothing") << QStringList{"G", "G"} << false;
    // Attaching needs at least one ungrouped item in these rows, and items from two different
    // groups are not merged.
    QTest::newRow("two groups: nothing") << QStringList{"G", "H"} << false;
}

void TestSceneActions::attach()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, attached);
    SceneFixture fixture;
    QList<TestComponent *> components;
    QStringList uids;
    for (int i = 0; i < groups.size(); ++i) {
        components << addComponent(fixture.page, QPointF(100 + 150 * i, 100));
        // Set before the page is shown, so the items start out with their groups.
        components.last()->setGroupUid(groups.at(i));
        uids << components.last()->getUID();
    }
    fixture.show(fixture.page);
    fixture.scene->selectItemsWithIds(uids, false);
    const int before = fixture.scene->undoStack()->count();

    fixture.scene->actionsHandler()->attachSelectedElements();

    QCOMPARE(fixture.scene->undoStack()->count(), before + (attached ? 1 : 0));
    // Reads the group from the scene item, not from the component it was set on, so the checks
    // cover what the scene has taken over.
    auto groupOf = [&](const TestComponent *component) {
        return static_cast<PageItem *>(fixture.itemOf(component))->groupUid();
    };
    const QString group = groupOf(components.first());
    // After an attach everybody must share the first item's group; after a refusal each keeps its
    // own. For G, G and ungrouped, all three end in one new group.
    for (int i = 0; i < components.size(); ++i)
        QCOMPARE(groupOf(components.at(i)), attached ? group : groups.at(i));
    if (!attached)
        return;
    // The new group must be neither empty nor the old G. For a group of one this is the check that
    // counts, since the loop above compares the item with itself.
    QVERIFY(group != QLatin1String("G") && !group.isEmpty());
    fixture.scene->undoStack()->undo();
    // Undo returns each item to its own former group, so G, G and ungrouped come back as such, not
    // as one common value.
    for (int i = 0; i < components.size(); ++i)
        QCOMPARE(groupOf(components.at(i)), groups.at(i));
}

void TestSceneActions::isolateTakesTheSelectedMembersOfOneGroup()
{
    SceneFixture fixture;
    TestComponent *member = addComponent(fixture.page, QPointF(100, 100));
    member->setGroupUid(QStringLiteral("G"));
    TestComponent *loose = addComponent(fixture.page, QPointF(400, 100));
    fixture.show(fixture.page);
    // The ungrouped item is selected too, to show that isolation takes the group's member and
    // leaves it out.
    fixture.scene->selectItemsWithIds({member->getUID(), loose->getUID()}, false);

    fixture.scene->actionsHandler()->isolateSelectedElements();

    QVERIFY(ManagerFilterVisibility::instance()->isIsolationActive());
    QVERIFY(fixture.itemOf(member)->isInIsolationGroup());
    QVERIFY(!fixture.itemOf(loose)->isInIsolationGroup());
    // Once the group is isolated, its items are no longer offered for isolation.
    QVERIFY(SceneEditorActionsHandler::isolatableItems(fixture.scene->editorItems()).isEmpty());
}

void TestSceneActions::lockAndHideAreUndoable_data()
{
    // The name of the handler's method, called through the meta-object so that one test body
    // serves all three actions.
    QTest::addColumn<QString>("action");
    QTest::newRow("lock") << "lockElements";
    QTest::newRow("hide on the screen") << "hideElements";
    QTest::newRow("hide in the language") << "hideElementsInCurrentLang";
}

void TestSceneActions::lockAndHideAreUndoable()
{
    QFETCH(QString, action);
    SceneFixture fixture;
    TestComponent *first = addComponent(fixture.page, QPointF(100, 100));
    TestComponent *second = addComponent(fixture.page, QPointF(400, 100));
    fixture.show(fixture.page);
    fixture.scene->selectItemsWithIds({first->getUID(), second->getUID()}, false);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int before = stack->count();
    // True if the item is locked or hidden in either way. Each row runs one action, so a single
    // test for all three states is enough, and it must be false again after undo.
    const auto changed = [&](const TestComponent *component) {
        const PageItem *item = fixture.itemOf(component);
        return item->isEditingBlocked() || !item->isVisibleOnScreen() || !item->isVisibleInLanguage();
    };

    // invokeMethod returns false when the handler has no invokable method of that name, so
    // renaming one makes its row fail here.
    QVERIFY(QMetaObject::invokeMethod(fixture.scene->actionsHandler(), action.toLatin1().constData()));

    // Two items are changed, yet the action counts as one step.
    QCOMPARE(stack->count(), before + 1);
    QVERIFY(changed(first) && changed(second));
    stack->undo();
    QVERIFY(!changed(first) && !changed(second));
}

void TestSceneActions::selectAll()
{
    SceneFixture fixture;
    addComponent(fixture.page, QPointF(100, 100));
    addComponent(fixture.page, QPointF(400, 100));
    fixture.show(fixture.page);
    // With two items and no selection, selecting all is on offer and unselecting is not; once
    // everything is selected there is nothing left to select.
    QVERIFY(SceneEditorActionsHandler::canSelectAll(fixture.scene));
    QVERIFY(!SceneEditorActionsHandler::canUnselectAll(fixture.scene));

    fixture.scene->actionsHandler()->selectAllElements();

    QCOMPARE(fixture.scene->selectedPageItems().size(), 2);
    QVERIFY(!SceneEditorActionsHandler::canSelectAll(fixture.scene));
    fixture.scene->actionsHandler()->unselectAllElements();
    QVERIFY(fixture.scene->selectedPageItems().isEmpty());
}

void TestSceneActions::alignment_data()
{
    // A is 100x50, B 60x40 at (500,400), C 40x100 at (700,300); clicks name
    // them by index in the order the user presses them. An empty result:
    // refused.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("aCentre");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<QPointF>>("expected");
    const QPointF a(200, 200);
    const QList<int> abc{0, 1, 2};
    // A's top edge is at 200 - 25 = 175. B is 40 high, so its centre goes to 195; C is 100 high
    // and goes to 225. Only y changes, and A as the first one pressed stays put.
    QTest::newRow("top edges") << int(ChangeDispositionComponentHandler::ALIGN_TOP) << a << abc
                               << QList<QPointF>{a, {500, 195}, {700, 225}};
    // A's bottom edge is at 225, so B's centre goes to 225 - 20 = 205 and C's to 225 - 50 = 175.
    QTest::newRow("bottom edges") << int(ChangeDispositionComponentHandler::ALIGN_BOTTOM) << a << abc
                                  << QList<QPointF>{a, {500, 205}, {700, 175}};
    // A's left edge is at 200 - 50 = 150, which puts B at 150 + 30 = 180 and C at 150 + 20 = 170.
    QTest::newRow("left edges") << int(ChangeDispositionComponentHandler::ALIGN_LEFT) << a << abc
                                << QList<QPointF>{a, {180, 400}, {170, 300}};
    QTest::newRow("right edges") << int(ChangeDispositionComponentHandler::ALIGN_RIGHT) << a << abc
                                 << QList<QPointF>{a, {220, 400}, {230, 300}};
    QTest::newRow("horizontal centres") << int(ChangeDispositionComponentHandler::ALIGN_HORZ_CENTERED) << a
                                        << abc << QList<QPointF>{a, {200, 400}, {200, 300}};
    QTest::newRow("vertical centres") << int(ChangeDispositionComponentHandler::ALIGN_VERT_CENTERED) << a
                                      << abc << QList<QPointF>{a, {500, 200}, {700, 200}};
    // The reference is the item pressed first, not the first one created. C's left edge is at 700
    // - 20 = 680, so A goes to 730 and B to 710.
    QTest::newRow("C pressed first is the reference")
        << int(ChangeDispositionComponentHandler::ALIGN_LEFT) << a << QList<int>{2, 0, 1}
        << QList<QPointF>{{730, 200}, {710, 400}, {700, 300}};
    // Pressing A again moves it to the end of the order, so B comes first. B's left edge is at 500
    // - 30 = 470, which puts A at 520 and C at 490.
    QTest::newRow("A pressed again hands the reference to B")
        << int(ChangeDispositionComponentHandler::ALIGN_LEFT) << a << QList<int>{0, 1, 2, 0}
        << QList<QPointF>{{520, 200}, {500, 400}, {490, 300}};
    // A's bottom edge is at 30 + 25 = 55. B would fit with its top at 15, but C, 100 high, would
    // reach up to -45, so none of them moves.
    QTest::newRow("C leaving the page top refuses the whole alignment")
        << int(ChangeDispositionComponentHandler::ALIGN_BOTTOM) << QPointF(200, 30) << abc
        << QList<QPointF>();
}

void TestSceneActions::alignment()
{
    QFETCH(int, mode);
    QFETCH(QPointF, aCentre);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<QPointF>, expected);
    SceneFixture fixture;
    fixture.setPageHeight(fixture.page, 1000);
    const QList<QPointF> centres{aCentre, {500, 400}, {700, 300}};
    // The order must match the indexes used in the clicks and expected columns: 0 is A, 1 is B, 2
    // is C.
    const QList<TestComponent *> components{addComponent(fixture.page, centres[0], QSize(100, 50)),
                                            addComponent(fixture.page, centres[1], QSize(60, 40)),
                                            addComponent(fixture.page, centres[2], QSize(40, 100))};
    fixture.show(fixture.page);
    QList<int> pressed;
    // The selection is made with the mouse because the order of presses decides the reference.
    // Shift with no movement adds an item to those already selected.
    for (int index : clicks) {
        // A selected one is pressed again by a drag too short to move it.
        if (pressed.contains(index))
            fixture.drag(centres.at(index), {centres.at(index) + QPointF(2, 0)});
        else
            fixture.drag(centres.at(index), {}, Qt::ShiftModifier);
        pressed << index;
    }
    QCOMPARE(fixture.scene->selectedEditablePageItems().size(), 3);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    // Counted after the presses, so that only the alignment itself is measured.
    const int before = stack->count();

    ChangeDispositionComponentHandler::alignSelection(fixture.scene, mode);

    const bool refused = expected.isEmpty();
    // All the moves of one alignment form a single step, and a refusal pushes none.
    QCOMPARE(stack->count(), before + (refused ? 0 : 1));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(centreOf(fixture, components.at(i)), refused ? centres.at(i) : expected.at(i));
    // The selection survives both an alignment and a refusal, so the user can go on with another
    // mode.
    QCOMPARE(fixture.scene->selectedEditablePageItems().size(), 3);
    if (refused)
        return;
    stack->undo();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(centreOf(fixture, components.at(i)), centres.at(i));
}

void TestSceneActions::alignmentMenu()
{
    SceneFixture fixture;
    QMenu menu;
    QMenu *subMenu = fixture.scene->actionsHandler()->dispositionHandler()->addMenu(&menu);
    QCOMPARE(subMenu->title(), QStringLiteral("Disposition components"));
    QStringList texts;
    for (QAction *action : subMenu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    QCOMPARE(texts, (QStringList{"Align to top", "Align to Bottom", "Align to Right", "Align to Left", "-",
                                 "Align vertically centered", "Align horizontally centered"}));
    // addMenu() also puts a separator into the parent menu, ahead of the submenu.
    QVERIFY(menu.actions().first()->isSeparator());
}

// A right click with nothing selected selects the topmost item under the
// cursor and opens the Edit menu with its actions enabled for it.
void TestSceneActions::contextMenuSelectsTheItemUnderTheCursor()
{
    SceneFixture fixture;
    // The two items overlap: this one spans x 150 to 250 and the next 170 to 270, so a click at x
    // 240 hits both. The last argument, 0 against 5, decides which is on top.
    addComponent(fixture.page, QPointF(200, 200), QSize(100, 50), 0);
    TestComponent *top = addComponent(fixture.page, QPointF(220, 200), QSize(100, 50), 5);
    fixture.show(fixture.page);
    QVERIFY(fixture.scene->selectedEditorItems().isEmpty());

    QStringList enabled;
    // Must be queued before the event is sent: the open menu holds up sendEvent(), and the timer
    // fires while it is showing. The lambda notes the enabled entries and closes the menu, which
    // lets the test go on.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A failure here leaves only the lambda; the list then stays empty, and the checks for
        // enabled entries below fail as well.
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                enabled << action->text();
        }
        menu->close();
    });
    // Built by hand and sent to the scene directly. The scene position picks the item, while the
    // screen position only says where the menu opens.
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(fixture.scene->mapFromPage(QPointF(240, 200)));
    event.setScreenPos(QPoint(10, 10));
    QApplication::sendEvent(fixture.scene, &event);

    // Compares the whole list, so the lower item must not be selected along with the top one.
    QCOMPARE(fixture.scene->selectedEditorItems(), QList<GraphicsItemEditor *>{fixture.itemOf(top)});
    for (const char *text : {"Copy", "Delete", "Lock element", "Attach selected elements to page bottom"})
        QVERIFY2(enabled.contains(text), qPrintable(enabled.join(", ")));
    // The item is neither locked nor attached, so the reverse actions are disabled, and so is the
    // alignment submenu with just one item selected.
    for (const char *text :
         {"Unlock element", "Detach selected elements from page bottom", "Disposition components"})
        QVERIFY2(!enabled.contains(text), qPrintable(enabled.join(", ")));
}

// Supplies the program's entry point for this class. As the class with Q_OBJECT is declared in a
// .cpp, its moc output has to be included after it, or the meta-object code would be missing at
// link time.
EDITOR_TEST_MAIN(TestSceneActions)
#include "tst_sceneactions.moc"
