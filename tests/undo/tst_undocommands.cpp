/*
 * Checks the editor's undo commands, from their text, id and stored states through to their effect
 * on a component in a scene. The tests work in three ways: some read a command or a record
 * directly, some push commands described by short strings on a stack and count the steps left
 * after merging, and some run redo and undo on a one-component scene and compare a text snapshot
 * of its state. Most tests are tables, where a slot ending in _data supplies the rows and the slot
 * of the same name runs once per row. Pushing a command on a stack also runs its redo, so a pushed
 * command has already been applied when a test looks at the result.
 */
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/Undo/AddRemoveCommand.h"
#include "EditorPixel/Undo/AttachDetachCommand.h"
#include "EditorPixel/Undo/ChangeGeometryCommand.h"
#include "EditorPixel/Undo/DevOptionsCommand.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/ElementRecordWriter.h"
#include "EditorPixel/Undo/FluidifyCommand.h"
#include "EditorPixel/Undo/GlobalStyleModifyCommand.h"
#include "EditorPixel/Undo/HeightPageModifyCommand.h"
#include "EditorPixel/Undo/LockCommand.h"
#include "EditorPixel/Undo/LockToPageCommand.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "EditorPixel/Undo/PropertyModifyCommand.h"
#include "EditorPixel/Undo/VisibilityCommand.h"
#include "EditorPixel/Undo/VisibilityLangCommand.h"
#include "EditorPixel/Undo/ZindexCommand.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "OpenTestProject.h"
#include "Project/Languages/LanguageManager.h"
#include "Project/Project.h"
#include "Project/ProjectProxyGlobal.h"
#include "Project/Screens/ScreenRespManager.h"
#include "TestComponent.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

ScreenResponsive screenOf(const QString &key)
{
    return ScreenResponsive(key);
}

// A command from a short description "kind:target:uids:value", where the
// target is a screen key or a language code. The kinds "unlock", "detach",
// "offpage", "zdown", "showscreen" and "floatoff" undo what "lock",
// "attach", "locktopage", "z", "visibility" and "floaton" did.
QUndoCommand *commandFrom(Scene *scene, const QString &description)
{
    // Empty fields keep their place, so "z::A:0" has an empty target and "height:::800" has no uid
    // at all. A field that is absent reads as an empty string, and an empty value becomes 0.
    const QStringList parts = description.split(QLatin1Char(':'));
    const QString kind = parts.value(0);
    const QString target = parts.value(1);
    const QStringList uids = parts.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int value = parts.value(3).toInt();
    // The loop fills all these lists whatever the kind is, and the branch for the kind then takes
    // the one it needs. With no uids they all stay empty.
    QList<MoveState> moves;
    QList<VisibilityState> screenVisibility;
    QList<LangVisibilityState> langVisibility;
    QList<LockState> locks;
    QList<LockToBottomState> bottoms;
    QList<DevOptionsChange> devOptions;
    QList<ZIndexState> zValues;
    QList<AttachState> groups;
    // For these kinds the before and after states built below are swapped. "lock" goes from false
    // to true and "unlock" from true to false, so the second returns to where the first began.
    const bool opposite =
        QStringList{"unlock", "detach", "offpage", "zdown", "showscreen", "floatoff"}.contains(kind);
    for (const QString &uid : uids) {
        // Each move goes 10 to the right of value, so moves with the values 0, 10 and 20 form a
        // chain: 0 to 10, 10 to 20, 20 to 30.
        moves.append(MoveState(screenOf(target), uid, QPointF(value, 0), QPointF(value + 10, 0)));
        screenVisibility.append(VisibilityState(screenOf(target), uid, !opposite, opposite));
        // This state has no opposite kind: it goes from visible to hidden for any description.
        langVisibility.append(LangVisibilityState(target, uid, true, false));
        locks.append(LockState(uid, opposite, !opposite));
        bottoms.append(LockToBottomState(uid, opposite ? 1 : 0, opposite ? 0 : 1));
        DevOptionsChange change;
        change.uid = uid;
        // Plain "devoptions" matches neither comparison, so its float option is off both before
        // and after. "floaton" goes from off to on, "floatoff" from on to off.
        change.before.setFloat(kind == "floatoff");
        change.after.setFloat(kind == "floaton");
        devOptions.append(change);
        // "z" with value 0 goes from 0 to 5. "zdown" with value 5 goes from 10 to 5 and with value
        // 0 from 5 to 0, so those two follow each other downwards.
        zValues.append(opposite ? ZIndexState(uid, value + 5, value) : ZIndexState(uid, value, value + 5));
        // An empty group uid means that the component belongs to no group, so attaching goes from
        // empty to "g" and detaching from "g" to empty.
        groups.append(opposite ? AttachState(uid, QStringLiteral("g"), QString())
                               : AttachState(uid, QString(), QStringLiteral("g")));
    }
    // The commands for a single element use the first uid and ignore the others. For a page height
    // there is none and the string is empty.
    const QString uid = uids.value(0);
    // The value serves as both width and height: "resize:1024:A:20" gives a 20x20 rectangle. The
    // state before is a default GeometryState, which the merge test expects to read as 0x0.
    const GeometryState geometry(screenOf(target), QRectF(0, 0, value, value), 0);
    if (kind == "move")
        return new MoveCommand(scene, moves);
    if (kind == "visibility" || kind == "showscreen")
        return new VisibilityCommand(scene, screenVisibility);
    if (kind == "langvisibility")
        return new VisibilityLangCommand(scene, langVisibility);
    if (kind == "lock" || kind == "unlock")
        return new LockCommand(scene, locks);
    if (kind == "locktopage" || kind == "offpage")
        return new LockToPageCommand(scene, bottoms, true);
    if (kind == "devoptions" || kind == "floaton" || kind == "floatoff")
        return new DevOptionsCommand(scene, devOptions, false);
    if (kind == "z" || kind == "zdown")
        return new ZindexCommand(scene, uids, zValues);
    if (kind == "attach" || kind == "detach")
        return new AttachDetachCommand(scene, groups);
    // The first argument selects the flavour of the command: 0 gives the text "RESIZE" and id 3, 1
    // gives "ROTATE" and id 4, as the table of textsAndIds expects.
    if (kind == "resize" || kind == "rotate")
        return new ChangeGeometryCommand(kind == "rotate" ? 1 : 0, scene, uid, GeometryState(), geometry);
    // The text before is empty and the text after is the number itself, which lets the merge test
    // tell which command a stored text came from.
    if (kind == "property")
        return new PropertyModifyCommand(scene, {uid, QString(), QString::number(value)},
                                         ComponentRefreshContext());
    // The old height is 1000 for any value. After "height:::800" and "height:::900" merge, the
    // result must therefore hold 1000 and 900.
    if (kind == "height")
        return new HeightPageModifyCommand(scene, 1000, value);
    if (kind == "fluidify")
        return new FluidifyCommand(scene, uid, FluidState(), FluidState());
    // An unknown kind gives null, so a new kind used in a table needs its own branch above.
    return nullptr;
}

