/*
 * Drives the geometry and vertical-position tabs with simulated typing, clicks and drags, then
 * compares the fields, the sent signals, the scene items and the undo stack. Tests that need a
 * scene build their own fixture and keep one order: add the component, show its page, select it,
 * because selection is what brings up the sheet and fills its fields. Typed values leave through
 * the geometryChangeFromInspector signal of the shared GuiEditorSignalConnector and end as
 * commands on the scene's stack. Drags go the other way: they refresh the fields and must not
 * raise that signal. The vertical tab is made from its descriptor's factory and fed by hand.
 */
#include "Button.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "Controls/ImagePositionItemWidget.h"
#include "Controls/ImagePositionWidget.h"
#include "Controls/Wheel.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/ItemGeometryChangeObject.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorPixel/Undo/MoveCommand.h"
#include "EditorTestMain.h"
#include "Inspector/Geometry/BannerBox.h"
#include "Inspector/Geometry/FloatingModeBox.h"
#include "Inspector/Geometry/FloatingModeWidget.h"
#include "Inspector/Geometry/FollowFooterPageBox.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/Geometry/SheetVerticalPositionWidget.h"
#include "Inspector/Geometry/WidgetGeometry.h"
#include "Inspector/InspectorEditor.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "SpinBox.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {

// The open test project's scene with the inspector of the main window's
// dock listening to it; a component of 100 x 50 centred at (200, 150), its
// top-left corner at (150, 125).
struct GeometryFixture
{
    // The flag lands in mBlurFilter, which is what the rotation tests use to tell a kind that
    // turns from one that does not. It has to be set before the component is selected, since the
    // sheet decides then which controls to show.
    TestComponent *add(BasePage *target, bool rotatable = false)
    {
        TestComponent *component = addComponent(target, QPointF(200, 150));
        component->mBlurFilter = rotatable;
        return component;
    }
    void select(const Serializable *object) { fixture.scene->selectItemsWithIds({object->getUID()}, false); }
    // Null when nothing is selected or when the current tab is of another type.
    SheetGeometryWidget *sheet() const
    {
        return qobject_cast<SheetGeometryWidget *>(inspector.currentSheet());
    }
    // Looks the widget up by object name through the whole sheet. The sheet is dereferenced
    // unchecked, so a component must be selected first, and a wrong name or type gives null, which
    // the callers do not test for.
    template<class Widget> Widget *field(const char *name) const
    {
        return sheet()->findChild<Widget *>(QLatin1String(name));
    }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // Replaces a spin box's text as the user does and ends the edit.
    void type(QSpinBox *spinBox, const QString &text, bool finish = true)
    {
        spinBox->setFocus();
        // Selecting the whole text makes the first typed key replace the old value instead of
        // adding to it.
        QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spinBox, text);
        // Without Return the edit stays open, which lets a test look at what has been sent before
        // the editing ends.
        if (finish)
            QTest::keyClick(spinBox, Qt::Key_Return);
    }

    // Declared before the inspector, so it is built first and destroyed last, and the scene
    // outlives the inspector that listens to it.
    SceneFixture fixture;
    InspectorEditor inspector;
};

} // namespace

// The geometry and vertical-position tabs of a selected component, on the
// real scene: every edit becomes one undoable scene command.
class TestSheetGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    // The language manager is one instance for the whole process, so each test and each data row
    // is put back to French whatever ran before it.
    void init() { LanguageManager::instance()->changeLanguage(QStringLiteral("fr")); }

    void selectedComponentShowsItsGeometry();
    void typedXMovesOnceWhenEditingEnds();
    void rotationControlsFollowTheKind_data();
    void rotationControlsFollowTheKind();
    void bannerHidesHorizontalFieldsAndTurnsByQuarters();
    void rotationButtonsStep_data();
    void rotationButtonsStep();
    void dragUpdatesTheFieldsWithoutAnswer();
    void followFooterBoxByPageKind_data();
    void followFooterBoxByPageKind();
    void lockPointIsOnePropertyStepOfTheScreen();
    void anchorRecordIsVisibleAtHundred();
    void anchorPositionIsTypedAsMoves();
    void anchorDragUpdatesTheField();
    void aTopBeyondTheFieldIsShownAsItIs();
};

