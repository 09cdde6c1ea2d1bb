/*
 * Checks the visibility filter and its isolation mode: the option bits, the signals sent and the
 * items put in the isolation group. The filter and the registry of the current view are singletons
 * whose state would carry over from one test to the next, so cleanup() resets both. The filter is
 * given uids only and reaches the items through the view registered in GuiObjectHandler, which is
 * why the isolation test builds a View, fills its scene and runs with and without registering it.
 */
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/View.h"
#include "EditorTestMain.h"
#include "ManagerCurrentPage/GuiObjectHandler.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "SignalRecorder.h"
#include "TestComponent.h"
#include "TestEditorItems.h"

namespace {

// Adds a selectable item showing a component with the uid; a page item of a
// group unless plain (the isolation group holds members of groups only).
GraphicsItemEditor *addItem(Scene *scene, const QString &uid, bool plain = false)
{
    auto *component = new TestComponent();
    component->forceUID(uid);
    GraphicsItemEditor *item =
        plain ? static_cast<GraphicsItemEditor *>(new OwningItem<PlainItem>) : new OwningItem<PageItem>;
    item->setData(component);
    if (auto *pageItem = dynamic_cast<PageItem *>(item)) {
        ItemSpecialProperties properties;
        properties.groupUid = QStringLiteral("group");
        pageItem->setSpecialProperties(properties, false);
    }
    // Qt leaves an item unselected when setSelected(true) comes before this flag. The selection
    // matters later: isolateElements() expects it to be cleared when a view is registered.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    scene->addItem(item);
    item->setSelected(true);
    return item;
}

QStringList isolatedUids(Scene *scene)
{
    QStringList uids;
    for (GraphicsItemEditor *item : scene->editorItems()) {
        if (item->isInIsolationGroup())
            uids << item->uid();
    }
    // Sorted so that a comparison does not depend on the order in which the scene lists its items.
    uids.sort();
    return uids;
}

} // namespace

// The visibility filter and the isolation mode.
class TestFilterVisibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        ManagerFilterVisibility::instance()->clear();
        GuiObjectHandler::instance()->setView(nullptr);
    }

    void defaults()
    {
        FilterDisplaySettings settings;
        QCOMPARE(settings.options(), 12);
        QCOMPARE(ManagerFilterVisibility::instance()->settings().options(), 12);
        QVERIFY(!ManagerFilterVisibility::instance()->isIsolationActive());
    }

    void setOptionsAnnouncesOnce()
    {
        ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
        QSignalSpy changed(filter, &ManagerFilterVisibility::visibilityFilteringChanged);
        // The new value replaces the old one: adding 9 to the bits of the default 12 would give
        // 13, while 9 is expected.
        filter->setOptions(FilterDisplaySettings::FilterSeeAllScreens |
                           FilterDisplaySettings::FilterSeeLayers);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(filter->settings().options(), 9);
        QVERIFY(filter->settings().testOption(FilterDisplaySettings::FilterSeeAllScreens));
        QVERIFY(!filter->settings().testOption(FilterDisplaySettings::FilterSeeAllNoMasquedElements));
    }

    void clearSignalOrder_data()
    {
        QTest::addColumn<bool>("isolated");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("isolation on: isolation, then filter") << true << QStringList{"isolation", "filter"};
        QTest::newRow("isolation off: filter only") << false << QStringList{"filter"};
    }
    void clearSignalOrder()
    {
        QFETCH(bool, isolated);
        QFETCH(QStringList, events);
        ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
        // Differs from the default 12, so that finding 12 after clear() proves a reset.
        filter->setOptions(63);
        if (isolated)
            filter->isolateElements({});
        // Attached after the set-up, so only the signals of clear() are recorded. One recorder for
        // both signals keeps their relative order, which two separate spies would not show.
        SignalRecorder recorder;
        recorder.watch(filter, &ManagerFilterVisibility::isolationGroupStateChanged, "isolation");
        recorder.watch(filter, &ManagerFilterVisibility::visibilityFilteringChanged, "filter");
        filter->clear();
        QCOMPARE(recorder.events, events);
        QCOMPARE(filter->settings().options(), 12);
        QVERIFY(!filter->isIsolationActive());
    }

    void closeIsolationTwiceAnnouncesOnce()
    {
        ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
        filter->isolateElements({});
        // Created after isolateElements(), so it counts closings only; the second call finds
        // isolation off and must stay silent.
        QSignalSpy isolation(filter, &ManagerFilterVisibility::isolationGroupStateChanged);
        filter->closeIsolation();
        filter->closeIsolation();
        QCOMPARE(isolation.count(), 1);
        QVERIFY(!filter->isIsolationActive());
    }

    void isolateElements_data()
    {
        QTest::addColumn<bool>("withView");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QStringList>("group");
        QTest::newRow("page items join; other items and unknown uids are skipped")
            << true << QStringList{"p1", "guide", "unknown"} << QStringList{"p1"};
        QTest::newRow("an empty list: isolation on with an empty group")
            << true << QStringList() << QStringList();
        QTest::newRow("the former group is replaced") << true << QStringList{"p3"} << QStringList{"p3"};
        QTest::newRow("without a view: isolation on") << false << QStringList{"p1"} << QStringList{"p2"};
    }
    void isolateElements()
    {
        QFETCH(bool, withView);
        QFETCH(QStringList, uids);
        QFETCH(QStringList, group);
        View view(nullptr);
        Scene *scene = view.editorScene();
        for (const char *uid : {"p1", "p2", "p3"})
            addItem(scene, uid);
        addItem(scene, "guide", true);
        // p2 starts in the group without the filter's help. With a view it must be gone after
        // isolating p3; without one the filter cannot reach the scene and p2 stays, which is the
        // group expected in the last row.
        scene->findItemByUid("p2")->setInIsolationGroup(true);
        if (withView)
            GuiObjectHandler::instance()->setView(&view);
        ManagerFilterVisibility *filter = ManagerFilterVisibility::instance();
        QSignalSpy isolation(filter, &ManagerFilterVisibility::isolationGroupStateChanged);

        filter->isolateElements(uids);
        // The same list is announced again, hence two signals, and must leave the same group as
        // the first call.
        filter->isolateElements(uids);
        QCOMPARE(isolation.count(), 2);
        QVERIFY(filter->isIsolationActive());
        QCOMPARE(isolatedUids(scene), group);
        // addItem() selected all four items, so without a view they are still selected and both
        // sides are false.
        QCOMPARE(scene->selectedItems().isEmpty(), withView);

        filter->closeIsolation();
        QCOMPARE(isolatedUids(scene).isEmpty(), withView);
    }

    void registryForgetsDestroyedView()
    {
        auto view = std::make_unique<View>(nullptr);
        GuiObjectHandler::instance()->setView(view.get());
        QCOMPARE(GuiObjectHandler::instance()->editorScene(), view->editorScene());
        // Destroyed while still registered: the registry must drop the pointer on its own.
        view.reset();
        QVERIFY(!GuiObjectHandler::instance()->view());
        QVERIFY(!GuiObjectHandler::instance()->editorScene());
    }
};

EDITOR_TEST_MAIN(TestFilterVisibility)
#include "tst_filtervisibility.moc"