// A scene showing one component on screen 1024 in language "en": records on
// 1024 and 768, per-language records "en" and "fr", z 3 and text "before".
struct OneComponentScene
{
    // The screen and the language are set before the scene and the item exist, so both start out
    // on 1024 and "en". The "shown" and "other" kinds in command() depend on that choice.
    OneComponentScene()
    {
        ScreenRespManager::instance()->changeScreen(screenOf("1024"));
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
        scene = std::make_unique<Scene>(nullptr);
        component = new TestComponent;
        // Positions are centres, not top left corners. The rectangle (80,90) 40x20 used by the
        // resize commands has its centre at (100,100), the point given here.
        component->place("1024", QSize(40, 20), QPointF(100, 100));
        component->place("768", QSize(40, 20), QPointF(300, 300));
        // These calls are made for their side effect: asking for the data of a language creates
        // its record. The result is not needed here.
        component->multilingualData(LangKey("en"));
        component->multilingualData(LangKey("fr"));
        component->setZ(3);
        component->mText = QStringLiteral("before");
        item = new PageItem;
        item->setData(component);
        item->pageContext().setPage(nullptr, 0);
        scene->addItem(item);
        // The item has to match the 1024 record placed above, because state() reads the shown
        // screen from the item. The point is converted from page to scene coordinates here, and
        // state() converts it back.
        item->setPosSilently(scene->mapFromPage(QPointF(100, 100)));
        item->setCentredRectSilently(QRectF(0, 0, 40, 20));
    }
    // The item shows the component without a page document to own it.
    ~OneComponentScene() { item->releaseData(); }

    QString uid() const { return component->getUID(); }

    // Where the item stands and what the component holds.
    QString state() const
    {
        // The shown screen is read from the item and the other screen from its record. A command
        // that writes to the wrong one of the two therefore changes the text and fails the
        // comparison.
        const QPointF centre = scene->mapToPage(item->pos());
        const DataItemGeometry &other = component->record("768")->geometry();
        // The cast is unchecked and relies on the language records of TestComponent being
        // DatasMultilingualComp objects.
        const auto *fr = static_cast<DatasMultilingualComp *>(component->multilingualData(LangKey("fr")));
        // Each arg() call replaces the lowest numbered marker that is left, so the calls must stay
        // in the order of the numbers. The component's text comes last, so a percent sign in it
        // could not be taken for a marker. Booleans appear as 1 or 0.
        return QStringLiteral(
                   "item (%1,%2) %3x%4 shown %5 | 768 (%6,%7) %8x%9 visible %10 | fr %11 | locked %12 "
                   "| z %13 | %14")
            .arg(centre.x())
            .arg(centre.y())
            .arg(item->rect().width())
            .arg(item->rect().height())
            .arg(item->isVisibleOnScreen())
            .arg(other.pos().x())
            .arg(other.pos().y())
            .arg(other.size().width())
            .arg(other.size().height())
            .arg(component->record("768")->isVisible())
            .arg(fr->isVisibleInLanguage())
            .arg(component->isLocked())
            .arg(component->z())
            .arg(component->mText);
    }

