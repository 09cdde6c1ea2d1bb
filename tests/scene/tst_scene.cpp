/*
 * Tests the editing scene with its view and the background picture loader. Most tests prepare a
 * page in a SceneFixture, show it, and then compare scene values, component records or painted
 * pixels. Some controllers are shared instances, namely the current page, the screen and the
 * signal connector, so state changed there reaches beyond one fixture. Painting is checked by
 * single pixels whose expected colours follow from the page colour, the surround and a
 * two-coloured tile. Pictures arrive asynchronously, so those checks wait with a timeout.
 */
#include "Controls/ImageLoader.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DragDrop/DragContainerObject.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/ViewEditorZoomChangeInfo.h"
#include "EditorTestMain.h"
#include "GuiDraggableItemFrameWork2/AutoScrollDraggableItemViewMgr.h"
#include "Project/ImageParametersAppSettings.h"
#include "ResourceHandlers/ReferentielFiles/RefResourceFileEntry.h"
#include "ResourceHandlers/ReferentielFiles/ReferentielResourcesHandler.h"
#include "SceneFixture.h"

#include <QImage>
#include <QPainter>
#include <QThread>

namespace {

// The colour of the scene point (page coordinates) as the scene paints it.
QColor scenePixel(Scene *scene, const QPointF &pagePoint)
{
    // One scene unit is rendered into one image pixel, so no scaling blends in neighbouring
    // colours.
    const QRectF area(scene->mapFromPage(pagePoint), QSizeF(1, 1));
    QImage image(1, 1, QImage::Format_ARGB32);
    // A new QImage has undefined contents; starting transparent keeps leftovers out of the result.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(0, 0, 1, 1), area);
    painter.end();
    return image.pixelColor(0, 0);
}

QString writePicture(const QString &path)
{
    // Left half green, right half blue: shows where each tile starts.
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QPainter painter(&picture);
    painter.fillRect(10, 0, 10, 20, Qt::blue);
    // Painting has to be finished before the picture is written.
    painter.end();
    // PNG is lossless, so the colours can later be compared exactly.
    picture.save(path, "PNG");
    // Handing the path back lets callers write the file inside another call's arguments.
    return path;
}

} // namespace

// The editing scene: what it places for a page, the z repair, its height,
// the selection and modified flags, the view's zoom and modifiers, and what
// it paints.
class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerTestComponents(); }
    void pageShowsItsTemplateLayers_data();
    void pageShowsItsTemplateLayers();
    void repeatedZValuesAreSpreadOut_data();
    void repeatedZValuesAreSpreadOut();
    void sceneHeight_data();
    void sceneHeight();
    void addedItemsGoAboveThePage();
    void showingAnotherPageSavesTheModifiedOne();
    void showingAnotherPageAnnouncesAnEmptySelection();
    void reloadKeepsUnsavedChanges_data();
    void reloadKeepsUnsavedChanges();
    void zoomIsKeptPerScreen();
    void shiftAndCtrlAreSwapped_data();
    void shiftAndCtrlAreSwapped();
    void autoScrollStep_data();
    void autoScrollStep();
    void viewScrollsAtItsBottomEdge();
    void captionOfEmptyPages_data();
    void captionOfEmptyPages();
    void captionFontSize_data();
    void captionFontSize();
    void backgroundColour();
    void pageFollowsItsBarWhileDragged();
    void backgroundPictureIsTiled_data();
    void backgroundPictureIsTiled();
    void pictureIsReadAsImageOffTheGuiThread();
};

void TestScene::pageShowsItsTemplateLayers_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("label");
    // The layer numbers tell the owners apart: 0 for the page, 1 and 2 for the master templates, 3
    // and 4 for the page's own layers.
    QTest::newRow("the page itself") << "page" << 0 << "Current page";
    QTest::newRow("master template") << "master" << 1 << "[MASTER]";
    QTest::newRow("master bottom template") << "master bottom" << 2 << "[MASTER bottom]";
    QTest::newRow("the page's top layer") << "top" << 3 << "Layer called top";
    QTest::newRow("the page's bottom layer") << "bottom" << 4 << "Layer called bottom";
}

