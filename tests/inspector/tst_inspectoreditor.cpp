/*
 * Drives an inspector the way the editor does: components are put on a page, the page is shown,
 * and the scene's selection decides which tabs and sheets the inspector builds. The tests then
 * click tabs, edit through the sheets or emit connector signals, and compare the sheets' load
 * counters, the undo stack and the text drawn in the web view. Selecting comes after showing,
 * because the scene selects by uid among the items it displays. The language is held by a
 * singleton shared by the tests, so it is set again before each of them.
 */
#include "DatasMultiPart/DataMagneticGuide.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/ItemGeometryChangeObject.h"
#include "EditorPixel/SheetMagneticGuideMainWidget.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "Inspector/Geometry/SheetGeometryWidget.h"
#include "Inspector/InspectorEditor.h"
#include "InspectorTestSheets.h"
#include "Project/Languages/LanguageManager.h"
#include "SceneFixture.h"
#include "TestEditorItems.h"
#include "WebView/GraphicsWebView.h"

#include <QButtonGroup>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

// Needed for the "tabs" data column: Qt can store a QVector in a QVariant once its element type is
// declared as a metatype.
Q_DECLARE_METATYPE(SheetDescriptor)

namespace {

// The open test project's scene with an inspector listening to it, as the
// main window's dock holds one.
struct InspectorFixture
{
    // A component of the home page with those tabs, centred at the point.
    InspectedComponent *add(const QVector<SheetDescriptor> &tabs, const QPointF &centre = QPointF(200, 150),
                            const QString &group = QString())
    {
        // The values p0 and q0 are the baseline that the undo tests expect to get back. The
        // component is placed for screen 1024 with a size of 120 x 60, so a centre of (200, 150)
        // puts its top left corner at (140, 120).
        auto *component = new InspectedComponent;
        component->mTabs = tabs;
        component->mText = QStringLiteral("p0");
        component->mQ = QStringLiteral("q0");
        component->setGroupUid(group);
        component->place(QStringLiteral("1024"), QSize(120, 60), centre);
        fixture.page->pageData()->items().append(component);
        return component;
    }
    void show() { fixture.show(fixture.page); }
    PageItem *item(const InspectedComponent *component) const { return fixture.itemOf(component); }
    void select(const QList<InspectedComponent *> &components)
    {
        // Goes through the scene and never calls the inspector, so a test also covers the path by
        // which the inspector follows the selection.
        QStringList uids;
        for (const InspectedComponent *component : components)
            uids << component->getUID();
        fixture.scene->selectItemsWithIds(uids, false);
    }
    // Null when the index is out of range or when the sheet there is not a TestSheet, as value()
    // and qobject_cast both pass null on.
    TestSheet *sheet(int index) const { return qobject_cast<TestSheet *>(inspector.sheets().value(index)); }
    QUndoStack *stack() const { return fixture.scene->undoStack(); }
    // Takes the first QLabel found under the inspector, looking at direct children before deeper
    // ones, so another label placed beside the info label could be returned in its stead.
    QLabel *infoLabel() const { return inspector.findChild<QLabel *>(); }
    // The text the component's element shows in its web view.
    QString shownText(const InspectedComponent *component) const
    {
        // Requires the component's page to be shown, since the item and its web view are used
        // without a null check. The script answers 'missing' when no element has the component's
        // class, which keeps an absent element apart from one whose text is empty.
        PageItem *shown = item(component);
        return shown->contentItem()
            ->webView()
            ->runScript(QStringLiteral("(function(){var e=document.querySelector('.comp_%1');"
                                       "return e?e.textContent:'missing';})()")
                            .arg(shown->htmlId()))
            .toString();
    }

    // Declared before the inspector, so it is built first and destroyed last: the inspector never
    // outlives the scene it listens to.
    SceneFixture fixture;
    InspectorEditor inspector;
};

QVector<SheetDescriptor> threeTabs()
{
    return {testTab(QStringLiteral("A")), testTab(QStringLiteral("B")), testTab(QStringLiteral("C"))};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and feeds a test from the slot of
// the same name ending in _data. A new test has to be declared here to be run.
class TestInspectorEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        Serializable::initClassIdOf<InspectedComponent>(QStringLiteral("InspectedComponent"));
    }
    // Runs before every test and every data row. The language row of
    // keySwitchReloadsOnlyItsControls leaves "en" behind, and the screen row after it expects
    // "fr".
    void init() { LanguageManager::instance()->changeLanguage(QStringLiteral("fr")); }