    // Builds one command whose before state equals what the constructor set up, since undo writes
    // that state back and the test then expects the initial text. When a start value changes in
    // the constructor, the matching before value here has to change too.
    QUndoCommand *command(const QString &kind) const
    {
        Scene *s = scene.get();
        const QString id = uid();
        if (kind == "move shown")
            return new MoveCommand(s, {MoveState(screenOf("1024"), id, {100, 100}, {150, 120})});
        if (kind == "move other")
            return new MoveCommand(s, {MoveState(screenOf("768"), id, {300, 300}, {340, 310})});
        // Both rectangles have their centre at (100,100): 80 + 40/2 and 60 + 80/2 for x, 90 + 20/2
        // and 70 + 60/2 for y. Only the size changes, so the expected text keeps the position and
        // goes from 40x20 to 80x60.
        if (kind == "resize shown")
            return new ChangeGeometryCommand(0, s, id,
                                             GeometryState(screenOf("1024"), QRectF(80, 90, 40, 20), 0),
                                             GeometryState(screenOf("1024"), QRectF(60, 70, 80, 60), 0));
        // The same resize around the centre (300,300) of the 768 record. The item shows 1024 and
        // must keep its 40x20.
        if (kind == "resize other")
            return new ChangeGeometryCommand(0, s, id,
                                             GeometryState(screenOf("768"), QRectF(280, 290, 40, 20), 0),
                                             GeometryState(screenOf("768"), QRectF(260, 270, 80, 60), 0));
        if (kind == "hide shown")
            return new VisibilityCommand(s, {VisibilityState(screenOf("1024"), id, true, false)});
        if (kind == "hide other")
            return new VisibilityCommand(s, {VisibilityState(screenOf("768"), id, true, false)});
        if (kind == "hide fr")
            return new VisibilityLangCommand(s, {LangVisibilityState("fr", id, true, false)});
        if (kind == "lock")
            return new LockCommand(s, {LockState(id, false, true)});
        // The old value 3 is the one given to setZ in the constructor.
        if (kind == "z")
            return new ZindexCommand(s, {id}, {ZIndexState(id, 3, 10)});
        // The after state is a copy of the component that differs in its text alone, so the rest
        // of state() must come through the reload unchanged. The copy is local and dies on return;
        // the command is given its serialized form.
        if (kind == "properties") {
            TestComponent after;
            after.copy(*component);
            after.mText = QStringLiteral("after");
            return new PropertyModifyCommand(s, {id, component->toString(), after.toString()},
                                             ComponentRefreshContext());
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the project, declared first, outlives the scene.
    // It is also ready before the constructor body switches screen and language.
    OpenTestProject project;
    std::unique_ptr<Scene> scene;
    // state() reads through this pointer after redo and undo, so the fixture relies on commands
    // changing this object in place and not replacing it.
    TestComponent *component = nullptr;
    // Handed to the scene with addItem. The destructor body runs before the members are destroyed,
    // so the item still exists when its data is released.
    PageItem *item = nullptr;
};

} // namespace

// Qt Test calls the private slots in the order of their declaration. The tests build their own
// scene, stack or component, so no undo step carries over from one row to the next.
class TestUndoCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the component types are registered before a
    // test rebuilds a component from XML.
    void initTestCase() { registerTestComponents(); }
    void textsAndIds_data();
    void textsAndIds();
    void mergesIntoOneStep_data();
    void mergesIntoOneStep();
    void mergedMoveKeepsFirstBeforeAndLastAfter();
    void mergedSingleElementCommandsTakeTheNewerAfterState_data();
    void mergedSingleElementCommandsTakeTheNewerAfterState();
    void stackReportsEveryChangeAsModification_data();
    void stackReportsEveryChangeAsModification();
    void removalKeepsSerializedCopy_data();
    void removalKeepsSerializedCopy();
    void recordOfUnshownScreenOrLanguage_data();
    void recordOfUnshownScreenOrLanguage();
    void textStyleChangeSavesProjectOnRedoAndUndo();
    void undoAndRedoOnTheScene_data();
    void undoAndRedoOnTheScene();
    void groupChangeOfMissingItemStillAnnounced();
};

