/*
 * Drives the mini tool bar of an editor area and checks that its buttons and info label agree with
 * the scene and the display filters. A test fills the page, shows it and selects components by
 * uid; the tool bar reacts to the selection, and the test reads its buttons' enabled, hidden and
 * checked states. Clicks go the other way, from a button to the components, the undo stack or the
 * filters. The filters live in the shared ManagerFilterVisibility instance, so tests that need
 * hidden components or a filter text set its options themselves.
 */
#include "EditorAreaFixture.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "GeneralGui/MiniToolbarInfoLabel.h"
#include "GeneralGui/PopupFilteringComponentDisplay.h"
#include "Project/Languages/ProjectLangSettings.h"

#include <QLabel>
#include <QPointer>

namespace {

// These names are what fixture.button() looks the buttons up by, so they must stay in step with
// the tool bar.
const QString UP = QStringLiteral("Bring element up");
const QString DOWN = QStringLiteral("Bring element down");
const QString FRONT = QStringLiteral("Bring element to front");
const QString BACK = QStringLiteral("Bring element to back");
const QString UNSELECT_ALL = QStringLiteral("Unselect all");
// This is not the button's text: the text switches between showing and hiding while the same name
// keeps finding the button.
const QString SCREEN_BUTTON = QStringLiteral("Tooltip hide/show for this screen");
const QString LANG_BUTTON = QStringLiteral("Tooltip hide/show for this lang");

// Selects the components in the scene, as a click or a band would.
void select(EditorAreaFixture &fixture, const QList<TestComponent *> &components)
{
    QStringList uids;
    for (const TestComponent *component : components)
        uids << component->getUID();
    // refreshingTheCheckStatePushesNothing calls this several times in a row and counts on the new
    // selection replacing the former one.
    fixture.scene->selectItemsWithIds(uids, false);
}

// findChild() gives null when nothing matches and the result is used at once, so the info label
// must exist as soon as the fixture is built.
QLabel *infoText(const EditorAreaFixture &fixture)
{
    return fixture.toolbar->findChild<MiniToolbarInfoLabel *>()->findChild<QLabel *>();
}

// Takes whichever ButtonTvo is found inside the info label; a second button there would make the
// choice ambiguous.
ButtonTvo *clearButton(const EditorAreaFixture &fixture)
{
    return fixture.toolbar->findChild<MiniToolbarInfoLabel *>()->findChild<ButtonTvo *>();
}

} // namespace

// The mini tool bar above the page: its buttons follow the scene's
// selection, its info label the display filters.
class TestMiniEditorToolbar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void stackingButtons_data();
    void stackingButtons();
    void withoutProjectEveryButtonIsDisabled();
    void visibilityButtonsNeedSeveralScreensOrLanguages_data();
    void visibilityButtonsNeedSeveralScreensOrLanguages();
    void screenButtonShowsAHiddenComponent();
    void refreshingTheCheckStatePushesNothing();
    void infoLabel_data();
    void infoLabel();
    void clearButtonRestoresTheDefaultsAfterTheClick();
    void filteringButtonTogglesThePopup();
};

void TestMiniEditorToolbar::stackingButtons_data()
{
    // Components of 100x50 centred at the points, z = index; the selection by index.
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("front");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("unselectAll");
    // At 100 pixels wide these cover x 50 to 150, 250 to 350 and 450 to 550, so none touch. The
    // overlapping pair covers x 150 to 250 and 180 to 280, and y 175 to 225 and 185 to 235.
    const QList<QPointF> apart{QPointF(100, 100), QPointF(300, 100), QPointF(500, 100)};
    const QList<QPointF> overlapping{QPointF(200, 200), QPointF(230, 210)};
    QTest::newRow("nothing selected: all disabled")
        << apart << QList<int>{} << false << false << false << false << false;
    QTest::newRow("two selected: no step up or down, front and back by stacking")
        << apart << QList<int>{0, 2} << false << false << true << true << true;
    // The lower one of the pair is already at the back, so only the moves upwards are on offer;
    // the next row is the mirror case.
    QTest::newRow("one under an overlapping higher one: up, front")
        << overlapping << QList<int>{0} << true << false << true << false << true;
    QTest::newRow("one over an overlapping lower one: down, back")
        << overlapping << QList<int>{1} << false << true << false << true << true;
    // A single step needs an overlapping neighbour, while front and back depend on the stacking
    // order alone: the middle one has z values above and below it but touches nothing.
    QTest::newRow("one in the middle overlapping nothing: front and back only")
        << apart << QList<int>{1} << false << false << true << true << true;
}

void TestMiniEditorToolbar::stackingButtons()
{
    QFETCH(QList<QPointF>, centres);
    QFETCH(QList<int>, selected);
    EditorAreaFixture fixture;
    QList<TestComponent *> components;
    // The index doubles as the z value, so later components lie above earlier ones.
    for (int i = 0; i < centres.size(); ++i)
        components << addComponent(fixture.page, centres.at(i), QSize(100, 50), i);
    fixture.show(fixture.page);
    QList<TestComponent *> selection;
    for (int index : selected)
        selection << components.at(index);

    select(fixture, selection);

    // QTEST compares with the column of that name in the current row, which is why the expected
    // states aren't fetched above.
    QTEST(fixture.button(UP)->isEnabled(), "up");
    QTEST(fixture.button(DOWN)->isEnabled(), "down");
    QTEST(fixture.button(FRONT)->isEnabled(), "front");
    QTEST(fixture.button(BACK)->isEnabled(), "back");
    QTEST(fixture.button(UNSELECT_ALL)->isEnabled(), "unselectAll");
}