void TestScene::pageShowsItsTemplateLayers()
{
    QFETCH(QString, owner);
    QFETCH(int, layer);
    QFETCH(QString, label);
    SceneFixture fixture;
    PageTemplate *top = fixture.addLayer(0);
    // Set before the page is shown, as the expected caption "Layer called top" is built from it.
    top->pageData()->setLabel(QStringLiteral("top"));
    PageTemplate *bottom = fixture.addLayer(1);
    bottom->pageData()->setLabel(QStringLiteral("bottom"));
    const QMap<QString, BasePage *> owners{{"page", fixture.page},
                                           {"master", fixture.master()},
                                           {"master bottom", fixture.masterBottom()},
                                           {"top", top},
                                           {"bottom", bottom}};
    QMap<QString, TestComponent *> components;
    // One component per owner, all at the same place, so only the z values decide which is on top.
    for (auto it = owners.begin(); it != owners.end(); ++it)
        components.insert(it.key(), addComponent(it.value(), QPointF(200, 200)));

    fixture.show(fixture.page);

    // Each of the five owners contributes exactly one item; a layer placed twice or left out
    // changes the count.
    QCOMPARE(fixture.scene->pageItems().size(), owners.size());
    PageItem *item = fixture.itemOf(components.value(owner));
    QVERIFY(item);
    QCOMPARE(item->pageContext().layer(), layer);
    QCOMPARE(item->pageContext().layerLabel(), label);
    QCOMPARE(item->belongsToCurrentPage(), owner == QLatin1String("page"));
    // Master below the layers, the layers below the page and its master bottom.
    const auto zOf = [&](const char *name) {
        return fixture.itemOf(components.value(name))->zValue();
    };
    QVERIFY(zOf("master") < zOf("top"));
    QVERIFY(zOf("top") < zOf("bottom"));
    QVERIFY(zOf("bottom") < zOf("page"));
    // Equal, not above: components of the master bottom template share the z value of the page's
    // own.
    QCOMPARE(zOf("master bottom"), zOf("page"));
}

void TestScene::repeatedZValuesAreSpreadOut_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("loaded");
    // The loaded values work out as the stored value plus five times its rank: 3 + 0, 3 + 5 and 7
    // + 10. The 7 moves too, although it was not repeated.
    QTest::newRow("a repeated value spreads all of them") << QList<int>{3, 3, 7} << QList<int>{3, 8, 17};
    // Without a repetition nothing is changed, not even when the values are out of order.
    QTest::newRow("distinct values are kept") << QList<int>{3, 1, 7} << QList<int>{3, 1, 7};
    QTest::newRow("all equal") << QList<int>{0, 0} << QList<int>{0, 5};
}

void TestScene::repeatedZValuesAreSpreadOut()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, loaded);
    SceneFixture fixture;
    QList<TestComponent *> components;
    for (int z : stored)
        components << addComponent(fixture.page, QPointF(100, 100), QSize(50, 50), z);

    fixture.show(fixture.page);

    QList<int> values;
    // Read from the components and not from the items: the repair has to reach the page's data.
    for (TestComponent *component : components)
        values << component->z();
    QCOMPARE(values, loaded);
}

void TestScene::sceneHeight_data()
{
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<int>("componentBottom");
    QTest::addColumn<int>("sceneHeight");
    QTest::newRow("short page gets the minimum") << 400 << 0 << 1000;
    // With a reserve of 100, 1150 becomes 1250 and rounds up to 1300; 1000 becomes 1100, already a
    // full hundred. A page of 400 stays under the minimum of 1000.
    QTest::newRow("page plus reserve rounded up to the hundred") << 1150 << 0 << 1300;
    QTest::newRow("exact hundreds stay") << 1000 << 0 << 1100;
    QTest::newRow("a component lower than that extends the scene") << 400 << 1500 << 1500;
}