// The id matters beyond identification: QUndoStack offers a new command to the one on top for
// merging only when both have the same id and it is not -1.
void TestUndoCommands::textsAndIds_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    QTest::newRow("move") << "move:1024:A:0"
                          << "MOVE" << 2;
    QTest::newRow("resize") << "resize:1024:A:10"
                            << "RESIZE" << 3;
    QTest::newRow("rotate") << "rotate:1024:A:10"
                            << "ROTATE" << 4;
    QTest::newRow("z") << "z::A:0"
                       << "CHANGE ZINDEX" << 5;
    QTest::newRow("page height") << "height:::800"
                                 << "Height Page Modify" << 6;
    QTest::newRow("lock") << "lock::A:0"
                          << "LOCK" << 7;
    QTest::newRow("fluidify") << "fluidify::A:0"
                              << "FLUIDIFY" << 8;
    QTest::newRow("properties") << "property::A:1"
                                << "MODIFY_PROPERTIES" << 9;
    QTest::newRow("visibility") << "visibility:1024:A:0"
                                << "VISIBILITY" << 10;
    QTest::newRow("visibility by language") << "langvisibility:fr:A:0"
                                            << "VISIBILITY BY LANG" << 11;
    QTest::newRow("group") << "attach::A:0"
                           << "ATTACH_DETACH" << 12;
    // This command and the one for developer options share id 13. The id alone cannot keep them
    // apart, so their mergeWith has to reject the other type; mergesIntoOneStep has rows for both
    // orders.
    QTest::newRow("lock to page bottom") << "locktopage::A:0"
                                         << "LOCK TO PAGE BOTTOM" << 13;
    QTest::newRow("developer options") << "devoptions::A:0"
                                       << "CHANGE DEV OPTIONS" << 13;
}

void TestUndoCommands::textsAndIds()
{
    QFETCH(QString, description);
    QFETCH(QString, text);
    QFETCH(int, id);
    // Declared before the command so that it is destroyed after it. The command is never pushed,
    // so no stack owns it and the unique_ptr has to delete it.
    Scene scene(nullptr);
    std::unique_ptr<QUndoCommand> command(commandFrom(&scene, description));
    QCOMPARE(command->text(), text);
    QCOMPARE(command->id(), id);
}

// Each row lists the commands to push and the number of steps that must be left. A merge that is
// too eager would make one undo take back several user actions; one that is too strict would need
// several undos for one gesture.
void TestUndoCommands::mergesIntoOneStep_data()
{
    QTest::addColumn<QStringList>("pushed");
    QTest::addColumn<int>("steps");
    QTest::newRow("three moves of one selection: one step")
        << QStringList{"move:1024:A,B:0", "move:1024:A,B:10", "move:1024:A,B:20"} << 1;
    // Both selections have two components, so comparing their sizes is not enough: the uids
    // themselves must match.
    QTest::newRow("moves of A+B then A+C: two steps")
        << QStringList{"move:1024:A,B:0", "move:1024:A,C:10"} << 2;
    QTest::newRow("moves on two screens: two steps") << QStringList{"move:1024:A:0", "move:768:A:10"} << 2;
    // A is in both commands but B is only in the second. Merged, the step would lack a position
    // for B from before the first move.
    QTest::newRow("a selection that grew: two steps")
        << QStringList{"move:1024:A:0", "move:1024:A,B:10"} << 2;
    QTest::newRow("visibility on two screens: two steps")
        << QStringList{"visibility:1024:A:0", "visibility:768:A:0"} << 2;
    QTest::newRow("visibility on one screen: one step")
        << QStringList{"visibility:768:A,B:0", "visibility:768:A,B:0"} << 1;
    QTest::newRow("visibility in two languages: two steps")
        << QStringList{"langvisibility:fr:A:0", "langvisibility:de:A:0"} << 2;
    QTest::newRow("visibility in one language: one step")
        << QStringList{"langvisibility:fr:A:0", "langvisibility:fr:A:0"} << 1;
    // The same two uids in a different order still count as one selection.
    QTest::newRow("locks of the same selection: one step") << QStringList{"lock::A,B:0", "lock::B,A:0"} << 1;
    QTest::newRow("groups of the same selection: one step") << QStringList{"attach::A:0", "attach::A:0"} << 1;
    QTest::newRow("z of the same components: one step") << QStringList{"z::A,B:0", "z::A,B:5"} << 1;
    // Equal ids make the stack try a merge here, so the two steps depend on the commands telling
    // each other's type apart.
    QTest::newRow("lock to bottom then developer options: two steps")
        << QStringList{"locktopage::A:0", "devoptions::A:0"} << 2;
    QTest::newRow("developer options then lock to bottom: two steps")
        << QStringList{"devoptions::A:0", "locktopage::A:0"} << 2;
    QTest::newRow("developer options of A+B then A+C: two steps")
        << QStringList{"devoptions::A,B:0", "devoptions::A,C:0"} << 2;
    QTest::newRow("developer options twice: one step")
        << QStringList{"devoptions::A:0", "devoptions::A:0"} << 1;
    // The ids 3 and 4 differ, so the stack does not even attempt this merge.
    QTest::newRow("resize then rotation: two steps")
        << QStringList{"resize:1024:A:10", "rotate:1024:A:20"} << 2;
    QTest::newRow("two resizes: one step") << QStringList{"resize:1024:A:10", "resize:1024:A:20"} << 1;
    QTest::newRow("resizes of two components: two steps")
        << QStringList{"resize:1024:A:10", "resize:1024:B:20"} << 2;
    QTest::newRow("resizes on two screens: two steps")
        << QStringList{"resize:1024:A:10", "resize:768:A:20"} << 2;
    QTest::newRow("two property changes of one component: one step")
        << QStringList{"property::A:1", "property::A:2"} << 1;
    QTest::newRow("property changes of two components: two steps")
        << QStringList{"property::A:1", "property::B:2"} << 2;
    QTest::newRow("page heights: one step") << QStringList{"height:::800", "height:::900"} << 1;
    // The two commands are equal in component and states, and still each stays a step of its own.
    QTest::newRow("banner modes never merge") << QStringList{"fluidify::A:0", "fluidify::A:0"} << 2;
    // Merged, the step would begin and end unlocked, and undo could no longer return to the locked
    // state in between. The rows below for opposite changes follow the same reasoning.
    QTest::newRow("lock then unlock: two steps") << QStringList{"lock::A,B:0", "unlock::A,B:0"} << 2;
    QTest::newRow("attach then detach: two steps") << QStringList{"attach::A,B:0", "detach::A,B:0"} << 2;
    QTest::newRow("to the page bottom and back: two steps")
        << QStringList{"locktopage::A:0", "offpage::A:0"} << 2;
    QTest::newRow("stacking up then down: two steps") << QStringList{"z::A:0", "zdown::A:0"} << 2;
    // The values go from 10 to 5 and then from 5 to 0. Both steps lead the same way, so one step
    // from 10 to 0 loses nothing the user would miss.
    QTest::newRow("stacking down twice: one step") << QStringList{"zdown::A:5", "zdown::A:0"} << 1;
    QTest::newRow("hidden then shown on one screen: two steps")
        << QStringList{"visibility:768:A:0", "showscreen:768:A:0"} << 2;
    QTest::newRow("floating mode on then off: two steps")
        << QStringList{"floaton::A:0", "floatoff::A:0"} << 2;
    // The second command has the float option off before and after. A merged step would start and
    // end with it off and hide the change that "floaton" made.
    QTest::newRow("floating mode on then other options: two steps")
        << QStringList{"floaton::A:0", "devoptions::A:0"} << 2;
}