// The fields show the top-left corner, not the centre: 200 - 100 / 2 = 150 and 150 - 50 / 2 = 125.
// The empty stack at the end proves that filling the fields is not mistaken for an edit.
void TestSheetGeometry::selectedComponentShowsItsGeometry()
{
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page);
    f.fixture.show(f.fixture.page);
    f.select(component);
    QCOMPARE(f.inspector.sheets().size(), 1);
    QVERIFY(f.sheet());
    QCOMPARE(f.inspector.tabButtons().first()->toolTip(), SheetGeometryWidget::descriptor().label);
    QCOMPARE(f.field<QSpinBox>("edit_x")->value(), 150);
    QCOMPARE(f.field<QSpinBox>("edit_y")->value(), 125);
    QCOMPARE(f.field<QSpinBox>("edit_width")->value(), 100);
    QCOMPARE(f.field<QSpinBox>("edit_height")->value(), 50);
    QCOMPARE(f.stack()->count(), 0);
}

void TestSheetGeometry::typedXMovesOnceWhenEditingEnds()
{
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page);
    f.fixture.show(f.fixture.page);
    f.select(component);
    QSignalSpy sent(GuiEditorSignalConnector::instance(),
                    &GuiEditorSignalConnector::geometryChangeFromInspector);
    // Three keys are typed without Return, so a signal here would mean that the field sends
    // half-typed numbers such as 1 or 12.
    f.type(f.field<QSpinBox>("edit_x"), QStringLiteral("120"), false);
    QCOMPARE(sent.size(), 0);
    QTest::keyClick(f.field<QSpinBox>("edit_x"), Qt::Key_Return);
    QCOMPARE(sent.size(), 1);
    const auto change = sent.first().first().value<ItemGeometryChangeObject>();
    // Tested as a bit, not by equality, because a component that does not turn sends the rotation
    // flag along with its move.
    QVERIFY(change.changes & ItemGeometryChangeObject::CHANGE_POSITION);
    // Only x was typed, so y stays 125. The centre follows from the size: 120 + 50 = 170 and 125 +
    // 25 = 150.
    QCOMPARE(change.position, QPointF(120, 125));
    QCOMPARE(change.centre, QPointF(170, 150));
    QCOMPARE(f.stack()->count(), 1);
    QVERIFY(dynamic_cast<const MoveCommand *>(f.stack()->command(0)));
    PageItem *item = f.fixture.itemOf(component);
    QCOMPARE(item->pagePosition(), QPointF(120, 125));
    // Undo has to reach both the item and the open field, otherwise the field would still show 120
    // for an item back at 150.
    f.stack()->undo();
    QCOMPARE(item->pagePosition(), QPointF(150, 125));
    QCOMPARE(f.field<QSpinBox>("edit_x")->value(), 150);
}

void TestSheetGeometry::rotationControlsFollowTheKind_data()
{
    QTest::addColumn<bool>("rotatable");
    QTest::newRow("a kind that turns shows them") << true;
    QTest::newRow("a kind that does not turn hides them and sends 0") << false;
}

void TestSheetGeometry::rotationControlsFollowTheKind()
{
    QFETCH(bool, rotatable);
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page, rotatable);
    f.fixture.show(f.fixture.page);
    f.select(component);
    // isHidden tells whether the widget itself was hidden, so the check works although the test
    // never shows the inspector's window.
    for (const char *name : {"label_title_rotation", "edit_rotation", "bt_down_rotation", "bt_up_rotation",
                             "widget_wheel_rotation"})
        QCOMPARE(f.field<QWidget>(name)->isHidden(), !rotatable);
    QSignalSpy sent(GuiEditorSignalConnector::instance(),
                    &GuiEditorSignalConnector::geometryChangeFromInspector);
    f.type(f.field<QSpinBox>("edit_y"), QStringLiteral("200"));
    QCOMPARE(sent.size(), 1);
    const auto change = sent.first().first().value<ItemGeometryChangeObject>();
    // The expectation is inverted: a kind that turns leaves the rotation flag out of a plain move,
    // while one that does not sends the flag with angle 0. The cast reduces the masked bit to a
    // bool so that both sides compare.
    QCOMPARE(bool(change.changes & ItemGeometryChangeObject::CHANGE_ROTATION), !rotatable);
    QCOMPARE(change.rotation, 0);
    // An unchanged angle is no step: the move alone is undone.
    QCOMPARE(f.stack()->count(), 1);
}