void TestScene::sceneHeight()
{
    QFETCH(int, pageHeight);
    QFETCH(int, componentBottom);
    QFETCH(int, sceneHeight);
    SceneFixture fixture;
    fixture.setPageHeight(fixture.page, pageHeight);
    // Zero stands for no component. Otherwise the centre is 50 above the wanted bottom, half of
    // the height of 100, so 1450 ends at 1500.
    if (componentBottom > 0)
        addComponent(fixture.page, QPointF(100, componentBottom - 50), QSize(100, 100));

    fixture.show(fixture.page);

    // The minimum and the reserve enlarge the scene only; the page keeps its own height.
    QCOMPARE(fixture.scene->pageSize().height(), pageHeight);
    QCOMPARE(fixture.scene->sceneRect(), QRectF(0, 0, 1024 + 40, sceneHeight));
}

void TestScene::addedItemsGoAboveThePage()
{
    SceneFixture fixture;
    // The z value 12 is the highest on the page and decides where the added items start.
    addComponent(fixture.page, QPointF(100, 100), QSize(50, 50), 12);
    fixture.show(fixture.page);
    DragContainerObject container;
    for (int z : {0, 1, 2}) {
        auto *component = new TestComponent();
        component->place(QStringLiteral("1024"), QSize(40, 40), QPointF(300, 300));
        component->setZ(z);
        container.objects().append(component);
    }
    InsertionContext context(InsertionMode::Paste, fixture.project.get(), fixture.scene);

    // The components travel as serialized text, the way a paste or a drop would hand them over.
    const QStringList uids = fixture.scene->addItemsFromData(container.toString().toUtf8(), context);

    QCOMPARE(uids.size(), 3);
    QCOMPARE(context.itemCount(), 3);
    QList<int> zs;
    for (const QString &uid : uids) {
        auto *item = dynamic_cast<PageItem *>(fixture.scene->findItemByUid(uid));
        QVERIFY(item);
        // An added item has to be in the page's data as well as on the scene, otherwise it would
        // be lost on saving.
        QVERIFY(fixture.page->pageData()->itemByUid(uid));
        zs << item->componentZ();
    }
    // The lowest added item goes 5 above the page's highest: 12 + 5 = 17. The others keep their
    // distance to it, which preserves their stacking.
    QCOMPARE(zs, (QList<int>{17, 18, 19}));
    QVERIFY(fixture.scene->isModified());
    // Data that cannot be read as a container gives an empty list.
    QVERIFY(fixture.scene->addItemsFromData("not a container", context).isEmpty());
}

void TestScene::showingAnotherPageSavesTheModifiedOne()
{
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    // An empty PageData written as XML serves as the second, blank page.
    BasePage *other = fixture.project->insertPageFromXml(PageData().toString());
    fixture.show(fixture.page);
    fixture.itemOf(component)->setPosSilently(fixture.scene->mapFromPage(QPointF(300, 250)));
    // The flag is set by hand and does not depend on the move above raising it.
    fixture.scene->setFlagModified(true);

    // Nothing is saved explicitly before this: showing the other page has to write the first one
    // back.
    fixture.show(other);

    QCOMPARE(component->record(QStringLiteral("1024"))->geometry().pos(), QPointF(300, 250));
    QVERIFY(!fixture.page->isModified());
    QVERIFY(!fixture.scene->isModified());
    QCOMPARE(ManagerCurrentPage::instance()->currentPage(), other);
    // The file is read into a fresh object, so the check sees what was written to disk and not the
    // page in memory.
    PageData reread;
    QVERIFY(reread.read(fixture.project->subFolderPath(Project::FOLDER_PAGES) + fixture.page->uid() +
                        QStringLiteral(".xml")));
    auto *saved = dynamic_cast<TestComponent *>(reread.itemByUid(component->getUID()));
    // Fails both when the uid is absent from the file and when the item was read as another type.
    QVERIFY(saved);
    QCOMPARE(saved->record(QStringLiteral("1024"))->geometry().pos(), QPointF(300, 250));
}