void TestUndoCommands::mergesIntoOneStep()
{
    QFETCH(QStringList, pushed);
    QFETCH(int, steps);
    // The scene holds no item with the uids "A", "B" or "C". The commands run on nothing, and the
    // test is about the stack's bookkeeping alone.
    Scene scene(nullptr);
    // push() runs redo, tries to merge the command into the one on top and owns it from then on.
    for (const QString &description : pushed)
        scene.undoStack()->push(commandFrom(&scene, description));
    QCOMPARE(scene.undoStack()->count(), steps);
}

// A goes from 0 to 5 and then to 9, B from 50 to 55 and then to 59. The merged step must span the
// whole way, 0 to 9 and 50 to 59, and drop the stops between.
void TestUndoCommands::mergedMoveKeepsFirstBeforeAndLastAfter()
{
    Scene scene(nullptr);
    const ScreenResponsive screen = screenOf("1024");
    EditorUndoRedoStack *stack = scene.undoStack();
    stack->push(new MoveCommand(
        &scene, {MoveState(screen, "A", {0, 0}, {5, 0}), MoveState(screen, "B", {50, 0}, {55, 0})}));
    stack->push(new MoveCommand(
        &scene, {MoveState(screen, "A", {5, 0}, {9, 0}), MoveState(screen, "B", {55, 0}, {59, 0})}));
    // C in place of B makes this another selection, so the command stays separate although A
    // carries on from 9.
    stack->push(new MoveCommand(
        &scene, {MoveState(screen, "A", {9, 0}, {12, 0}), MoveState(screen, "C", {0, 0}, {3, 0})}));
    // A failed comparison ends the test here, so both commands exist when they are read and cast
    // below.
    QCOMPARE(stack->count(), 2);
    const auto *first = static_cast<const MoveCommand *>(stack->command(0));
    QCOMPARE(first->records().value("A").oldPosition, QPointF(0, 0));
    QCOMPARE(first->records().value("A").newPosition, QPointF(9, 0));
    QCOMPARE(first->records().value("B").oldPosition, QPointF(50, 0));
    QCOMPARE(first->records().value("B").newPosition, QPointF(59, 0));
    const auto *second = static_cast<const MoveCommand *>(stack->command(1));
    QCOMPARE(second->uids(), QStringList({"A", "C"}));
}

void TestUndoCommands::mergedSingleElementCommandsTakeTheNewerAfterState_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("resize: first old rectangle, last new rectangle") << "resize:1024:A:10"
                                                                     << "resize:1024:A:20"
                                                                     << "0x0"
                                                                     << "20x20";
    QTest::newRow("properties: first XML before, last XML after") << "property::A:1"
                                                                  << "property::A:2"
                                                                  << ""
                                                                  << "2";
    // Both commands are built with the old height 1000, so the merged one holds 1000 and 900; the
    // 800 in between must be gone.
    QTest::newRow("page height: first old height, last new height") << "height:::800"
                                                                    << "height:::900"
                                                                    << "1000"
                                                                    << "900";
}