    void tabsFollowTheDescriptor_data();
    void tabsFollowTheDescriptor();
    void guideShowsItsTab();
    void geometryTabShowsItsSheet();
    void severalSelectedShowTheirCount_data();
    void severalSelectedShowTheirCount();
    void nothingSelectedEmptiesTheInspector();
    void clickOnTheSelectedComponentReturnsToTheFirstTab();
    void clickOnAnotherItemChangesNothing();
    void sameTabClassIsShownAgain();
    void loadingChangesNothing();
    void editsBecomeUndoSteps_data();
    void editsBecomeUndoSteps();
    void editRendersTheComponent();
    void refreshRendersWithoutUndoStep();
    void stepsOfOtherCommandsAreKeptByTheNextEdit();
    void keySwitchReloadsOnlyItsControls_data();
    void keySwitchReloadsOnlyItsControls();
    void gridRowsAreCountedPerGrid();
};

void TestInspectorEditor::tabsFollowTheDescriptor_data()
{
    QTest::addColumn<QVector<SheetDescriptor>>("tabs");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("three tabs give three buttons") << threeTabs() << QStringList{"A", "B", "C"};
    QTest::newRow("no tab gives no button") << QVector<SheetDescriptor>() << QStringList();
    // The tab without a factory must leave no gap: C, third in the descriptor, becomes button 1
    // with sheet 1.
    QTest::newRow("a tab without factory is skipped")
        << QVector<SheetDescriptor>{testTab(QStringLiteral("A")), testTab(QStringLiteral("B"), nullptr),
                                    testTab(QStringLiteral("C"))}
        << QStringList{"A", "C"};
}

void TestInspectorEditor::tabsFollowTheDescriptor()
{
    QFETCH(QVector<SheetDescriptor>, tabs);
    QFETCH(QStringList, buttons);
    InspectorFixture f;
    InspectedComponent *component = f.add(tabs);
    f.show();
    f.select({component});

    const QList<QToolButton *> shown = f.inspector.tabButtons();
    // Both sizes are compared before the loop, which uses one index for buttons, tooltips and
    // sheets. A failed QCOMPARE leaves the test, so the loop cannot run past the end of a shorter
    // list.
    QCOMPARE(shown.size(), buttons.size());
    QCOMPARE(f.inspector.sheets().size(), buttons.size());
    auto *group = f.inspector.findChild<QButtonGroup *>();
    QVERIFY(group);
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(group->id(shown.at(i)), i);
        QCOMPARE(shown.at(i)->toolTip(), buttons.at(i));
        QCOMPARE(shown.at(i)->size(), QSize(40, 40));
        QCOMPARE(shown.at(i)->isChecked(), i == 0);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(f.sheet(i)->editedData(), static_cast<DataSerializableItem *>(component));
        QCOMPARE(f.sheet(i)->inspector(), &f.inspector);
        // Every sheet is loaded once by the selection, including those behind the first tab.
        QCOMPARE(f.sheet(i)->loads, 1);
    }
    // With no tab, value(0) yields null, so that row checks that there is no current sheet.
    QCOMPARE(f.inspector.currentSheet(), f.inspector.sheets().value(0));
}

void TestInspectorEditor::guideShowsItsTab()
{
    InspectorFixture f;
    auto *guide = new DataMagneticGuide;
    guide->setGuidePosition(260);
    // The same screen that add() places components for.
    guide->setScreen(ScreenResponsive(QStringLiteral("1024")));
    f.fixture.page->pageData()->items().append(guide);
    f.show();
    // InspectorFixture::select() takes InspectedComponent pointers, so other kinds of item are
    // selected by uid directly.
    f.fixture.scene->selectItemsWithIds({guide->getUID()}, false);

    QCOMPARE(f.inspector.tabButtons().size(), 1);
    auto *sheet = qobject_cast<SheetMagneticGuideMainWidget *>(f.inspector.currentSheet());
    QVERIFY(sheet);
    QCOMPARE(sheet->editedData(), static_cast<DataSerializableItem *>(guide));
    QCOMPARE(sheet->shownPosition(), 260);
    QVERIFY(!f.inspector.tabButtons().first()->icon().isNull());
}

