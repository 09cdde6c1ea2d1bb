/*
 * Drives a shown scene through adding, removing, dragging, stacking and changing the page height,
 * and checks that each action is one undo step that can be taken back and repeated. The checks
 * compare two sides that have to stay in step: the items on the scene and the components in the
 * page document. The helpers at the top read those sides as plain lists, so that the states before
 * an action, after it, after undo and after redo can be compared whole. Most tests build the page
 * through a SceneFixture first and show it afterwards.
 */
#include "DatasMultiPart/InsertionContext.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/PageHeightLimiterItem.h"
#include "EditorPixel/Undo/AddRemoveCommand.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/ZOrder.h"
#include "EditorTestMain.h"
#include "SceneFixture.h"

#include <functional>

namespace {

// Where the components stand on the scene, (-1, -1) for one without an item.
QList<QPointF> centresOf(const SceneFixture &fixture, const QList<TestComponent *> &components)
{
    QList<QPointF> centres;
    for (TestComponent *component : components) {
        PageItem *item = fixture.itemOf(component);
        centres << (item ? fixture.scene->mapToPage(item->pos()) : QPointF(-1, -1));
    }
    return centres;
}

// Reads the values from the components of the page document, not from the items on the scene.
QList<int> zOf(const QList<TestComponent *> &components)
{
    QList<int> values;
    for (TestComponent *component : components)
        values << component->z();
    return values;
}

// The uids that have both a scene item and an object in the page document.
QStringList presentUids(const SceneFixture &fixture, const QStringList &uids)
{
    QStringList present;
    for (const QString &uid : uids) {
        // Both sides are asked, so a step that restores the item but not the document object, or
        // the reverse, shows up as a missing uid. The order of the uids is kept, which lets the
        // tests compare the result with the original list.
        if (fixture.scene->findItemByUid(uid) && fixture.page->pageData()->itemByUid(uid))
            present << uid;
    }
    return present;
}

} // namespace

class TestSceneUndo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerTestComponents(); }
    void addedComponentsUndoneAndRedone_data();
    void addedComponentsUndoneAndRedone();
    void removedComponentComesBackWhereItWas();
    void dragOfSelectionIsOneStep_data();
    void dragOfSelectionIsOneStep();
    void stackingActions_data();
    void stackingActions();
    void pageHeightUndoneOnItsOwnScreen_data();
    void pageHeightUndoneOnItsOwnScreen();
};

void TestSceneUndo::addedComponentsUndoneAndRedone_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one component") << 1;
    QTest::newRow("three pasted components, one step each") << 3;
}

void TestSceneUndo::addedComponentsUndoneAndRedone()
{
    QFETCH(int, count);
    SceneFixture fixture;
    // Already on the page with z 12, so the pasted components have something to be stacked above
    // and the undo has something it must leave alone.
    TestComponent *existing = addComponent(fixture.page, QPointF(100, 100), QSize(50, 50), 12);
    fixture.show(fixture.page);
    DragContainerObject container;
    for (int i = 0; i < count; ++i) {
        auto *component = new TestComponent();
        component->place(QStringLiteral("1024"), QSize(40, 40), QPointF(300 + 50 * i, 300));
        // The components come with z 0, 1 and 2. These values can't be kept as they are, since
        // they would put the new components below the existing one.
        component->setZ(i);
        container.objects().append(component);
    }
    InsertionContext context(InsertionMode::Paste, fixture.project.get(), fixture.scene);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();

    // The container is passed on as text, as the clipboard would hold it. The test therefore
    // follows the uids returned here and not the objects built above.
    const QStringList uids = fixture.scene->addItemsFromData(container.toString().toUtf8(), context);

    QCOMPARE(uids.size(), count);
    QCOMPARE(stack->count(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(stack->text(i), QStringLiteral("ADD"));
    QCOMPARE(presentUids(fixture, uids), uids);
    // After several components are pasted, just the last one is selected.
    QCOMPARE(fixture.scene->selectedUids(), QStringList{uids.last()});
    // The positions reached by the insertion are noted here, because redo has to return to exactly
    // those.
    QList<QPointF> placed;
    for (const QString &uid : uids)
        placed << fixture.scene->findItemByUid(uid)->pos();
    QVERIFY(fixture.scene->isModified());

    // Saved between the paste and the undo, so that the later check of isModified() speaks of the
    // undo and not of the paste.
    ManagerCurrentPage::instance()->saveCurrentPage();
    while (stack->canUndo())
        stack->undo();
    QCOMPARE(presentUids(fixture, uids), QStringList());
    QVERIFY(fixture.itemOf(existing));
    // The component that was there before the paste is the one left in the document.
    QCOMPARE(fixture.page->pageData()->items().size(), 1);
    QVERIFY(fixture.scene->isModified());

    while (stack->canRedo())
        stack->redo();
    QCOMPARE(presentUids(fixture, uids), uids);
    for (int i = 0; i < count; ++i) {
        auto *item = dynamic_cast<PageItem *>(fixture.scene->findItemByUid(uids.at(i)));
        // Redo has to give the same stacking as the insertion: above the existing 12 and in the
        // order pasted, so 17, 18 and 19 for three components.
        QCOMPARE(item->componentZ(), i + 17);
        QCOMPARE(item->pos(), placed.at(i));
    }
}

void TestSceneUndo::removedComponentComesBackWhereItWas()
{
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(300, 200), QSize(120, 60), 5);
    const QString uid = component->getUID();
    fixture.show(fixture.page);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();

    // QUndoStack::push() runs the command's redo() at once, so the component is already gone when
    // the next line is reached.
    stack->push(new AddRemoveCommand(fixture.scene, 1, 0, component));
    QCOMPARE(stack->text(0), QStringLiteral("REMOVE"));
    QCOMPARE(presentUids(fixture, {uid}), QStringList());
    QVERIFY(fixture.page->pageData()->items().isEmpty());

    stack->undo();
    QCOMPARE(presentUids(fixture, {uid}), QStringList{uid});
    // Fetched anew after the undo, since the removal took the earlier item off the scene.
    auto *item = dynamic_cast<PageItem *>(fixture.scene->findItemByUid(uid));
    QCOMPARE(fixture.scene->mapToPage(item->pos()), QPointF(300, 200));
    QCOMPARE(item->rect().size(), QSizeF(120, 60));
    QCOMPARE(item->componentZ(), 5);
    // Undoing a removal selects the component again, and the redo below has to leave nothing
    // selected.
    QCOMPARE(fixture.scene->selectedUids(), QStringList{uid});

    stack->redo();
    QCOMPARE(presentUids(fixture, {uid}), QStringList());
    QVERIFY(fixture.scene->selectedUids().isEmpty());
}

void TestSceneUndo::dragOfSelectionIsOneStep_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("one component") << 1;
    QTest::newRow("three selected components keep their offsets") << 3;
}