void TestUndoCommands::mergedSingleElementCommandsTakeTheNewerAfterState()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Scene scene(nullptr);
    scene.undoStack()->push(commandFrom(&scene, older));
    scene.undoStack()->push(commandFrom(&scene, newer));
    // Checked first, because command(0) is the merged command only if a single step is left.
    QCOMPARE(scene.undoStack()->count(), 1);
    const QUndoCommand *merged = scene.undoStack()->command(0);
    const auto sizeText = [](const QRectF &r) {
        return QStringLiteral("%1x%2").arg(r.width()).arg(r.height());
    };
    QString storedBefore;
    QString storedAfter;
    // The type of the command decides which pair of states is read. If no branch matches, both
    // strings stay empty and the comparison with the after text fails, as no row expects an empty
    // one.
    if (const auto *geometry = dynamic_cast<const ChangeGeometryCommand *>(merged)) {
        storedBefore = sizeText(geometry->oldState().rect);
        storedAfter = sizeText(geometry->newState().rect);
    } else if (const auto *property = dynamic_cast<const PropertyModifyCommand *>(merged)) {
        storedBefore = property->change().xmlBefore;
        storedAfter = property->change().xmlAfter;
    } else if (const auto *height = dynamic_cast<const HeightPageModifyCommand *>(merged)) {
        storedBefore = QString::number(height->oldHeight());
        storedAfter = QString::number(height->newHeight());
    }
    QCOMPARE(storedBefore, before);
    QCOMPARE(storedAfter, after);
}

// The modifications column is the number of modified() signals for the whole list of actions, not
// for the last one.
void TestUndoCommands::stackReportsEveryChangeAsModification_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("modifications");
    QTest::newRow("push") << QStringList{"push"} << 1;
    QTest::newRow("push, undo, redo") << QStringList{"push", "undo", "redo"} << 3;
    QTest::newRow("clear of a non-empty stack") << QStringList{"push", "clear"} << 2;
    // Nothing was on the stack, so clearing it changes nothing and must not mark anything as
    // modified.
    QTest::newRow("clear of an empty stack") << QStringList{"clear"} << 0;
    // A macro is one step for the user, so the pushes inside it must not be reported one by one.
    QTest::newRow("macro of two pushes") << QStringList{"macro"} << 1;
}

void TestUndoCommands::stackReportsEveryChangeAsModification()
{
    QFETCH(QStringList, actions);
    QFETCH(int, modifications);
    EditorUndoRedoStack stack;
    // Connected before the first action so that the first push is counted as well.
    QSignalSpy modified(&stack, &EditorUndoRedoStack::modified);
    for (const QString &action : actions) {
        if (action == "push") {
            // A plain QUndoCommand has id -1 and is never merged, and its redo and undo do
            // nothing, so the signals come from the stack alone.
            stack.push(new QUndoCommand(QStringLiteral("step")));
        } else if (action == "undo") {
            stack.undo();
        } else if (action == "redo") {
            stack.redo();
        } else if (action == "clear") {
            stack.clear();
        } else if (action == "macro") {
            // What is pushed before endMacro() becomes a child of the macro, which ends up as a
            // single entry on the stack.
            stack.beginMacro(QStringLiteral("deleteSelectedElements"));
            stack.push(new QUndoCommand(QStringLiteral("one")));
            stack.push(new QUndoCommand(QStringLiteral("two")));
            stack.endMacro();
        }
    }
    QCOMPARE(modified.count(), modifications);
}

void TestUndoCommands::removalKeepsSerializedCopy_data()
{
    QTest::addColumn<int>("redoArgument");
    QTest::addColumn<QString>("text");
    QTest::newRow("add") << 0 << "ADD";
    QTest::newRow("remove") << 1 << "REMOVE";
}

// The command is neither pushed nor run. Its text, uid and XML must already be complete after
// construction.
void TestUndoCommands::removalKeepsSerializedCopy()
{
    QFETCH(int, redoArgument);
    QFETCH(QString, text);
    TestComponent component;
    component.place("1024", QSize(120, 40), QPointF(300, 200));
    component.setZ(15);
    // The undo argument is the opposite of the redo argument: 0 with 1 is an add, 1 with 0 a
    // removal.
    AddRemoveCommand command(nullptr, redoArgument, 1 - redoArgument, &component);
    // Changes the component after the command was built. The copy must still show (300,200) and
    // 120x40, which proves that the state was serialized in the constructor and not read later.
    component.place("1024", QSize(10, 10), QPointF(0, 0));

    QCOMPARE(command.text(), text);
    QCOMPARE(command.uid(), component.getUID());
    DragContainerObject container;
    QVERIFY(container.fromString(QString::fromUtf8(command.xml())));
    QCOMPARE(container.objects().size(), 1);
    // The object rebuilt from XML must have the right class too; the check below stops the test
    // before a null pointer is used.
    auto *copy = dynamic_cast<TestComponent *>(container.objects().first());
    QVERIFY(copy);
    QCOMPARE(copy->getUID(), component.getUID());
    QCOMPARE(copy->z(), 15);
    QCOMPARE(copy->record("1024")->geometry().pos(), QPointF(300, 200));
    QCOMPARE(copy->record("1024")->geometry().size(), QSize(120, 40));
}