// The geometry tab that every component lists is made by the editor's sheet.
void TestInspectorEditor::geometryTabShowsItsSheet()
{
    InspectorFixture f;
    TestComponent *component = addComponent(f.fixture.page, QPointF(200, 150));
    // Pins what the rest relies on: the component lists a single tab, so the one button and sheet
    // found below must be the geometry tab's.
    QCOMPARE(component->descriptor().sheets.size(), 1);
    f.show();
    f.fixture.scene->selectItemsWithIds({component->getUID()}, false);
    QCOMPARE(f.inspector.tabButtons().size(), 1);
    QCOMPARE(f.inspector.sheets().size(), 1);
    QVERIFY(qobject_cast<SheetGeometryWidget *>(f.inspector.sheets().first()));
    QVERIFY(f.infoLabel()->isHidden());
}

void TestInspectorEditor::severalSelectedShowTheirCount_data()
{
    // One group uid for each component to create. An empty uid means no group, so three equal but
    // empty uids must not be reported as attached.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("text");
    QTest::newRow("three components")
        << QStringList{"", "", ""} << QStringLiteral("Inspector infos : 3 elements are selected !");
    QTest::newRow("three components of one group")
        << QStringList{"g", "g", "g"}
        << QStringLiteral("Inspector infos : 3 elements are selected and are all attached");
    QTest::newRow("two groups are not all attached")
        << QStringList{"g", "g", "h"} << QStringLiteral("Inspector infos : 3 elements are selected !");
}

void TestInspectorEditor::severalSelectedShowTheirCount()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, text);
    InspectorFixture f;
    QList<InspectedComponent *> components;
    // Centres lie at x = 150, 350 and 550; with a width of 120 the components do not overlap.
    for (int i = 0; i < groups.size(); ++i)
        components << f.add(threeTabs(), QPointF(150 + 200 * i, 150), groups.at(i));
    f.show();

    f.select(components);
    // Each component has three tabs of its own, yet a selection of several shows none of them,
    // just the label.
    QVERIFY(f.inspector.tabButtons().isEmpty());
    QVERIFY(f.inspector.sheets().isEmpty());
    QVERIFY(!f.infoLabel()->isHidden());
    QCOMPARE(f.infoLabel()->text(), text);
}

void TestInspectorEditor::nothingSelectedEmptiesTheInspector()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    f.select({component});
    // A QPointer becomes null when its object is deleted, so the last check proves that the sheet
    // is destroyed, not merely dropped from the list, by the time the selection has been cleared.
    QPointer<SheetWidget> sheet = f.inspector.sheets().first();

    f.fixture.scene->clearSelection();
    QVERIFY(f.inspector.tabButtons().isEmpty());
    QVERIFY(f.inspector.sheets().isEmpty());
    // The label belongs to a selection of several; an empty selection hides it rather than showing
    // a count of 0.
    QVERIFY(f.infoLabel()->isHidden());
    QVERIFY(!f.inspector.currentSheet());
    QVERIFY(!sheet);
}

void TestInspectorEditor::clickOnTheSelectedComponentReturnsToTheFirstTab()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    f.select({component});
    const QList<SheetWidget *> sheets = f.inspector.sheets();
    // Leaves the first tab, otherwise the return to it could not be observed.
    f.inspector.tabButtons().at(2)->click();
    QCOMPARE(f.inspector.currentSheet(), sheets.at(2));
    const QString captured = f.inspector.selectionXml();
    // Changes the data behind the inspector's back. If the click captured the selection again, the
    // new snapshot would hold this text and no longer equal the one kept in captured.
    component->mText = QStringLiteral("changed without a command");

    // Stands in for the scene reporting a click on the item that is already selected. Qt signals
    // are public, so the test can emit it on the connector.
    emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(
        SelectionChangeObject{SelectionChangeObject::KIND_DOUBLE_CLICK, f.item(component)});
    QCOMPARE(f.inspector.sheets(), sheets);
    QVERIFY(f.inspector.tabButtons().at(0)->isChecked());
    QCOMPARE(f.inspector.currentSheet(), sheets.at(0));
    QCOMPARE(f.inspector.selectionXml(), captured);
    // One load from the selection and one from the click, on the same sheet objects: the click
    // reloads the hidden sheets too instead of building new ones.
    for (int i = 0; i < sheets.size(); ++i)
        QCOMPARE(f.sheet(i)->loads, 2);
}