void TestSceneUndo::dragOfSelectionIsOneStep()
{
    QFETCH(int, selected);
    SceneFixture fixture;
    // The drag always grabs the first component. Others move with it only when they were selected
    // before.
    const QList<QPointF> centres{{500, 300}, {200, 200}, {300, 600}};
    QList<TestComponent *> components;
    for (const QPointF &centre : centres)
        components << addComponent(fixture.page, centre);
    fixture.show(fixture.page);
    // With no further points the drag is a press and release on the spot. Shift adds each
    // component to the selection and keeps the ones already in it.
    for (int i = 0; i < selected; ++i)
        fixture.drag(centres.at(i), {}, Qt::ShiftModifier);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    // Selecting must not leave a step on the stack, or the count of 1 after the drag would mean
    // nothing.
    QCOMPARE(stack->count(), 0);

    // Ends where no edge or centre is near a magnetic line.
    fixture.drag(centres.first(), {{503, 300}, {540, 320}, {550, 325}, {570, 330}});

    // The drag runs from (500, 300) to (570, 330), a shift of (70, 30). Each selected component
    // moves by that amount, and in the row with one selected the other two stay where they were.
    QList<QPointF> moved = centres;
    for (int i = 0; i < selected; ++i)
        moved[i] += QPointF(70, 30);
    QCOMPARE(centresOf(fixture, components), moved);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("MOVE"));
    QVERIFY(fixture.scene->isModified());

    stack->undo();
    QCOMPARE(centresOf(fixture, components), centres);
    stack->redo();
    QCOMPARE(centresOf(fixture, components), moved);
    // Undo and redo of the move leave the selection as large as it was.
    QCOMPARE(fixture.scene->selectedEditablePageItems().size(), selected);
}

// The z values start as 0, 5 and 10, and each action hands out the same three values anew.
// Bringing the first to the front gives it 10 and moves the others down to 0 and 5. One step up
// only swaps it with the next one, giving 5, 0 and 10.
void TestSceneUndo::stackingActions_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("z");
    QTest::newRow("to the front") << 0 << "front" << QList<int>{10, 0, 5};
    QTest::newRow("to the back") << 2 << "back" << QList<int>{5, 10, 0};
    QTest::newRow("one step up, above the nearest overlapping one") << 0 << "up" << QList<int>{5, 0, 10};
    QTest::newRow("one step down, below the nearest overlapping one") << 2 << "down" << QList<int>{0, 10, 5};
    QTest::newRow("the front one to the front changes nothing") << 2 << "front" << QList<int>{0, 5, 10};
}

