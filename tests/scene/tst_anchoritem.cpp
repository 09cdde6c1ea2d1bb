/*
 * Checks the marker that stands beside the page for each web anchor: its place, its drag and undo,
 * its horizontal guide line and its inspector tab. The helpers put anchors straight into a page's
 * data, so a test adds them first and shows the page afterwards, then looks the marker up by the
 * anchor's uid. Drags go through the fixture in page coordinates, and results are read twice, from
 * the item on the scene and from the height stored for a screen. The current page and the current
 * screen are shared singletons, which some tests change before they show or look up anything. The
 * last test runs in the main window, because it needs the inspector tab and the links between
 * pages.
 */
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/WebAnchor/AnchorItem.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "ComponentItems/WebAnchor/SheetAnchorMainWidget.h"
#include "DatasMultiPart/PageData.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "LineEdit.h"
#include "LinkModel/EntityLink.h"
#include "LinkModel/EntityRefPage.h"
#include "MainWindowFixture.h"
#include "SceneFixture.h"

namespace {

// An anchor of the page document at the height on the screen.
DataWebAnchor *addAnchor(BasePage *target, double vPos, const QString &screen = QStringLiteral("1024"))
{
    // Writes the height for one screen key only. Other screens keep their own value, which a test
    // sets separately when it wants to compare the two.
    auto *anchor = new DataWebAnchor();
    anchor->verticalData(ScreenKey(ScreenResponsive(screen)))->setVerticalPos(vPos);
    target->pageData()->items().append(anchor);
    return anchor;
}

AnchorItem *markerOf(SceneFixture &fixture, const DataWebAnchor *anchor)
{
    // The cast gives null both when the scene has no item for the uid and when the item is of
    // another type, so callers verify the result before using it.
    return dynamic_cast<AnchorItem *>(fixture.scene->findItemByUid(anchor->getUID()));
}

double vPosOf(DataWebAnchor *anchor, const QString &screen)
{
    return anchor->verticalData(ScreenKey(ScreenResponsive(screen)))->verticalPos();
}

int distanceToBackground(const QColor &color)
{
    // Sum of the three channel differences: the background itself gives 0, white gives 209 + 211 +
    // 211 = 631. A smaller sum means a more faded pixel.
    const QColor background(QStringLiteral("#2e2c2c"));
    return qAbs(color.red() - background.red()) + qAbs(color.green() - background.green()) +
           qAbs(color.blue() - background.blue());
}

bool anchorLineAt(SceneFixture &fixture, int y)
{
    // Kind and orientation are compared along with the position, so a line from another source at
    // the same height does not count.
    const QList<MagneticLine> lines = fixture.scene->magneticLines().staticLines();
    return std::any_of(lines.begin(), lines.end(), [y](const MagneticLine &line) {
        return line.kind == MagneticLine::KIND_WEB_ANCHOR && line.orientation == MagneticLine::HORIZONTAL &&
               line.position == y;
    });
}

// A new page holding a colour zone whose link leads to the page, to the
// anchor when one is given.
BasePage *addLinkingPage(Project *project, BasePage *to, const QString &anchorUid)
{
    BasePage *page = project->insertPageFromXml(PageData().toString());
    auto *target = new EntityRefPage();
    // The link holds uids, not pointers. An empty anchor uid makes it a link to the page alone.
    target->setPageUid(to->uid());
    target->setAnchorUid(anchorUid);
    auto *zone = new DataItemColor();
    zone->link().setType(LINK_PAGE);
    zone->link().setTarget(target);
    page->pageData()->items().append(zone);
    return page;
}

} // namespace