void TestScene::showingAnotherPageAnnouncesAnEmptySelection()
{
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    BasePage *other = fixture.project->insertPageFromXml(PageData().toString());
    fixture.show(fixture.page);
    QList<SelectionChangeObject> announced;
    // The scene is the context object, so the connection to the shared connector ends with it.
    connect(GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::selectionChangeFromScene,
            fixture.scene, [&announced](const SelectionChangeObject &change) { announced << change; });
    fixture.scene->selectItemsWithIds({component->getUID()}, false);
    // Makes sure there was a selection to lose; without it the final check would prove little.
    QCOMPARE(announced.last().kind, int(SelectionChangeObject::KIND_ONE));

    fixture.show(other);

    // Showing a page has to announce the empty selection, or listeners would go on referring to an
    // item of the page left behind.
    QCOMPARE(announced.last().kind, int(SelectionChangeObject::KIND_NOTHING));
    QVERIFY(!announced.last().item);
}

void TestScene::reloadKeepsUnsavedChanges_data()
{
    QTest::addColumn<bool>("templateChange");
    QTest::addColumn<bool>("modified");
    QTest::newRow("template change of a modified page") << true << true;
    QTest::newRow("background change of a modified page") << false << true;
    QTest::newRow("template change of a saved page") << true << false;
}

void TestScene::reloadKeepsUnsavedChanges()
{
    QFETCH(bool, templateChange);
    QFETCH(bool, modified);
    SceneFixture fixture;
    TestComponent *component = addComponent(fixture.page, QPointF(200, 200));
    fixture.show(fixture.page);
    // The move exists only on the item so far; the reload has to carry it into the data before
    // items are placed again.
    fixture.itemOf(component)->setPosSilently(fixture.scene->mapFromPage(QPointF(260, 240)));
    fixture.scene->setFlagModified(modified);

    ManagerCurrentPage *manager = ManagerCurrentPage::instance();
    if (templateChange)
        emit manager->currentPageTemplateChanged();
    else
        emit manager->backgroundPropertiesChanged();

    // The reload neither raises the flag of a saved page nor clears that of a modified one.
    QCOMPARE(fixture.scene->isModified(), modified);
    // Looked up again because a reload may replace the items; a pointer from before it must not be
    // used.
    PageItem *reloaded = fixture.itemOf(component);
    QCOMPARE(fixture.scene->mapToPage(reloaded->pos()), QPointF(260, 240));
    manager->saveCurrentPage();
    QVERIFY(!fixture.scene->isModified());
    // The page's file has to be there in each row, including the one whose flag was never raised.
    QCOMPARE(QFileInfo::exists(fixture.project->subFolderPath(Project::FOLDER_PAGES) + fixture.page->uid() +
                               QStringLiteral(".xml")),
             true);
}

void TestScene::zoomIsKeptPerScreen()
{
    SceneFixture fixture;
    fixture.show(fixture.page);
    ViewEditorZoomChangeInfo zoom;
    zoom.percent = 150;
    emit GuiEditorSignalConnector::instance()->viewEditorZoomChange(zoom);
    QCOMPARE(fixture.view->zoom(), 1.5);

    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
    // A screen without a zoom of its own starts at 100 percent and does not inherit the 1.5 of the
    // screen left.
    QCOMPARE(fixture.view->zoom(), 1.0);
    QCOMPARE(fixture.scene->pageSize().width(), 320);
    zoom.percent = 80;
    emit GuiEditorSignalConnector::instance()->viewEditorZoomChange(zoom);

    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
    QCOMPARE(fixture.view->zoom(), 1.5);
    // The horizontal scale of the view itself: the remembered zoom has to be applied again and not
    // only reported.
    QCOMPARE(fixture.view->transform().m11(), 1.5);
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("320")));
    QCOMPARE(fixture.view->zoom(), 0.8);
    QCOMPARE(fixture.view->verticalScrollBar()->value(), 0);
    // The screen manager is shared, and other tests place and read their components on the 1024
    // screen.
    ScreenRespManager::instance()->changeScreen(ScreenResponsive(QStringLiteral("1024")));
}