void TestInspectorEditor::clickOnAnotherItemChangesNothing()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    f.select({component});
    const QList<SheetWidget *> sheets = f.inspector.sheets();
    f.inspector.tabButtons().at(1)->click();
    // An item that was never selected, holding a component of its own. The inspector has to tell
    // it from the selected item and ignore the signal.
    OwningItem<PlainItem> other;
    other.setData(new InspectedComponent);

    emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(
        SelectionChangeObject{SelectionChangeObject::KIND_DOUBLE_CLICK, &other});
    QCOMPARE(f.inspector.sheets(), sheets);
    QVERIFY(f.inspector.tabButtons().at(1)->isChecked());
    QCOMPARE(f.inspector.currentSheet(), sheets.at(1));
    // Still the single load from the selection.
    QCOMPARE(f.sheet(1)->loads, 1);
}

// An image shown on its geometry tab, then a text selected: the text shows
// its own geometry tab, wherever it stands among its tabs.
void TestInspectorEditor::sameTabClassIsShownAgain()
{
    InspectorFixture f;
    // The geometry tab is second here and third for the text. Restoring the tab by its position
    // would open "Link" at index 1, so the match has to be made on the sheet's class, which gives
    // index 2.
    InspectedComponent *image = f.add(
        {testTab(QStringLiteral("Image")), testTab(QStringLiteral("Geometry"), &GeometryTestSheet::make)});
    InspectedComponent *text = f.add({testTab(QStringLiteral("Text")), testTab(QStringLiteral("Link")),
                                      testTab(QStringLiteral("Geometry"), &GeometryTestSheet::make)},
                                     QPointF(500, 300));
    f.show();
    f.select({image});
    f.inspector.tabButtons().at(1)->click();

    f.select({text});
    QVERIFY(f.inspector.tabButtons().at(2)->isChecked());
    QVERIFY(qobject_cast<GeometryTestSheet *>(f.inspector.currentSheet()));
    // The restored sheet is told once that it is shown, not once for every tab passed on the way.
    QCOMPARE(f.sheet(2)->shown, 1);
}

void TestInspectorEditor::loadingChangesNothing()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    // Counted before the selection, so a step pushed by the first load would be noticed.
    const int steps = f.stack()->count();
    f.select({component});
    QCOMPARE(f.stack()->count(), steps);
    // The sheet exists only after the selection, so this spy covers the second load; the first is
    // covered by the stack count alone.
    QSignalSpy modified(f.sheet(0), &SheetWidget::modified);

    emit GuiEditorSignalConnector::instance()->selectionChangeFromScene(
        SelectionChangeObject{SelectionChangeObject::KIND_DOUBLE_CLICK, f.item(component)});
    QCOMPARE(f.sheet(0)->loads, 2);
    QCOMPARE(modified.count(), 0);
    QCOMPARE(f.stack()->count(), steps);
}

// Each edit is "<component><operation>": a or b; + onModifyElement, # onModifyElementWithHTML.
void TestInspectorEditor::editsBecomeUndoSteps_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("steps");
    QTest::newRow("two edits of one component are one step") << QStringList{"a+", "a+"} << 1;
    QTest::newRow("edits with and without markup merge") << QStringList{"a+", "a#"} << 1;
    QTest::newRow("edits with markup merge") << QStringList{"a#", "a#"} << 1;
    // Only neighbouring steps merge: the edit of b stands between the two edits of a, so the
    // second one cannot join the first.
    QTest::newRow("an edit of another component between") << QStringList{"a+", "b+", "a+"} << 3;
}