// The marker of a web anchor on the editing scene and its inspector tab.
class TestAnchorItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }

    void markerStandsInTheMarginAtItsHeight()
    {
        SceneFixture fixture;
        DataWebAnchor *anchor = addAnchor(fixture.page, 300);
        fixture.show(fixture.page);
        AnchorItem *marker = markerOf(fixture, anchor);
        QVERIFY(marker);
        // The position is the marker's centre, 19 to the left of the page edge. The rectangle
        // reaches 14 to each side, so at a scale of 1 it covers x from -33 to -5 and stays off the
        // page. As the item ignores transformations, it keeps that size at other zoom levels.
        QCOMPARE(fixture.scene->mapToPage(marker->pos()), QPointF(-19, 300));
        QCOMPARE(marker->rect(), QRectF(-14, -14, 28, 28));
        QVERIFY(marker->flags() & QGraphicsItem::ItemIgnoresTransformations);
        QVERIFY(marker->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(marker->isMagneticTarget());
        QVERIFY(anchorLineAt(fixture, 300));
    }

    // Dragging the marker from y 300.
    void dragMovesOnlyVertically_data()
    {
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<double>("expected");
        // The drag starts at the marker's centre, so the pointer's y is the height asked for: 420
        // is kept as it is, -400 is held at 0. The x of -80 must have no effect.
        QTest::newRow("sideways drags keep it in the margin") << QPointF(-80, 420) << 420.0;
        QTest::newRow("it stops at the page top") << QPointF(-19, -400) << 0.0;
    }
    void dragMovesOnlyVertically()
    {
        QFETCH(QPointF, target);
        QFETCH(double, expected);
        SceneFixture fixture;
        DataWebAnchor *anchor = addAnchor(fixture.page, 300);
        // A second anchor with a height set for 320 only is on the page during the drag.
        addAnchor(fixture.page, 500, QStringLiteral("320"));
        fixture.show(fixture.page);
        AnchorItem *marker = markerOf(fixture, anchor);
        QVERIFY(marker);
        // Counted after the page is shown, so the difference below comes from the drag alone.
        const int steps = fixture.scene->undoStack()->count();

        // Two moves within one press and release must still give a single undo step.
        fixture.drag(QPointF(-19, 300), {{-19, 320}, target});

        QCOMPARE(fixture.scene->mapToPage(marker->pos()), QPointF(-19, expected));
        QCOMPARE(fixture.scene->undoStack()->count(), steps + 1);
        QCOMPARE(vPosOf(anchor, "1024"), expected);
        QVERIFY(anchorLineAt(fixture, int(expected)));
        fixture.scene->undoStack()->undo();
        QCOMPARE(fixture.scene->mapToPage(marker->pos()), QPointF(-19, 300));
        QCOMPARE(vPosOf(anchor, "1024"), 300.0);
    }

    // The current screen is 320: the move changes its height there only.
    void aMoveChangesTheCurrentScreenOnly()
    {
        SceneFixture fixture;
        // The screen changes before the page is shown, so the marker is placed from the 320
        // height, 300, and not from the 700 stored for 1024.
        ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
        DataWebAnchor *anchor = addAnchor(fixture.page, 300, QStringLiteral("320"));
        anchor->verticalData(ScreenKey(ScreenResponsive(QStringLiteral("1024"))))->setVerticalPos(700);
        fixture.show(fixture.page);
        AnchorItem *marker = markerOf(fixture, anchor);
        QVERIFY(marker);
        QCOMPARE(fixture.scene->mapToPage(marker->pos()), QPointF(-19, 300));

        fixture.drag(QPointF(-19, 300), {{-19, 310}, {-19, 360}});

        QCOMPARE(vPosOf(anchor, "320"), 360.0);
        QCOMPARE(vPosOf(anchor, "1024"), 700.0);
        fixture.scene->undoStack()->undo();
        QCOMPARE(vPosOf(anchor, "320"), 300.0);
        QCOMPARE(vPosOf(anchor, "1024"), 700.0);
    }

    // An anchor of the master layer, seen from the page.
    void aLayerAnchorCannotBeSelectedOrMoved()
    {
        SceneFixture fixture;
        DataWebAnchor *anchor = addAnchor(fixture.master(), 300);
        fixture.show(fixture.page);
        AnchorItem *marker = markerOf(fixture, anchor);
        QVERIFY(marker);
        QVERIFY(!(marker->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(marker->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!marker->isMagneticTarget());
        QVERIFY(!anchorLineAt(fixture, 300));

        fixture.drag(QPointF(-19, 300), {{-19, 320}, {-19, 420}});
        QCOMPARE(fixture.scene->mapToPage(marker->pos()), QPointF(-19, 300));
        QVERIFY(!marker->isSelected());
        // Faded: nearer the scene's background than the marker of the page's own anchor.
        DataWebAnchor *own = addAnchor(fixture.page, 600);
        // The second anchor went straight into the data of a page already shown. Showing the
        // master and then the page again builds its marker; the earlier marker pointer is not used
        // after this.
        fixture.show(fixture.master());
        fixture.show(fixture.page);
        // Ten pixels left of the centre is still inside the marker, whose half width is 14.
        const QColor faded = fixture.viewPixel(QPointF(-19, 300), QPoint(-10, 0));
        const QColor solid = fixture.viewPixel(QPointF(-19, 600), QPoint(-10, 0));
        QVERIFY2(distanceToBackground(faded) < distanceToBackground(solid),
                 qPrintable(faded.name() + QLatin1Char(' ') + solid.name()));
        Q_UNUSED(own)
    }

    // The line of an anchor crosses the whole page, dark on the white page.
    void theAnchorLineCrossesThePage()
    {
        SceneFixture fixture;
        fixture.setPageHeight(fixture.page, 900);
        addAnchor(fixture.page, 400);
        fixture.show(fixture.page);
        // Samples near both side edges and in the middle. The pixel 3 below must already be white,
        // which bounds the thickness of the line.
        for (const double x : {2.0, 500.0, 1020.0}) {
            QCOMPARE(fixture.viewPixel(QPointF(x, 400)), QColor(Qt::black));
            QCOMPARE(fixture.viewPixel(QPointF(x, 400), QPoint(0, 3)), QColor(Qt::white));
        }
    }

    // A component whose top edge is dragged 3 pixels from the anchor's line snaps onto it.
    void aComponentSnapsToTheAnchorLine()
    {
        SceneFixture fixture;
        addAnchor(fixture.page, 500);
        TestComponent *component = addComponent(fixture.page, QPointF(300, 200), QSize(100, 50));
        fixture.show(fixture.page);
        // Positions are centres, so the top edge of this component, 50 high, lies 25 above the
        // pointer. At 528 the top is at 503; snapping to 500 puts the centre at 525.
        fixture.drag(QPointF(300, 200), {{300, 300}, {300, 528}});
        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(component)->pos()), QPointF(300, 525));
    }

    // Typing a label in the anchor's tab marks modified the page linking to
    // the anchor, not the one linking to the page only.
    void aLabelEditMarksThePagesLinkingToTheAnchor()
    {
        MainWindowFixture fixture;
        Project *project = fixture.project.get();
        BasePage *home = project->homePage();
        auto *anchor = new DataWebAnchor();
        home->pageData()->items().append(anchor);
        BasePage *toAnchor = addLinkingPage(project, home, anchor->getUID());
        BasePage *toPage = addLinkingPage(project, home, QString());
        QVERIFY(project->save());
        // Leaving the home page and coming back puts the marker of the newly appended anchor on
        // the scene. The check that nothing is modified follows the switches, so a mark found
        // later comes from the typing.
        ManagerCurrentPage::instance()->changeCurrentPage(toPage);
        ManagerCurrentPage::instance()->changeCurrentPage(home);
        QVERIFY(!toAnchor->isModified() && !toPage->isModified());
        GraphicsItemEditor *marker = fixture.scene->findItemByUid(anchor->getUID());
        QVERIFY(dynamic_cast<AnchorItem *>(marker));

        marker->setSelected(true);
        SheetAnchorMainWidget *sheet = nullptr;
        // The macro evaluates the condition repeatedly, so the assignment inside it leaves the tab
        // in the variable as soon as it exists.
        QTRY_VERIFY_WITH_TIMEOUT((sheet = fixture.window->findChild<SheetAnchorMainWidget *>()),
                                 TEST_WAIT_MS);
        QTest::keyClicks(sheet->labelEdit(), QStringLiteral("Team"));

        QCOMPARE(anchor->label(), QStringLiteral("Team"));
        QVERIFY(toAnchor->isModified());
        QVERIFY(!toPage->isModified());
    }
};

// The moc file included below is needed because the test class, with its Q_OBJECT macro, is
// declared in a source file and not in a header.
EDITOR_TEST_MAIN(TestAnchorItem)
#include "tst_anchoritem.moc"