void TestSheetGeometry::bannerHidesHorizontalFieldsAndTurnsByQuarters()
{
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page, true);
    // Banner mode is set before the selection, since the sheet picks the visible fields and the
    // rotation step when it receives the component.
    component->setBanMode(1);
    f.fixture.show(f.fixture.page);
    f.select(component);
    QVERIFY(f.field<QSpinBox>("edit_x")->isHidden());
    QVERIFY(f.field<QSpinBox>("edit_width")->isHidden());
    QVERIFY(!f.field<QSpinBox>("edit_y")->isHidden());
    // The spy needs an existing sheet, so it can only be made after the selection.
    QSignalSpy turned(f.sheet(), &SheetGeometryWidget::rotationSelectedComponentChanged);
    // One click gives 90 here, where the same button brings an ordinary component to a multiple of
    // 45, as the rows of rotationButtonsStep_data show.
    f.field<Button>("bt_up_rotation")->click();
    QCOMPARE(turned.size(), 1);
    QCOMPARE(turned.first().first().toInt(), 90);
    QCOMPARE(f.inspector.currentRotation(), 90);
}

// Down does not mirror up. Up takes the next multiple of 45, so 10 gives 45, and 359 reaches 360,
// which is stored as 0. Down skips the nearest multiple below: 100 gives 45 and not 90, 50 gives 0
// and not 45. From 30 it stops at 0 without wrapping, while from 0 itself it goes round to 315.
void TestSheetGeometry::rotationButtonsStep_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("to");
    QTest::newRow("up from 359 wraps to 0") << 359 << true << 0;
    QTest::newRow("up from 10 to the next multiple") << 10 << true << 45;
    QTest::newRow("down from 0 to 315") << 0 << false << 315;
    QTest::newRow("down from 100 to 45") << 100 << false << 45;
    QTest::newRow("down from 50 to 0") << 50 << false << 0;
    QTest::newRow("down from 30 to 0") << 30 << false << 0;
}

void TestSheetGeometry::rotationButtonsStep()
{
    QFETCH(int, from);
    QFETCH(bool, up);
    QFETCH(int, to);
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page, true);
    // The start angle is written straight into the record before the page is shown, so item and
    // fields begin with it and the stack is still empty when the button is clicked.
    component->record(QStringLiteral("1024"))->geometry().setRotation(from);
    f.fixture.show(f.fixture.page);
    f.select(component);
    QCOMPARE(f.field<SpinBox>("edit_rotation")->value(), from);
    QSignalSpy turned(f.sheet(), &SheetGeometryWidget::rotationSelectedComponentChanged);
    f.field<Button>(up ? "bt_up_rotation" : "bt_down_rotation")->click();
    QCOMPARE(turned.size(), 1);
    QCOMPARE(turned.first().first().toInt(), to);
    // One click must leave the spin box, the wheel and the scene item at the same angle. The
    // controls update each other, and a loop between them would show as a second signal or a
    // second undo step.
    QCOMPARE(f.field<SpinBox>("edit_rotation")->value(), to);
    QCOMPARE(f.field<Wheel>("widget_wheel_rotation")->value(), to);
    QCOMPARE(int(f.fixture.itemOf(component)->rotation()), to);
    QCOMPARE(f.stack()->count(), 1);
    f.stack()->undo();
    QCOMPARE(int(f.fixture.itemOf(component)->rotation()), from);
}

void TestSheetGeometry::dragUpdatesTheFieldsWithoutAnswer()
{
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page);
    f.fixture.show(f.fixture.page);
    f.select(component);
    QSignalSpy sent(GuiEditorSignalConnector::instance(),
                    &GuiEditorSignalConnector::geometryChangeFromInspector);
    // The press point is the centre of the component, so the drag grabs it. The second point is
    // where it is let go.
    f.fixture.drag(QPointF(200, 150), {QPointF(240, 170), QPointF(300, 250)});
    // The expected corner is read back from the item, not worked out from the cursor path, so the
    // test does not rely on where exactly the scene lets the item stop.
    const QPointF corner = f.fixture.itemOf(component)->pagePosition();
    // Without this check a drag that moved nothing would pass, since the fields would still match
    // the old corner.
    QVERIFY(corner != QPointF(150, 125));
    QCOMPARE(f.field<QSpinBox>("edit_x")->value(), int(corner.x()));
    QCOMPARE(f.field<QSpinBox>("edit_y")->value(), int(corner.y()));
    // Updating the fields from the scene must not be sent back as an edit, or the drag would be
    // answered by a second move.
    QCOMPARE(sent.size(), 0);
    QCOMPARE(f.stack()->count(), 1);
}

