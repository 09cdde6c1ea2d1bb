/*
 * Drives page items through a SceneFixture and compares the item on the scene with the component
 * record behind it. Components are added and configured first and the page is shown after that,
 * since the item is looked up from the shown scene. Item positions are item centres in scene
 * coordinates, so checks convert them with mapToPage before comparing. Functions ending in _data
 * fill the rows that the test of the same name fetches, and a fixture is built anew for each row
 * that needs one.
 */
#include "DatasMultiPart/DatasResponsive/DataResponsiveComp.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "SceneFixture.h"

// Page items: dragging behind the dead zone, locked components, several
// selected items following the grabbed one, geometry written back per
// screen, bottom anchoring, banners, the placeholder and the filter.
class TestPageItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void dragBehindTheDeadZone_data();
    void dragBehindTheDeadZone();
    void pressingAnEditableItemDropsLockedOnes();
    void selectedItemsKeepTheirOffsets_data();
    void selectedItemsKeepTheirOffsets();
    void geometryIsWrittenBackPerScreen();
    void bottomLayerKeepsItsDistanceToThePageBottom_data();
    void bottomLayerKeepsItsDistanceToThePageBottom();
    void removingTheBannerModeWidensAndCentres();
    void placeholderIconSide_data();
    void placeholderIconSide();
    void hiddenItemsFollowTheFilter_data();
    void hiddenItemsFollowTheFilter();
};

void TestPageItem::dragBehindTheDeadZone_data()
{
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("less than 10 pixels does not move")
        << QList<QPointF>{{306, 200}} << false << QPointF(300, 200);
    // Six across and six down is about 8.5 in a straight line but 12 when the two are added, so
    // this row fails if the zone is measured as a Manhattan length.
    QTest::newRow("9 pixels diagonally does not move")
        << QList<QPointF>{{306, 206}} << false << QPointF(300, 200);
    // A distance of exactly 10 already counts as out, and the item then lands on 310: the width of
    // the zone is not subtracted from the movement.
    QTest::newRow("10 pixels moves all the way")
        << QList<QPointF>{{305, 200}, {310, 200}} << false << QPointF(310, 200);
    // The first move leaves the zone by 40. The second ends 5 pixels from the press, inside it,
    // and is still followed.
    QTest::newRow("once out it follows back inside the zone")
        << QList<QPointF>{{340, 200}, {304, 203}} << false << QPointF(304, 203);
    QTest::newRow("a locked component stays") << QList<QPointF>{{340, 260}} << true << QPointF(300, 200);
}

void TestPageItem::dragBehindTheDeadZone()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(bool, locked);
    QFETCH(QPointF, centre);
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(300, 200));
    component->setLocked(locked);
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(component);

    // The press hits the component's centre, so there is no grab offset and the expected centre is
    // simply the last move point.
    fixture.drag(QPointF(300, 200), moves);

    // Holds for the locked row as well: a lock prevents moving, not being selected by a press.
    QVERIFY(item->isSelected());
    QCOMPARE(fixture.scene->mapToPage(item->pos()), centre);
    // A press or a drag that stays in the zone must not mark the page as modified.
    QCOMPARE(fixture.scene->isModified(), centre != QPointF(300, 200));
}

void TestPageItem::pressingAnEditableItemDropsLockedOnes()
{
    SceneFixture fixture;
    TestComponent *locked = addComponent(fixture.page, QPointF(100, 100));
    locked->setLocked(true);
    TestComponent *free = addComponent(fixture.page, QPointF(400, 100));
    fixture.show(fixture.page);
    fixture.itemOf(locked)->setSelected(true);

    // An empty move list makes this a plain press. Shift asks to extend the selection, so the
    // locked item can only lose its selection through the rule under test.
    fixture.drag(QPointF(400, 100), {}, Qt::ShiftModifier);

    QVERIFY(!fixture.itemOf(locked)->isSelected());
    QVERIFY(fixture.itemOf(free)->isSelected());
}

void TestPageItem::selectedItemsKeepTheirOffsets_data()
{
    QTest::addColumn<QList<QPointF>>("moves");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("a short drag moves none of them") << QList<QPointF>{{503, 300}, {506, 305}} << QPointF();
    // The offset is the last move minus the press: (560,330) - (500,300) = (60,30). The first
    // move, 3 pixels long, is still inside the zone.
    QTest::newRow("the grabbed one leads, the others keep their offsets")
        << QList<QPointF>{{503, 300}, {540, 320}, {560, 330}} << QPointF(60, 30);
}

void TestPageItem::selectedItemsKeepTheirOffsets()
{
    QFETCH(QList<QPointF>, moves);
    QFETCH(QPointF, offset);
    SceneFixture fixture;
    const QList<QPointF> centres{{200, 200}, {500, 300}, {300, 600}};
    QList<TestComponent *> components;
    for (const QPointF &centre : centres)
        components << addComponent(fixture.page, centre);
    fixture.show(fixture.page);
    // The user's Shift adds to the selection; the last one pressed is not the one dragged.
    for (const QPointF &centre : centres)
        fixture.drag(centre, {}, Qt::ShiftModifier);
    QCOMPARE(fixture.scene->selectedEditablePageItems().size(), 3);

    // No modifier this time: pressing an item that is already selected has to keep the others
    // selected, or they would stay behind.
    fixture.drag(centres.at(1), moves);

    // With the offset (60,30) the centres become (260,230), (560,330) and (360,630).
    for (int i = 0; i < centres.size(); ++i)
        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(components.at(i))->pos()), centres.at(i) + offset);
    QVERIFY(fixture.itemOf(components.at(1))->dragState().leader);
}