void TestInspectorEditor::editsBecomeUndoSteps()
{
    QFETCH(QStringList, edits);
    QFETCH(int, steps);
    InspectorFixture f;
    const QMap<QString, InspectedComponent *> components{{"a", f.add(threeTabs())},
                                                         {"b", f.add(threeTabs(), QPointF(500, 300))}};
    f.show();
    const int before = f.stack()->count();
    int n = 0;
    for (const QString &edit : qAsConst(edits)) {
        InspectedComponent *component = components.value(edit.left(1));
        // Selects only when the edited component changes, so successive edits of one component go
        // through the same sheet with no new selection between them. The isEmpty() test comes
        // first because before the first selection sheet(0) is null.
        if (f.inspector.sheets().isEmpty() || f.sheet(0)->component() != component)
            f.select({component});
        // Numbers the texts p1, p2, p3, so every edit is a real change and the component's text
        // tells which edit came last.
        const QString text = QStringLiteral("p%1").arg(++n);
        if (edit.at(1) == QLatin1Char('+'))
            f.sheet(0)->editP(text);
        else
            f.sheet(0)->editPWithHtml(text);
        QCOMPARE(component->mText, text);
    }
    QCOMPARE(f.stack()->count(), before + steps);
    QCOMPARE(f.stack()->text(f.stack()->count() - 1), QStringLiteral("MODIFY_PROPERTIES"));

    // Undoes exactly the expected number of steps. Had an edit failed to merge, or merged into the
    // wrong step, the texts would not be back at p0.
    for (int i = 0; i < steps; ++i)
        f.stack()->undo();
    QCOMPARE(components.value("a")->mText, QStringLiteral("p0"));
    QCOMPARE(components.value("b")->mText, QStringLiteral("p0"));
}

// An edit with markup is one step that shows at once in the component's
// view; its undo shows the former text again.
void TestInspectorEditor::editRendersTheComponent()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    // The page loads in the web view asynchronously, so the first text is waited for. Later
    // comparisons do not wait, which makes them check that an edit is drawn before the call
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(f.shownText(component), QStringLiteral("p0|q0"), TEST_WAIT_MS);
    f.select({component});
    const int before = f.stack()->count();

    f.sheet(0)->editPWithHtml(QStringLiteral("p1"));
    QCOMPARE(f.stack()->count(), before + 1);
    QCOMPARE(f.shownText(component), QStringLiteral("p1|q0"));
    // Styles only: the markup shown stays until a change that sends it.
    f.sheet(0)->editQ(QStringLiteral("q1"));
    // Merged into the step of the markup edit before it, so the single undo below takes back both
    // p1 and q1.
    QCOMPARE(f.stack()->count(), before + 1);
    QCOMPARE(f.shownText(component), QStringLiteral("p1|q0"));

    f.stack()->undo();
    QCOMPARE(component->mText, QStringLiteral("p0"));
    QCOMPARE(component->mQ, QStringLiteral("q0"));
    QCOMPARE(f.shownText(component), QStringLiteral("p0|q0"));
    // Redo draws the markup of the whole merged step, so q1, which its own edit did not draw, now
    // appears.
    f.stack()->redo();
    QCOMPARE(f.shownText(component), QStringLiteral("p1|q1"));
}

void TestInspectorEditor::refreshRendersWithoutUndoStep()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    QTRY_COMPARE_WITH_TIMEOUT(f.shownText(component), QStringLiteral("p0|q0"), TEST_WAIT_MS);
    f.select({component});
    const int before = f.stack()->count();
    // Sets the data directly, as no edit is involved: the refresh must draw what the component
    // holds now, and neither record it nor put the old text back.
    component->mText = QStringLiteral("preview");

    f.sheet(0)->onRefreshElementWithHTML();
    QCOMPARE(f.stack()->count(), before);
    QCOMPARE(f.shownText(component), QStringLiteral("preview|q0"));
    QCOMPARE(component->mText, QStringLiteral("preview"));
}

// A move between two edits is a step of its own: undoing the second edit
// keeps the move and the first edit.
void TestInspectorEditor::stepsOfOtherCommandsAreKeptByTheNextEdit()
{
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    f.select({component});
    const int before = f.stack()->count();
    f.sheet(0)->editP(QStringLiteral("p1"));
    // Describes one move in both forms: for the 120 x 60 component, a centre of (400, 300) means a
    // top left corner of (400 - 60, 300 - 30) = (340, 270).
    ItemGeometryChangeObject move;
    move.changes = ItemGeometryChangeObject::CHANGE_POSITION;
    move.position = QPointF(340, 270);
    move.centre = QPointF(400, 300);
    emit GuiEditorSignalConnector::instance()->geometryChangeFromInspector(move);
    QCOMPARE(f.stack()->count(), before + 2);
    f.sheet(0)->editQ(QStringLiteral("q1"));
    // Three steps: first edit, move, second edit. If the second edit merged into the first, or
    // replaced what follows it, the move would be lost.
    QCOMPARE(f.stack()->count(), before + 3);

    f.stack()->undo();
    QCOMPARE(component->mQ, QStringLiteral("q0"));
    QCOMPARE(component->mText, QStringLiteral("p1"));
    // Both the scene item's position and the record's geometry hold the centre, not the top left
    // corner, hence (400, 300) twice.
    QCOMPARE(f.fixture.scene->mapToPage(f.item(component)->pos()), QPointF(400, 300));
    QCOMPARE(component->record(QStringLiteral("1024"))->geometry().pos(), QPointF(400, 300));
}