void TestMiniEditorToolbar::withoutProjectEveryButtonIsDisabled()
{
    EditorAreaFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    fixture.show(fixture.page);
    select(fixture, {component});
    // Proves that the button was enabled with a project, so its disabled state below comes from
    // the project's removal and not from an empty selection.
    QVERIFY(fixture.button(UNSELECT_ALL)->isEnabled());

    ProjectProxyGlobal::instance()->setCurrentProject(nullptr);
    // The selection itself doesn't change when the project goes, so the tool bar is told to
    // refresh by a direct call.
    fixture.toolbar->onSelectionChangeFromScene();

    for (const QString &name : {UP, DOWN, FRONT, BACK, UNSELECT_ALL, SCREEN_BUTTON, LANG_BUTTON})
        QVERIFY2(!fixture.button(name)->isEnabled(), qPrintable(name));
    // The two visibility buttons must disappear as well, not just be disabled.
    QVERIFY(fixture.button(SCREEN_BUTTON)->isHidden());
    QVERIFY(fixture.button(LANG_BUTTON)->isHidden());
}

void TestMiniEditorToolbar::visibilityButtonsNeedSeveralScreensOrLanguages_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("screenButton");
    QTest::addColumn<bool>("langButton");
    // Both rows with one active language still have two language entries; the multilingual switch
    // alone makes the difference.
    QTest::newRow("one working screen, one active language: neither")
        << QStringList{"lg"} << false << false << false;
    QTest::newRow("two working screens: the screen button")
        << QStringList{"xs", "lg"} << false << true << false;
    QTest::newRow("two active languages: the language button") << QStringList{"lg"} << true << false << true;
}

void TestMiniEditorToolbar::visibilityButtonsNeedSeveralScreensOrLanguages()
{
    QFETCH(QStringList, formats);
    QFETCH(bool, multilingual);
    EditorAreaFixture fixture(formats);
    ProjectLangSettings &languages = fixture.project->projectData().langSettings();
    languages.addDefaultEntriesWhenEmpty();
    // A precondition of the rows: with fewer than two entries, switching languages on could not
    // bring the button up.
    QCOMPARE(languages.entries().size(), 2);
    languages.setMultilangEnabled(multilingual);
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    fixture.show(fixture.page);

    select(fixture, {component});

    // isHidden() tells the button's own state, whereas isVisible() would also be false while a
    // parent window is not shown.
    QTEST(!fixture.button(SCREEN_BUTTON)->isHidden(), "screenButton");
    QTEST(!fixture.button(LANG_BUTTON)->isHidden(), "langButton");
    // Enabled in every row, even where the button is hidden: hiding depends on the project's
    // screens and languages, enabling on the selection.
    QVERIFY(fixture.button(SCREEN_BUTTON)->isEnabled());
    QVERIFY(fixture.button(LANG_BUTTON)->isEnabled());
}

void TestMiniEditorToolbar::screenButtonShowsAHiddenComponent()
{
    EditorAreaFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    component->record(QStringLiteral("1024"))->setVisible(false);
    // Hidden components can be selected only while they are shown.
    ManagerFilterVisibility::instance()->setOptions(FilterDisplaySettings::DEFAULT_OPTIONS |
                                                    FilterDisplaySettings::FilterSeeAllScreens);
    fixture.show(fixture.page);
    select(fixture, {component});
    ButtonTvo *screenButton = fixture.button(SCREEN_BUTTON);
    // The text names what a click will do, the checked state what holds now: a hidden component
    // gives "Show" and unchecked.
    QCOMPARE(screenButton->text(), QStringLiteral("Show element for this screen"));
    QVERIFY(!screenButton->isChecked());
    QVERIFY(screenButton->isEnabled());
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int before = stack->count();

    QTest::mouseClick(screenButton, Qt::LeftButton);

    // The click must reach the component as one undo step, and the button must then offer the
    // opposite action without a new selection.
    QVERIFY(fixture.itemOf(component)->isVisibleOnScreen());
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(screenButton->text(), QStringLiteral("Hide element for this screen"));
    QVERIFY(screenButton->isChecked());
}