void TestScene::shiftAndCtrlAreSwapped_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("seen");
    QTest::newRow("shift becomes ctrl") << int(Qt::ShiftModifier) << int(Qt::ControlModifier);
    QTest::newRow("ctrl becomes shift") << int(Qt::ControlModifier) << int(Qt::ShiftModifier);
    // Not a pure exchange: Shift wins when both are held.
    QTest::newRow("both give ctrl alone")
        << int(Qt::ShiftModifier | Qt::ControlModifier) << int(Qt::ControlModifier);
    // Holding Shift gives Ctrl and nothing else, so Alt is lost here, while Alt alone passes
    // through unchanged.
    QTest::newRow("alt with shift is dropped")
        << int(Qt::ShiftModifier | Qt::AltModifier) << int(Qt::ControlModifier);
    QTest::newRow("alt alone is kept") << int(Qt::AltModifier) << int(Qt::AltModifier);
    QTest::newRow("nothing held") << int(Qt::NoModifier) << int(Qt::NoModifier);
}

void TestScene::shiftAndCtrlAreSwapped()
{
    QFETCH(int, held);
    QFETCH(int, seen);
    // QGraphicsView extends a selection with Ctrl, so turning the user's Shift into Ctrl is what
    // makes Shift add to the selection.
    QCOMPARE(int(View::swapShiftAndCtrl(Qt::KeyboardModifiers(held))), seen);
}

void TestScene::autoScrollStep_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("step");
    // The rows fit a border of 40 pixels and a quarter of the distance into it, limited to 40. At
    // 0 that is -40 / 4 = -10, at 39 it is -1 / 4, which truncates to 0, and at 400 it is 40 / 4 =
    // 10.
    QTest::newRow("at the top edge") << 0 << -10;
    QTest::newRow("far above the view") << -200 << -40;
    QTest::newRow("just inside the top border") << 39 << 0;
    QTest::newRow("middle") << 200 << 0;
    QTest::newRow("at the bottom edge") << 400 << 10;
    QTest::newRow("far below the view") << 600 << 40;
}

void TestScene::autoScrollStep()
{
    QFETCH(int, y);
    QFETCH(int, step);
    QCOMPARE(AutoScrollDraggableItemViewMgr::scrollStep(y, 400), step);
}

void TestScene::viewScrollsAtItsBottomEdge()
{
    SceneFixture fixture;
    // Gives the view enough to scroll, so the bar is not stopped by its maximum.
    fixture.setPageHeight(fixture.page, 3000);
    fixture.show(fixture.page);
    QScrollBar *bar = fixture.view->verticalScrollBar();
    bar->setValue(100);
    // 200 pixels below the view is far enough for the largest step of 40.
    QCursor::setPos(fixture.view->mapToGlobal(QPoint(300, fixture.view->height() + 200)));
    // Called directly, so exactly one step is made without waiting for a timer: 100 + 40 = 140.
    fixture.scene->autoScroll().onAutoScrollEvent();
    QCOMPARE(bar->value(), 140);
}

void TestScene::captionOfEmptyPages_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("withComponent");
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty home page") << "home" << false << "This is your home page, description";
    QTest::newRow("other empty page") << "other" << false << "This is a empty page, description";
    QTest::newRow("master template") << "master" << false << "This is a MASTER template, description";
    QTest::newRow("master bottom template")
        << "master bottom" << false << "This is a MASTER Bottom template, description";
    QTest::newRow("other template") << "layer" << false << "This is a template, description";
    QTest::newRow("page with a component") << "home" << true << "";
    // The page itself stays empty here. The component comes from its master, and that is enough to
    // drop the caption.
    QTest::newRow("page whose master has a component") << "other" << true << "";
}

void TestScene::captionOfEmptyPages()
{
    QFETCH(QString, shown);
    QFETCH(bool, withComponent);
    QFETCH(QString, caption);
    SceneFixture fixture;
    // All five pages are created for each row, so the rows differ only in which page is shown and
    // whether a component exists.
    const QMap<QString, BasePage *> pages{
        {"home", fixture.page},
        {"other", fixture.project->insertPageFromXml(PageData().toString())},
        {"master", fixture.master()},
        {"master bottom", fixture.masterBottom()},
        {"layer", fixture.addLayer(0)}};
    // The component goes on the home page itself or, for the other page, on the master. The cast
    // gives both branches of the conditional the same type.
    if (withComponent)
        addComponent(shown == QLatin1String("home") ? static_cast<BasePage *>(fixture.page)
                                                    : fixture.master(),
                     QPointF(100, 100));

    fixture.show(pages.value(shown));

    QCOMPARE(fixture.scene->emptyPageCaption(), caption);
}