void TestUndoCommands::recordOfUnshownScreenOrLanguage_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("result");
    QTest::newRow("move on 768 changes the 768 record only") << "move 768" << true << "768:(7,8) 1024:(1,1)";
    QTest::newRow("move on a screen without record changes nothing")
        << "move 480" << false << "768:(1,1) 1024:(1,1)";
    // The rectangle (0,0) 120x60 is stored as its centre, 0 + 120/2 = 60 and 0 + 60/2 = 30, with
    // size and rotation beside it. The 1024 record must keep its start values.
    QTest::newRow("geometry on 768 takes centre, size and rotation")
        << "geometry 768" << true << "768:(60,30) 120x60 r90 1024:(1,1) 10x10 r0";
    QTest::newRow("visibility on 768") << "visible 768" << true << "768:hidden 1024:shown";
    QTest::newRow("visibility in fr changes fr only") << "language fr" << true << "fr:hidden en:shown";
    // The writer must report that nothing was written, and the two languages that have records
    // must stay visible.
    QTest::newRow("visibility in a language without record") << "language de" << false << "fr:shown en:shown";
}

void TestUndoCommands::recordOfUnshownScreenOrLanguage()
{
    QFETCH(QString, change);
    QFETCH(bool, written);
    QFETCH(QString, result);
    TestComponent component;
    // Both records start out equal, so a difference in the result text shows which one was
    // written. 480 gets no record here, nor does "de" below; the rows for a failed write need
    // that.
    for (const QString &screen : QStringList{"768", "1024"})
        component.place(screen, QSize(10, 10), QPointF(1, 1));
    for (const QString &code : QStringList{"fr", "en"})
        component.multilingualData(LangKey(code));
    const QStringList parts = change.split(' ');
    const QString kind = parts.at(0);
    const QString target = parts.at(1);
    const auto pointText = [&component](const QString &s) {
        const QPointF p = component.record(s)->geometry().pos();
        return QStringLiteral("%1:(%2,%3)").arg(s).arg(p.x()).arg(p.y());
    };
    const auto shownText = [](bool shown) {
        return shown ? QStringLiteral("shown") : QStringLiteral("hidden");
    };
    // Asked for "fr" and "en" only, whose records exist already, since a request for another
    // language would create one.
    const auto langVisible = [&component](const QString &code) {
        return static_cast<DatasMultilingualComp *>(component.multilingualData(LangKey(code)))
            ->isVisibleInLanguage();
    };
    bool done = false;
    QString state;
    if (kind == "move") {
        done = ElementRecordWriter::writePosition(&component, screenOf(target), QPointF(7, 8));
        state = pointText("768") + ' ' + pointText("1024");
    } else if (kind == "geometry") {
        done = ElementRecordWriter::writeGeometry(&component,
                                                  GeometryState(screenOf(target), QRectF(0, 0, 120, 60), 90));
        QStringList texts;
        for (const QString &s : QStringList{"768", "1024"}) {
            const DataItemGeometry &g = component.record(s)->geometry();
            // The arg() calls bind to the literal and not to the whole sum, so the position text
            // is joined on after the markers have been filled.
            texts << pointText(s) + QStringLiteral(" %1x%2 r%3")
                                        .arg(g.size().width())
                                        .arg(g.size().height())
                                        .arg(g.rotation());
        }
        state = texts.join(' ');
    } else if (kind == "visible") {
        done = ElementRecordWriter::writeScreenVisibility(&component, screenOf(target), false);
        state = "768:" + shownText(component.record("768")->isVisible()) +
                " 1024:" + shownText(component.record("1024")->isVisible());
    } else if (kind == "language") {
        done = ElementRecordWriter::writeLangVisibility(&component, target, false);
        state = "fr:" + shownText(langVisible("fr")) + " en:" + shownText(langVisible("en"));
    }
    // The return value and the records are checked apart: a refused write must both return false
    // and leave the records as they were.
    QCOMPARE(done, written);
    QCOMPARE(state, result);
}