// A lockKind of 1 means that the component follows the footer. The box is hidden in one case only,
// on a template whose component does not follow it.
void TestSheetGeometry::followFooterBoxByPageKind_data()
{
    QTest::addColumn<bool>("onTemplate");
    QTest::addColumn<int>("lockKind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("on a page") << false << 0 << true;
    QTest::newRow("on a template, not following the footer") << true << 0 << false;
    QTest::newRow("on a template, already following the footer") << true << 1 << true;
}

void TestSheetGeometry::followFooterBoxByPageKind()
{
    QFETCH(bool, onTemplate);
    QFETCH(int, lockKind);
    QFETCH(bool, shown);
    GeometryFixture f;
    // The cast gives both arms of the conditional a common pointer type.
    BasePage *target = onTemplate ? static_cast<BasePage *>(f.fixture.master()) : f.fixture.page;
    TestComponent *component = f.add(target);
    component->setTypeLockToBottom(lockKind);
    f.fixture.show(target);
    f.select(component);
    // Stops the test here if no sheet came up, because field() would otherwise go through a null
    // pointer.
    QVERIFY(f.sheet());
    QCOMPARE(!f.field<FollowFooterPageBox>("widget_follow_footer_page")->isHidden(), shown);
    // The checked state has to be right even in the row where the box is hidden.
    QCOMPARE(f.field<FollowFooterPageBox>("widget_follow_footer_page")->isChecked(), lockKind == 1);
}

void TestSheetGeometry::lockPointIsOnePropertyStepOfTheScreen()
{
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page);
    // A second record, for screen 320, is there to show that an edit made on 1024 leaves the other
    // screen alone.
    component->place(QStringLiteral("320"), QSize(100, 50), QPointF(100, 100));
    component->extraHtml().setFloat(true);
    f.fixture.show(f.fixture.page);
    f.select(component);
    auto *box = f.field<FloatingModeBox>("widget_float_mode");
    QVERIFY(!box->isHidden());
    QVERIFY(box->isChecked());
    QCOMPARE(box->floatingWidget()->positionWidget()->currentIndex(), 1);
    // Shown so that the cells are laid out before one of them is clicked at a point inside it.
    f.inspector.show();
    QTest::mouseClick(box->floatingWidget()->positionWidget()->cell(8), Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, 6));
    // Cell 8 becomes lock point 8 on the screen being edited, while 320 keeps its 1. Undo then
    // brings 1024 back to 1 as well.
    QCOMPARE(component->record(QStringLiteral("1024"))->floatProperties().lockPoint(), 8);
    QCOMPARE(component->record(QStringLiteral("320"))->floatProperties().lockPoint(), 1);
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.stack()->command(0)->id(), 9);
    QVERIFY(f.stack()->command(0)->text().contains(QLatin1String("MODIFY_PROPERTIES")));
    f.stack()->undo();
    QCOMPARE(component->record(QStringLiteral("1024"))->floatProperties().lockPoint(), 1);
}

// Needs no scene: the values are those of an anchor just constructed. The tab is recognised by its
// label, and its factory must be set because the inspector creates the tab by calling it.
void TestSheetGeometry::anchorRecordIsVisibleAtHundred()
{
    DataWebAnchor anchor;
    const DataResponsiveVerticalComp *record = anchor.verticalData(ScreenKey(ScreenResponsive("1024")));
    QVERIFY(record->isVisible());
    QCOMPARE(record->verticalPos(), 100.0);
    QCOMPARE(anchor.descriptor().sheets.last().label, SheetVerticalPositionWidget::descriptor().label);
    QVERIFY(anchor.descriptor().sheets.last().factory);
}