void TestScene::captionFontSize_data()
{
    QTest::addColumn<double>("sceneWidth");
    QTest::addColumn<int>("fontSize");
    // 360 and 1064 are the scene widths of the 320 and 1024 screens, page width plus 40. The limit
    // is a box width of 750, and a scene of exactly that width still keeps the requested 25.
    QTest::newRow("narrow scene uses small text") << 360.0 << 14;
    QTest::newRow("wide scene keeps the size") << 1064.0 << 25;
    QTest::newRow("exactly the box width keeps the size") << 750.0 << 25;
}

void TestScene::captionFontSize()
{
    QFETCH(double, sceneWidth);
    QFETCH(int, fontSize);
    QCOMPARE(Scene::captionFontSize(sceneWidth, 25), fontSize);
}

void TestScene::backgroundColour()
{
    SceneFixture fixture;
    fixture.page->pageData()->properties().backgroundColor().setColor(Qt::red);
    // No resource has this uid, so the page has to fall back to its plain colour.
    fixture.page->pageData()->properties().backgroundImage().setUuidRes(QStringLiteral("missing"));
    // Keeps the page from counting as empty, as its caption could otherwise be painted over the
    // tested points. It lies far away from them.
    addComponent(fixture.page, QPointF(900, 900), QSize(10, 10));
    fixture.show(fixture.page);

    QCOMPARE(scenePixel(fixture.scene, QPointF(10, 10)), QColor(Qt::red));
    // Left of the page's edge, in the margin, where the surround colour shows and the page colour
    // must not.
    QCOMPARE(scenePixel(fixture.scene, QPointF(-10, 10)), QColor(QStringLiteral("#2e2c2c")));
    QVERIFY(fixture.scene->backgroundPicture().isNull());
}

// The page (white) ends at its bar while the bar is dragged, before the
// height is committed at the release; below it the surround shows.
void TestScene::pageFollowsItsBarWhileDragged()
{
    SceneFixture fixture;
    fixture.setPageHeight(fixture.page, 700);
    fixture.show(fixture.page);
    const QColor surround(QStringLiteral("#2e2c2c"));
    QCOMPARE(fixture.viewPixel(QPointF(30, 650)), QColor(Qt::white));

    // The mouse points lie 20 below the page heights they stand for: 720 grabs the bar of the page
    // 700 high, 520 puts it at 500 and 770 at 750.
    fixture.mouse(QEvent::MouseButtonPress, QPointF(500, 720), Qt::LeftButton);
    fixture.mouse(QEvent::MouseMove, QPointF(500, 620), Qt::LeftButton);
    fixture.mouse(QEvent::MouseMove, QPointF(500, 520), Qt::LeftButton);
    QCOMPARE(fixture.viewPixel(QPointF(30, 490)), QColor(Qt::white));
    // 550 was inside the page before the drag and is now below the bar at 500, although the button
    // is still down.
    QCOMPARE(fixture.viewPixel(QPointF(30, 550)), surround);
    QCOMPARE(fixture.viewPixel(QPointF(30, 650)), surround);

    // Dragging back down past the starting height has to extend the page again in the same drag.
    fixture.mouse(QEvent::MouseMove, QPointF(500, 770), Qt::LeftButton);
    QCOMPARE(fixture.viewPixel(QPointF(30, 740)), QColor(Qt::white));
    fixture.mouse(QEvent::MouseButtonRelease, QPointF(500, 770), Qt::NoButton);
    // The new height reaches the page's data with the release: 700 plus the 50 dragged in total.
    QCOMPARE(fixture.scene->pageSize().height(), 750);
    QCOMPARE(fixture.viewPixel(QPointF(30, 740)), QColor(Qt::white));
    QCOMPARE(fixture.viewPixel(QPointF(30, 770)), surround);
}