void TestSceneUndo::stackingActions()
{
    QFETCH(int, selected);
    QFETCH(QString, action);
    QFETCH(QList<int>, z);
    // The data rows name an action by text and this map turns it into the function. A name that
    // isn't listed would give an empty std::function, and calling that throws.
    const QMap<QString, std::function<void(Scene *)>> actions{{"front", &ZOrder::bringToFront},
                                                              {"back", &ZOrder::bringToBack},
                                                              {"up", &ZOrder::bringUp},
                                                              {"down", &ZOrder::bringDown}};
    SceneFixture fixture;
    const QList<int> initial{0, 5, 10};
    QList<TestComponent *> components;
    // Each component lies 20 to the right of and 10 below the one before. At a size of 100 x 50
    // they overlap one another, which the steps up and down need, as they look for overlapping
    // neighbours.
    for (int i = 0; i < initial.size(); ++i)
        components << addComponent(fixture.page, QPointF(200 + 20 * i, 200 + 10 * i), QSize(100, 50),
                                   initial.at(i));
    fixture.show(fixture.page);
    const QString uid = components.at(selected)->getUID();
    fixture.scene->selectItemsWithIds({uid}, false);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();

    actions.value(action)(fixture.scene);

    QCOMPARE(zOf(components), z);
    // An action that changes nothing must not leave an empty step on the stack. That row ends just
    // below, as it has nothing to undo.
    QCOMPARE(stack->count(), z == initial ? 0 : 1);
    if (z == initial)
        return;
    QCOMPARE(stack->text(0), QStringLiteral("CHANGE ZINDEX"));
    QCOMPARE(fixture.scene->selectedUids(), QStringList{uid});
    stack->undo();
    QCOMPARE(zOf(components), initial);
    stack->redo();
    QCOMPARE(zOf(components), z);
}

// The page is 600 high on 1024 and 900 on 768; a component locked to the
// page bottom stands 50 above it on both. The bar is dragged from 600 to 700
// on 1024, then the change is undone (and redone) on 1024 or after a switch
// to 768, and the page saved.
void TestSceneUndo::pageHeightUndoneOnItsOwnScreen_data()
{
    QTest::addColumn<QString>("undoneOn");
    QTest::newRow("undone on the screen it was made on") << "1024";
    QTest::newRow("undone after switching to another screen") << "768";
}

void TestSceneUndo::pageHeightUndoneOnItsOwnScreen()
{
    QFETCH(QString, undoneOn);
    SceneFixture fixture;
    fixture.project->projectData().respScreenSettings().mix().setFormats({"sm", "lg"});
    const ScreenResponsive large(QStringLiteral("1024"));
    const ScreenResponsive medium(QStringLiteral("768"));
    fixture.setPageHeight(fixture.page, 600);
    // The second screen gets a height of its own, so that an undo applied to the wrong screen
    // would show up as a wrong number.
    fixture.page->responsiveData(medium)->setPageHeight(900);
    TestComponent *anchored = addComponent(fixture.page, QPointF(100, 550), QSize(100, 20));
    // Each screen has its own position for the component: 600 - 50 = 550 on 1024 and 900 - 50 =
    // 850 on 768.
    anchored->place(QStringLiteral("768"), QSize(100, 20), QPointF(100, 850));
    anchored->setTypeLockToBottom(1);
    fixture.show(fixture.page);
    // Reads the height stored for a given screen, whichever one the scene is showing. The helper
    // below does the same for the component's position.
    const auto heightOn = [&](const ScreenResponsive &screen) {
        return fixture.page->responsiveData(screen)->pageHeight();
    };
    const auto anchoredYOn = [&](const QString &screen) {
        return anchored->responsiveComp(ScreenKey(ScreenResponsive(screen)))->geometry().pos().y();
    };

    // The bar is grabbed 20 below the page edge at 600 and let go at 720. That is a move of 100,
    // so the height becomes 700 and not 720.
    fixture.drag(QPointF(500, 620), {{500, 660}, {500, 720}});
    QCOMPARE(heightOn(large), 700);
    QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(anchored)->pos()).y(), 650.0);
    const ScreenResponsive undoScreen(undoneOn);
    ScreenRespManager::instance()->changeScreen(undoScreen);
    // The new position is in the record of the 1024 screen, even when the scene now shows 768.
    QCOMPARE(anchoredYOn("1024"), 650.0);

    fixture.scene->undoStack()->undo();
    ManagerCurrentPage::instance()->saveCurrentPage();
    // The undo acts on the screen the change was made on. With 768 shown, 1024 must still go back
    // to 600 and 768 must keep its 900.
    QCOMPARE(heightOn(large), 600);
    QCOMPARE(heightOn(medium), 900);
    QCOMPARE(anchoredYOn("1024"), 550.0);
    QCOMPARE(anchoredYOn("768"), 850.0);
    // The scene shows the height of the current screen, so the expected value depends on the row:
    // 600 on 1024 and 900 on 768.
    QCOMPARE(fixture.scene->pageSize().height(), undoScreen == large ? 600 : 900);
    // The bar has to stand at the bottom of the page being shown, not at the height that was just
    // undone for another screen.
    QCOMPARE(int(fixture.scene->pageHeightLimiter()->y()), fixture.scene->pageSize().height());

    // Redo follows the same rule: 1024 returns to 700 with the component at 650, and the values of
    // 768 stay untouched.
    fixture.scene->undoStack()->redo();
    ManagerCurrentPage::instance()->saveCurrentPage();
    QCOMPARE(heightOn(large), 700);
    QCOMPARE(heightOn(medium), 900);
    QCOMPARE(anchoredYOn("1024"), 650.0);
    QCOMPARE(anchoredYOn("768"), 850.0);
}

EDITOR_TEST_MAIN(TestSceneUndo)
#include "tst_sceneundo.moc"