void TestMiniEditorToolbar::refreshingTheCheckStatePushesNothing()
{
    EditorAreaFixture fixture;
    TestComponent *hidden = addComponent(fixture.page, QPointF(200, 200));
    hidden->record(QStringLiteral("1024"))->setVisible(false);
    TestComponent *shown = addComponent(fixture.page, QPointF(500, 200));
    ManagerFilterVisibility::instance()->setOptions(FilterDisplaySettings::DEFAULT_OPTIONS |
                                                    FilterDisplaySettings::FilterSeeAllScreens);
    fixture.show(fixture.page);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int before = stack->count();

    select(fixture, {shown});
    QVERIFY(fixture.button(SCREEN_BUTTON)->isChecked());
    // A click that unchecked the button would hide the shown one.
    select(fixture, {hidden, shown});
    // One hidden component in the selection is enough to uncheck the button and make it offer to
    // show, although the other one is visible.
    QVERIFY(!fixture.button(SCREEN_BUTTON)->isChecked());
    QCOMPARE(fixture.button(SCREEN_BUTTON)->text(), QStringLiteral("Show element for this screen"));
    select(fixture, {shown});
    QVERIFY(fixture.button(SCREEN_BUTTON)->isChecked());

    // The check state went on, off and on again above; had any of these changes counted as a
    // click, a step would have been pushed and a component's visibility changed.
    QCOMPARE(stack->count(), before);
    QVERIFY(!fixture.itemOf(hidden)->isVisibleOnScreen());
    QVERIFY(fixture.itemOf(shown)->isVisibleOnScreen());
}

void TestMiniEditorToolbar::infoLabel_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("isolation");
    QTest::addColumn<QString>("text");
    // 12 is 8 + 4. The next row drops the 8 and gets "hide layers"; the last row adds up to 55,
    // which lacks the 8 too and so shows the same words among the others.
    QTest::newRow("default options: empty") << 12 << false << QString();
    QTest::newRow("layers off") << 4 << false << "hide layers";
    // The parts come in a fixed order with isolation between them, although it is switched on
    // separately from the options. The text is compared letter for letter, spelling included.
    QTest::newRow("every filter, in order")
        << (2 | 1 | 16 | 32 | 4) << true
        << "see hidden langs / see hidden screens / hide layers / Isolation enabled / "
           "Disactivate locked elements / Desactivate magnetic guides";
}

void TestMiniEditorToolbar::infoLabel()
{
    QFETCH(int, options);
    QFETCH(bool, isolation);
    QFETCH(QString, text);
    EditorAreaFixture fixture;
    ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();

    filter->setOptions(options);
    // Isolating an empty list still turns isolation on, so no component is needed.
    if (isolation)
        filter->isolateElements({});

    QCOMPARE(infoText(fixture)->text(), text);
    // The label and the clear button are both hidden exactly when there is no text to show.
    QCOMPARE(infoText(fixture)->isHidden(), text.isEmpty());
    QCOMPARE(clearButton(fixture)->isHidden(), text.isEmpty());
}

void TestMiniEditorToolbar::clearButtonRestoresTheDefaultsAfterTheClick()
{
    EditorAreaFixture fixture;
    ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
    filter->setOptions(2 | 1 | 16 | 32 | 4);
    filter->isolateElements({});
    QVERIFY(!clearButton(fixture)->isHidden());

    QTest::mouseClick(clearButton(fixture), Qt::LeftButton);
    // Straight after the click the old options must still stand: the reset comes later, from the
    // event loop, and hides the very button that was clicked.
    QCOMPARE(filter->settings().options(), 2 | 1 | 16 | 32 | 4);

    // Keeps processing events until the default options are back or the time runs out; the checks
    // after it rely on this wait.
    QTRY_COMPARE_WITH_TIMEOUT(filter->settings().options(), 12, TEST_WAIT_MS);
    QVERIFY(!filter->isIsolationActive());
    QVERIFY(infoText(fixture)->isHidden());
    QVERIFY(clearButton(fixture)->isHidden());
}

void TestMiniEditorToolbar::filteringButtonTogglesThePopup()
{
    EditorAreaFixture fixture;
    ButtonTvo *filtering = fixture.button(QStringLiteral("Open filtering options and infos"));
    QCOMPARE(filtering->text(), QStringLiteral("Filtering"));

    QTest::mouseClick(filtering, Qt::LeftButton);
    // A QPointer turns null once the popup is deleted, which lets the test follow it past its end.
    QPointer<PopupFilteringComponentDisplay> first =
        fixture.toolbar->findChild<PopupFilteringComponentDisplay *>();
    QVERIFY(first);
    QVERIFY(first->isVisible());

    QTest::mouseClick(filtering, Qt::LeftButton);
    // The popup may be gone already or merely hidden at this point; testing the pointer first
    // avoids a call on a deleted object.
    QVERIFY(!first || !first->isVisible());
    // Hiding isn't enough: the popup must really be deleted, or the search for a popup among the
    // tool bar's children would still find it.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), TEST_WAIT_MS);
    QVERIFY(!fixture.toolbar->findChild<PopupFilteringComponentDisplay *>());

    // A third click must open a popup again, which shows that the button doesn't hold on to the
    // deleted one.
    QTest::mouseClick(filtering, Qt::LeftButton);
    auto *second = fixture.toolbar->findChild<PopupFilteringComponentDisplay *>();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // Leaves no popup open when the fixture is destroyed.
    second->close();
}

EDITOR_TEST_MAIN(TestMiniEditorToolbar)
#include "tst_minieditortoolbar.moc"