void TestUndoCommands::textStyleChangeSavesProjectOnRedoAndUndo()
{
    QTemporaryDir dir;
    // The project file name is appended directly to the folder, so the slash has to be there.
    const QString folder = dir.path() + QLatin1Char('/');
    auto project = std::make_unique<Project>(nullptr, folder);
    QString error;
    // The folder is locked before the project is loaded, and a failed lock skips the load. The
    // error text shown comes from the step that failed.
    QVERIFY2(project->lockFolder(&error) && project->load(&error), qPrintable(error));
    // The command below is given styles but no project, so the project to change has to be set as
    // the current one before the push.
    ProjectProxyGlobal::instance()->setCurrentProject(project.get());
    // Reads the file afresh on each call, so the checks see what was saved to disk and not just
    // the styles in memory.
    const auto savedStyles = [&folder] {
        QFile file(folder + Project::projectFileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    ProjectTextStyles before = project->textStyles();
    ProjectTextStyles after = before;
    FormatBlocStyle added;
    added.setLabel(QStringLiteral("Headline for the undo test"));
    // The label is new to the project, so this adds a style instead of changing one, which
    // explains the size + 1 expected after redo.
    after.updateStyle(added);

    QUndoStack stack;
    // The push applies the after styles and saves the project at once; there is no separate save
    // in the test.
    stack.push(new GlobalStyleModifyCommand(nullptr, before, after));
    QCOMPARE(project->textStyles().styles().size(), before.styles().size() + 1);
    QVERIFY(savedStyles().contains("Headline for the undo test"));
    stack.undo();
    QCOMPARE(project->textStyles().styles().size(), before.styles().size());
    QVERIFY(!savedStyles().contains("Headline for the undo test"));
    // The project is deleted when the test ends, so it must no longer be the current one by then.
    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
}

void TestUndoCommands::undoAndRedoOnTheScene_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("redone");
    // The text that state() gives for an untouched fixture. It is the undone value of all rows, so
    // the format and the start values have to be kept in step with OneComponentScene.
    const QString initial =
        "item (100,100) 40x20 shown 1 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 0 | z 3 "
        "| before";
    QTest::addColumn<QString>("undone");
    QTest::newRow("move on the screen shown moves the item")
        << "move shown"
        << "item (150,120) 40x20 shown 1 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 0 | z 3 | before"
        << initial;
    // The counterpart to the row above: the item stays at (100,100) while the 768 record moves to
    // (340,310). Undo and redo must reach a screen that is not shown.
    QTest::newRow("move on another screen changes its record only")
        << "move other"
        << "item (100,100) 40x20 shown 1 | 768 (340,310) 40x20 visible 1 | fr 1 | locked 0 | z 3 | before"
        << initial;
    QTest::newRow("resize on the screen shown")
        << "resize shown"
        << "item (100,100) 80x60 shown 1 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 0 | z 3 | before"
        << initial;
    QTest::newRow("resize on another screen changes its record only")
        << "resize other"
        << "item (100,100) 40x20 shown 1 | 768 (300,300) 80x60 visible 1 | fr 1 | locked 0 | z 3 | before"
        << initial;
    QTest::newRow("hidden on the screen shown")
        << "hide shown"
        << "item (100,100) 40x20 shown 0 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 0 | z 3 | before"
        << initial;
    QTest::newRow("hidden on another screen changes its record only")
        << "hide other"
        << "item (100,100) 40x20 shown 1 | 768 (300,300) 40x20 visible 0 | fr 1 | locked 0 | z 3 | before"
        << initial;
    // "en" is the language shown, so the item stays visible while the "fr" record turns to 0.
    QTest::newRow("hidden in a language not shown changes its record only")
        << "hide fr"
        << "item (100,100) 40x20 shown 1 | 768 (300,300) 40x20 visible 1 | fr 0 | locked 0 | z 3 | before"
        << initial;
    QTest::newRow("lock")
        << "lock"
        << "item (100,100) 40x20 shown 1 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 1 | z 3 "
           "| before"
        << initial;
    QTest::newRow("stacking value")
        << "z"
        << "item (100,100) 40x20 shown 1 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 0 "
           "| z 10 | before"
        << initial;
    QTest::newRow("properties reloaded from XML")
        << "properties"
        << "item (100,100) 40x20 shown 1 | 768 (300,300) 40x20 visible 1 | fr 1 | locked 0 | z 3 | after"
        << initial;
}

void TestUndoCommands::undoAndRedoOnTheScene()
{
    QFETCH(QString, kind);
    QFETCH(QString, redone);
    QFETCH(QString, undone);
    // A new fixture for each row, so that a row starts from the initial state whatever the row
    // before it did.
    OneComponentScene fixture;
    QUndoStack *stack = fixture.scene->undoStack();
    stack->push(fixture.command(kind));
    QCOMPARE(fixture.state(), redone);
    stack->undo();
    QCOMPARE(fixture.state(), undone);
    // Redo is checked twice: at the push, which starts from the fresh component, and here, where
    // it starts from what undo restored.
    stack->redo();
    QCOMPARE(fixture.state(), redone);
}

void TestUndoCommands::groupChangeOfMissingItemStillAnnounced()
{
    OneComponentScene fixture;
    QSignalSpy announced(ManagerFilterVisibility::instance(),
                         &ManagerFilterVisibility::isolationGroupStateChanged);
    // No item has the uid "gone", so there is nothing to change, but the signal must still be sent
    // once for listeners that follow the groups.
    fixture.scene->undoStack()->push(
        new AttachDetachCommand(fixture.scene.get(), {AttachState("gone", "", "g")}));
    QCOMPARE(announced.count(), 1);
    // Another uid than in the step before, so the two do not merge although they share an id. The
    // undo below takes back this step alone and empties the group again.
    fixture.scene->undoStack()->push(
        new AttachDetachCommand(fixture.scene.get(), {AttachState(fixture.uid(), "", "g")}));
    QCOMPARE(fixture.component->groupUid(), QStringLiteral("g"));
    fixture.scene->undoStack()->undo();
    QCOMPARE(fixture.component->groupUid(), QString());
}

// Provides the main function that runs the class. The moc file is included after it because the
// Q_OBJECT class is defined in a source file and not in a header.
EDITOR_TEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