void TestScene::backgroundPictureIsTiled_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QColor>("firstTile");
    QTest::addColumn<QColor>("rightTile");
    QTest::addColumn<QColor>("lowerTile");
    // A tile starts green, so green at a later tile's start means it was drawn and red means the
    // page colour shows through.
    QTest::newRow("repeated both ways")
        << true << true << QColor(Qt::green) << QColor(Qt::green) << QColor(Qt::green);
    QTest::newRow("repeated across only")
        << true << false << QColor(Qt::green) << QColor(Qt::green) << QColor(Qt::red);
    QTest::newRow("repeated down only")
        << false << true << QColor(Qt::green) << QColor(Qt::red) << QColor(Qt::green);
    QTest::newRow("drawn once") << false << false << QColor(Qt::green) << QColor(Qt::red) << QColor(Qt::red);
}

void TestScene::backgroundPictureIsTiled()
{
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QColor, firstTile);
    QFETCH(QColor, rightTile);
    QFETCH(QColor, lowerTile);
    SceneFixture fixture;
    // The picture is imported as a project resource first, because the page refers to its
    // background by uid and not by path.
    const ResourceAddedStatus imported = fixture.project->resourcesHandler()->add(
        RefResourceFileEntry::TYPE_IMAGE, writePicture(fixture.dir.filePath(QStringLiteral("tile.png"))),
        ImageParametersAppSettings());
    QVERIFY(imported.isSuccess());
    PagePropertiesDatas &properties = fixture.page->pageData()->properties();
    properties.backgroundColor().setColor(Qt::red);
    properties.backgroundImage().setUuidRes(imported.uid());
    properties.setRepeatHorizontal(horizontal);
    properties.setRepeatVertical(vertical);
    // Prevents the empty-page caption from covering the tested points.
    addComponent(fixture.page, QPointF(900, 900), QSize(10, 10));

    fixture.show(fixture.page);
    // The picture is loaded in the background, so the test keeps the event loop running until it
    // arrives.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.scene->backgroundPicture().isNull(), TEST_WAIT_MS);

    QTRY_COMPARE_WITH_TIMEOUT(scenePixel(fixture.scene, QPointF(5, 5)), firstTile, TEST_WAIT_MS);
    // Blue at x 15 shows that the picture of 20 pixels is drawn at its own size, with the colour
    // change at 10.
    QCOMPARE(scenePixel(fixture.scene, QPointF(15, 5)), QColor(Qt::blue));
    // x 25 is 5 pixels into a second tile to the right, and y 25 below is the same in the next
    // row.
    QCOMPARE(scenePixel(fixture.scene, QPointF(25, 5)), rightTile);
    QCOMPARE(scenePixel(fixture.scene, QPointF(5, 25)), lowerTile);
}

void TestScene::pictureIsReadAsImageOffTheGuiThread()
{
    QTemporaryDir dir;
    const QString path = writePicture(dir.filePath(QStringLiteral("picture.png")));
    ImageLoader loader;
    QThread *readingThread = nullptr;
    QImage read;
    connect(
        &loader, &ImageLoader::imageLoaded, &loader,
        [&](const QImage &image) {
            readingThread = QThread::currentThread();
            // Written on the loader's thread; the test reads both variables only after the thread
            // has finished.
            read = image;
        },
        Qt::DirectConnection);
    QSignalSpy finished(&loader, &QThread::finished);

    // An empty path is refused and must not start the thread, as exactly one finish is expected
    // below.
    QVERIFY(!loader.load(QString(), QSize(), false));
    QVERIFY(loader.load(path, QSize(10, 40), false));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TEST_WAIT_MS);

    QVERIFY(readingThread && readingThread != QThread::currentThread());
    // The picture of 20 x 20 is fitted into 10 x 40 with its proportions kept: the width allows a
    // factor of 0.5, which gives 10 x 10.
    QCOMPARE(read.size(), QSize(10, 10));
}

EDITOR_TEST_MAIN(TestScene)
#include "tst_scene.moc"