void TestPageItem::geometryIsWrittenBackPerScreen()
{
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(300, 200));
    // A second geometry for another screen, with its own size and place, to show that a drag on
    // 1024 leaves it alone.
    component->place(QStringLiteral("320"), QSize(80, 40), QPointF(100, 100));
    fixture.show(fixture.page);

    fixture.drag(QPointF(300, 200), {{320, 200}, {350, 230}});
    // The records are compared after the save, which also has to clear the modified flag checked
    // at the end.
    ManagerCurrentPage::instance()->saveCurrentPage();

    QCOMPARE(component->record(QStringLiteral("1024"))->geometry().pos(), QPointF(350, 230));
    QCOMPARE(component->record(QStringLiteral("1024"))->geometry().size(), QSize(100, 50));
    QCOMPARE(component->record(QStringLiteral("320"))->geometry().pos(), QPointF(100, 100));
    QVERIFY(!fixture.scene->isModified());
}

void TestPageItem::bottomLayerKeepsItsDistanceToThePageBottom_data()
{
    QTest::addColumn<int>("layerHeight");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<double>("y");
    // The component sits at 900 in a layer 1000 high, 100 above its bottom. The shown y is the
    // page height minus 100: 1400, 500, and -50 clamped to 0.
    QTest::newRow("taller page") << 1000 << 1500 << 1400.0;
    QTest::newRow("shorter page") << 1000 << 600 << 500.0;
    QTest::newRow("negative result is clamped") << 1000 << 50 << 0.0;
}

void TestPageItem::bottomLayerKeepsItsDistanceToThePageBottom()
{
    QFETCH(int, layerHeight);
    QFETCH(int, pageHeight);
    QFETCH(double, y);
    SceneFixture fixture;
    PageTemplate *bottom = fixture.addLayer(1);
    fixture.setPageHeight(bottom, layerHeight);
    fixture.setPageHeight(fixture.page, pageHeight);
    TestComponent *component = addComponent(bottom, QPointF(300, 900));

    fixture.show(fixture.page);

    QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(component)->pos()), QPointF(300, y));
    // The anchoring shifts the item on the scene only; the layer's own record keeps 900, otherwise
    // each page showing the layer would move it.
    QCOMPARE(component->record(QStringLiteral("1024"))->geometry().pos(), QPointF(300, 900));
}

void TestPageItem::removingTheBannerModeWidensAndCentres()
{
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(300, 200), QSize(100, 50));
    component->setBanMode(DataItemBase::BAN_FLUID);
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(component);
    // A fluid banner ignores the stored width of 100 and x of 300: it is 200 wider than the 1024
    // page and centred on 512, so 100 stick out on both sides.
    QCOMPARE(item->rect().size(), QSizeF(1224, 50));
    QCOMPARE(fixture.scene->mapToPage(item->pos()), QPointF(512, 200));

    // Puts the item off centre first, so that the centring after the mode change is visible.
    item->setPosSilently(fixture.scene->mapFromPage(QPointF(100, 200)));
    ItemSpecialProperties properties = item->specialProperties();
    properties.bannerMode = DataItemBase::BAN_NONE;
    item->setSpecialProperties(properties, true);

    QCOMPARE(component->banMode(), int(DataItemBase::BAN_NONE));
    // The rectangle is laid around the item's origin, hence -512 and -25 for a size of 1024 x 50.
    QCOMPARE(item->rect(), QRectF(-512, -25, 1024, 50));
    QCOMPARE(fixture.scene->mapToPage(item->pos()), QPointF(512, 200));
}

void TestPageItem::placeholderIconSide_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("side");
    // Half of 30 is 15; half of 100 would be 50 and is capped at 40; half of 41 is 20.5 and rounds
    // to 21.
    QTest::newRow("narrow item: half its width") << QSizeF(30, 200) << 15;
    QTest::newRow("large item: at most 40") << QSizeF(100, 200) << 40;
    QTest::newRow("odd side rounds half away from zero") << QSizeF(41, 41) << 21;
    QTest::newRow("fractions are dropped first") << QSizeF(41.9, 60) << 21;
}

void TestPageItem::placeholderIconSide()
{
    QFETCH(QSizeF, size);
    QFETCH(int, side);
    QCOMPARE(PageItem::placeholderIconSide(size), side);
}

void TestPageItem::hiddenItemsFollowTheFilter_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("visible");
    QTest::newRow("hidden on the screen") << int(FilterDisplaySettings::DEFAULT_OPTIONS) << false;
    QTest::newRow("all screens shown")
        << int(FilterDisplaySettings::DEFAULT_OPTIONS | FilterDisplaySettings::FilterSeeAllScreens) << true;
}

void TestPageItem::hiddenItemsFollowTheFilter()
{
    QFETCH(int, options);
    QFETCH(bool, visible);
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(300, 200));
    component->record(QStringLiteral("1024"))->setVisible(false);
    ManagerFilterVisibility::instance()->setOptions(options);
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(component);

    QCOMPARE(item->isVisible(), visible);
    QCOMPARE(item->contentItem()->isVisible(), visible);
    // False in both rows: the filter decides what the editor displays and leaves the component's
    // own visibility untouched.
    QVERIFY(!item->isVisibleOnScreen());
    // The manager is one shared instance that outlives the fixture, so the options set above are
    // dropped before the next row.
    ManagerFilterVisibility::instance()->clear();
}

EDITOR_TEST_MAIN(TestPageItem)
#include "tst_pageitem.moc"