void TestInspectorEditor::keySwitchReloadsOnlyItsControls_data()
{
    QTest::addColumn<bool>("language");
    QTest::newRow("a language switch reloads the per-language controls") << true;
    QTest::newRow("a screen switch shows the new screen's controls") << false;
}

// A language switch reloads the sheet shown; a screen switch makes the scene
// select its items again, so the sheet is built again for the new screen.
// Neither pushes a change.
void TestInspectorEditor::keySwitchReloadsOnlyItsControls()
{
    QFETCH(bool, language);
    InspectorFixture f;
    InspectedComponent *component = f.add(threeTabs());
    f.show();
    f.select({component});
    // A QPointer and not a plain pointer: if the sheet is deleted and rebuilt, this turns null,
    // whereas a plain address could be reused by the new sheet and compare equal.
    QPointer<TestSheet> before = f.sheet(0);
    const int steps = f.stack()->count();

    if (language)
        LanguageManager::instance()->changeLanguage(QStringLiteral("en"));
    else
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
    TestSheet *sheet = f.sheet(0);
    QVERIFY(sheet);
    QCOMPARE(sheet == before, language);
    // One full load either way: the kept sheet is not loaded again, and the rebuilt one has had
    // just its first load.
    QCOMPARE(sheet->loads, 1);
    // On the kept sheet the language switch adds a second pass over the per-language controls; the
    // rebuilt sheet has had one. The per-screen controls stay at 1 in both cases.
    QCOMPARE(sheet->langLoads, language ? 2 : 1);
    QCOMPARE(sheet->screenLoads, 1);
    QCOMPARE(sheet->langKey().code(), QString::fromLatin1(language ? "en" : "fr"));
    QCOMPARE(sheet->screenKey().screen(), ScreenResponsive(QString::fromLatin1(language ? "1024" : "320")));
    QCOMPARE(f.stack()->count(), steps);
}

void TestInspectorEditor::gridRowsAreCountedPerGrid()
{
    // Made without an inspector, so the test owns the sheet and must delete it.
    std::unique_ptr<SheetWidget> made(GridTestSheet::make());
    auto *sheet = qobject_cast<GridTestSheet *>(made.get());
    // The rows given to a, b, c and d in the order they were added. c opens the second grid at row
    // 0, and d then continues the first at row 2, where a single shared counter would have given
    // 3.
    QCOMPARE(sheet->rows, (QList<int>{0, 1, 0, 2}));
    // Returns an empty string for an empty cell or one without a label, so a misplaced row fails
    // the comparison instead of crashing the test.
    auto labelAt = [](QGridLayout *grid, int row) {
        QLayoutItem *item = grid->itemAtPosition(row, 0);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    QCOMPARE(labelAt(sheet->first, 0), QStringLiteral("a"));
    QCOMPARE(labelAt(sheet->first, 1), QStringLiteral("b"));
    QCOMPARE(labelAt(sheet->first, 2), QStringLiteral("d"));
    QCOMPARE(labelAt(sheet->second, 0), QStringLiteral("c"));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // getItemPosition() takes an index within the layout, not a cell, so the widget in row 0,
    // column 1 is looked up first and converted with indexOf(). A span of 2 means that it covers
    // columns 1 and 2.
    sheet->second->getItemPosition(sheet->second->indexOf(sheet->second->itemAtPosition(0, 1)->widget()),
                                   &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(columnSpan, 2);
}

// The class using Q_OBJECT is defined in a .cpp, so its moc output has to be included after the
// definition.
EDITOR_TEST_MAIN(TestInspectorEditor)
#include "tst_inspectoreditor.moc"