// Anchors have no scene item yet: the tab is made by its descriptor's
// factory, as the inspector makes it, and listens to the scene's relay.
void TestSheetGeometry::anchorPositionIsTypedAsMoves()
{
    GeometryFixture f;
    f.fixture.show(f.fixture.page);
    // The test owns the sheet through this pointer. The cast pointer below only borrows it and
    // must not be deleted.
    std::unique_ptr<SheetWidget> made(SheetVerticalPositionWidget::descriptor().factory());
    auto *sheet = qobject_cast<SheetVerticalPositionWidget *>(made.get());
    QVERIFY(sheet);
    sheet->show();
    QSpinBox *edit = sheet->positionEdit();
    QSignalSpy sent(GuiEditorSignalConnector::instance(),
                    &GuiEditorSignalConnector::geometryChangeFromInspector);
    edit->setFocus();
    // Kept for the refused input further down, where the anchor has to return to this value and
    // not to the last accepted one.
    const int before = edit->value();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("250"));
    QList<QPointF> moves;
    // qAsConst keeps the loop from detaching the spy's list.
    for (const QList<QVariant> &arguments : qAsConst(sent)) {
        const auto change = arguments.first().value<ItemGeometryChangeObject>();
        // Equality this time: a move of the anchor carries the position flag and nothing else.
        QCOMPARE(change.changes, int(ItemGeometryChangeObject::CHANGE_POSITION));
        // The centre equals the position, as for a point without a size.
        QCOMPARE(change.centre, change.position);
        moves.append(change.position);
    }
    // Each key sends a move at once, so 250 arrives as 2, 25 and 250, unlike edit_x of the
    // geometry tab, which waits for Return.
    QCOMPARE(moves, (QList<QPointF>{QPointF(0, 2), QPointF(0, 25), QPointF(0, 250)}));
    // The range starts at 0: a minus sign is refused, in sight, never
    // dropped to take 5; the anchor goes back where it was before the
    // typing.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("-5"));
    QCOMPARE(edit->text(), QStringLiteral("-5"));
    QCOMPARE(edit->value(), before);
    // The way back is sent as a move too. Without it the field would report the old value while
    // its listeners still held 250.
    QCOMPARE(sent.last().first().value<ItemGeometryChangeObject>().position, QPointF(0, before));
}

void TestSheetGeometry::anchorDragUpdatesTheField()
{
    GeometryFixture f;
    TestComponent *component = f.add(f.fixture.page);
    f.fixture.show(f.fixture.page);
    f.select(component);
    std::unique_ptr<SheetWidget> sheet(SheetVerticalPositionWidget::descriptor().factory());
    // This sheet is not one of the inspector's, so the test hands it the component and then the
    // selection itself, in that order, before reading the field.
    sheet->setEditedData(component);
    sheet->traitSelectionChangeFromScene({SelectionChangeObject::KIND_ONE, f.fixture.itemOf(component)});
    QSpinBox *edit = static_cast<SheetVerticalPositionWidget *>(sheet.get())->positionEdit();
    QCOMPARE(edit->value(), 125);
    QSignalSpy sent(GuiEditorSignalConnector::instance(),
                    &GuiEditorSignalConnector::geometryChangeFromInspector);
    f.fixture.drag(QPointF(200, 150), {QPointF(210, 200), QPointF(220, 260)});
    // The field holds whole numbers, so the item's position is cut to an int before the
    // comparison.
    const int top = int(f.fixture.itemOf(component)->pagePosition().y());
    QVERIFY(top != 125);
    QCOMPARE(edit->value(), top);
    QCOMPARE(sent.size(), 0);
    QCOMPARE(f.stack()->count(), 1);
}

// A component carried over to a screen eight times wider than the one it
// was placed on may stand lower than the field accepts (99999): the tab
// shows where it stands.
void TestSheetGeometry::aTopBeyondTheFieldIsShownAsItIs()
{
    GeometryFixture f;
    const ScreenKey screen(ScreenResponsive(QStringLiteral("1024")), true);
    // The page is made 200000 high so that a component centred at 150025 still lies on it.
    f.fixture.page->pageData()->pageResponsiveData(screen)->setPageHeight(200000);
    TestComponent *component = addComponent(f.fixture.page, QPointF(200, 150025));
    f.fixture.show(f.fixture.page);
    f.select(component);
    std::unique_ptr<SheetWidget> sheet(SheetVerticalPositionWidget::descriptor().factory());
    sheet->setEditedData(component);
    sheet->traitSelectionChangeFromScene({SelectionChangeObject::KIND_ONE, f.fixture.itemOf(component)});
    // The top is 150025 - 25 = 150000, above the 99999 limit. A field that clamped would show
    // 99999, and a later edit would start from a wrong place.
    QCOMPARE(static_cast<SheetVerticalPositionWidget *>(sheet.get())->positionEdit()->value(), 150000);
}

// The moc include after the main is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
EDITOR_TEST_MAIN(TestSheetGeometry)
#include "tst_sheetgeometry.moc"
