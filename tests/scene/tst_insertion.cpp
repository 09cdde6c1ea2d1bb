#include "ComponentItems/WebAnchor/AnchorItem.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/SceneEditorActionsHandler.h"
#include "EditorPixel/Undo/EditorUndoRedoStack.h"
#include "EditorTestMain.h"
#include "MainToolBarAndMenu/DraggableButton.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "QueuedCalls.h"
#include "SceneFixture.h"
#include "ScriptedMessageBoxes.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

const int PAGE_HEIGHT = 3000;
const int SCROLL = 1200;

// The serialized container of the objects, as a palette button or the
// clipboard carries it.
QByteArray containerXml(const QList<Serializable *> &objects)
{
    DragContainerObject container;
    for (Serializable *object : objects)
        container.append(object);
    return container.toString().toUtf8();
}

TestComponent *newComponent(const QPointF &centre, const QSize &size)
{
    auto *component = new TestComponent();
    component->place(QStringLiteral("1024"), size, centre);
    return component;
}

// The page shown 3000 pixels high, the view scrolled down to page y 1200
// (or as far as it goes for SCROLL_END).
const int SCROLL_END = -1;
void showScrolledPage(SceneFixture &fixture, int scroll = SCROLL)
{
    fixture.setPageHeight(fixture.page, PAGE_HEIGHT);
    fixture.show(fixture.page);
    // The view scrolls a newly shown page to its top a moment later: that
    // is over before the test scrolls.
    QVERIFY(waitPastQueuedCalls());
    QScrollBar *bar = fixture.view->verticalScrollBar();
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > SCROLL, TEST_WAIT_MS);
    bar->setValue(scroll == SCROLL_END ? bar->maximum() : scroll);
}

// Drags the mime data into the view and drops it at the page point: the
// view takes a drop only where it accepted the drag's entry.
void dropAt(SceneFixture &fixture, const QPointF &pagePoint, QMimeData *mime)
{
    const QPoint at = fixture.view->mapFromScene(fixture.scene->mapFromPage(pagePoint));
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture.view->viewport(), &drop);
}

QMimeData *itemsMime(const QByteArray &xml)
{
    auto *mime = new QMimeData();
    mime->setData(MimeTypes::items(), xml);
    return mime;
}

// The page items added by the action: those whose uid was not on the page.
QList<PageItem *> addedItems(const SceneFixture &fixture, const QStringList &before)
{
    QList<PageItem *> added;
    for (PageItem *item : fixture.scene->pageItems()) {
        if (!before.contains(item->uid()))
            added << item;
    }
    return added;
}

// A kind this editor has no scene item for.
class UnshownComponent : public TestComponent
{
    S_OBJECT(UnshownComponent)
public:
    GraphicsItemEditor *createEditorItem() override { return nullptr; }
    ComponentDescriptor descriptor() const override
    {
        ComponentDescriptor descriptor = TestComponent::descriptor();
        descriptor.name = QStringLiteral("Unshown kind");
        return descriptor;
    }
};

QStringList pageItemUids(const SceneFixture &fixture)
{
    QStringList uids;
    for (PageItem *item : fixture.scene->pageItems())
        uids << item->uid();
    return uids;
}

} // namespace

// Where the editor puts what the user adds to the page: a palette button's
// click, a drop, a paste and a duplicate on a scrolled view, and objects the
// scene cannot show.
class TestInsertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        Serializable::initClassIdOf<UnshownComponent>(QStringLiteral("UnshownComponent"));
    }
    void newComponentLandsInsideThePageInView_data();
    void newComponentLandsInsideThePageInView();
    void pastedFullWidthBannerSpansTheScene();
    void droppedGuideStandsUnderTheCursor();
    void objectsTheSceneCannotShowAreRefused_data();
    void objectsTheSceneCannotShowAreRefused();
    void anchorsAreAddedAsOneStep_data();
    void anchorsAreAddedAsOneStep();
};

void TestInsertion::newComponentLandsInsideThePageInView_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QPointF>("original");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPointF>("expectedCentre");
    // A palette click puts the default 300 x 100 component 20 pixels inside
    // the top-left of the page in view; a drop centres it on the cursor.
    QTest::newRow("palette click puts the component near the top-left of the view")
        << "click" << SCROLL << QPointF() << QSize() << 0 << QPointF(170, SCROLL + 70);
    QTest::newRow("drop puts the component at the cursor")
        << "drop" << SCROLL << QPointF() << QSize() << 0 << QPointF(400, 1500);
    QTest::newRow("drop near the page's right edge keeps the component on the page")
        << "drop right edge" << SCROLL << QPointF() << QSize() << 0 << QPointF(1024 - 1 - 150, 1500);
    // A copy out of sight moves its top-left 10 pixels inside the view.
    QTest::newRow("paste of a component out of sight brings it into the view")
        << "paste" << SCROLL << QPointF(200, 150) << QSize(100, 50) << 0 << QPointF(60, SCROLL + 35);
    QTest::newRow("duplicate of a component out of sight brings it into the view")
        << "duplicate" << SCROLL << QPointF(200, 150) << QSize(100, 50) << 0 << QPointF(60, SCROLL + 35);
    QTest::newRow("paste of a component in view keeps its place")
        << "paste" << SCROLL << QPointF(300, SCROLL + 200) << QSize(100, 50) << 0
        << QPointF(300, SCROLL + 200);
    // Turned a quarter, 300 x 100 stands 300 high: its centre must be 150
    // above the page bottom for all of it to stay on the page.
    QTest::newRow("paste of a turned component at the page bottom keeps it on the page")
        << "paste" << SCROLL_END << QPointF(300, PAGE_HEIGHT - 60) << QSize(300, 100) << 90
        << QPointF(300, PAGE_HEIGHT - 150);
}

void TestInsertion::newComponentLandsInsideThePageInView()
{
    QFETCH(QString, action);
    QFETCH(int, scroll);
    QFETCH(QPointF, original);
    QFETCH(QSize, size);
    QFETCH(int, rotation);
    QFETCH(QPointF, expectedCentre);
    SceneFixture fixture;
    TestComponent *source = original.isNull() ? nullptr : addComponent(fixture.page, original, size);
    if (source)
        source->record(QStringLiteral("1024"))->geometry().setRotation(rotation);
    showScrolledPage(fixture, scroll);
    const QStringList before = pageItemUids(fixture);
    SceneEditorActionsHandler *actions = fixture.scene->actionsHandler();

    if (action == QLatin1String("click")) {
        DraggableButton button(nullptr, 0);
        button.setDragData(MimeTypes::items(), containerXml({new TestComponent()}));
        // As the tool bar wires its quick-add buttons.
        connect(&button, &DraggableButton::dataClicked, &QuorMainToolbar::addNewComponentThroughClick);
        QTest::mouseClick(&button, Qt::LeftButton);
    } else if (action.startsWith(QLatin1String("drop"))) {
        QMimeData mime;
        mime.setData(MimeTypes::items(), containerXml({new TestComponent()}));
        dropAt(fixture, expectedCentre + QPointF(action == QLatin1String("drop") ? 0 : 140, 0), &mime);
    } else {
        fixture.scene->selectItemsWithIds({source->getUID()}, false);
        if (action == QLatin1String("paste")) {
            actions->copySelectedElements();
            actions->pasteElements();
        } else {
            actions->duplicateSelectedElements();
        }
    }

    const QList<PageItem *> added = addedItems(fixture, before);
    QCOMPARE(added.size(), 1);
    PageItem *item = added.first();
    const QPointF centre = fixture.scene->mapToPage(item->pos());
    QCOMPARE(centre, expectedCentre);
    const QRectF rect = item->boundingRectAt(centre);
    QVERIFY(QRectF(0, 0, 1024, PAGE_HEIGHT).contains(rect));
    const int top = fixture.view->verticalScrollBar()->value();
    QVERIFY(rect.top() >= top && rect.bottom() <= top + fixture.view->viewport()->height());
    // What is shown is what the page will save.
    auto *component = dynamic_cast<TestComponent *>(fixture.page->pageData()->itemByUid(item->uid()));
    QVERIFY(component);
    QCOMPARE(component->record(QStringLiteral("1024"))->geometry().pos(), expectedCentre);
}

void TestInsertion::pastedFullWidthBannerSpansTheScene()
{
    SceneFixture fixture;
    TestComponent *banner = addComponent(fixture.page, QPointF(512, SCROLL + 200), QSize(1224, 100));
    banner->setBanMode(DataItemBase::BAN_FLUID);
    showScrolledPage(fixture);
    const QStringList before = pageItemUids(fixture);
    fixture.scene->selectItemsWithIds({banner->getUID()}, false);

    fixture.scene->actionsHandler()->duplicateSelectedElements();

    const QList<PageItem *> added = addedItems(fixture, before);
    QCOMPARE(added.size(), 1);
    const QRectF rect = added.first()->boundingRectAt(fixture.scene->mapToPage(added.first()->pos()));
    // 100 pixels beyond each side of the 1024 page.
    QCOMPARE(rect.left(), -100.0);
    QCOMPARE(rect.width(), 1224.0);
}

void TestInsertion::droppedGuideStandsUnderTheCursor()
{
    SceneFixture fixture;
    showScrolledPage(fixture);
    auto *guide = new DataMagneticGuide();
    guide->setOrientation(DataMagneticGuide::VERTICAL);
    QMimeData mime;
    mime.setData(MimeTypes::items(), containerXml({guide}));

    dropAt(fixture, QPointF(300, 1500), &mime);

    const QList<GraphicsItemEditor *> guides = fixture.scene->visibleMagneticGuideItems();
    QCOMPARE(guides.size(), 1);
    QCOMPARE(dynamic_cast<DataMagneticGuide *>(guides.first()->data())->guidePosition(), 300);
}

void TestInsertion::objectsTheSceneCannotShowAreRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withComponent");
    QTest::newRow("pasting such an object alone adds nothing and pushes no step") << "paste" << false;
    QTest::newRow("pasting it with a component adds the component only") << "paste" << true;
    QTest::newRow("dropping it adds nothing and pushes no step") << "drop" << false;
}

void TestInsertion::objectsTheSceneCannotShowAreRefused()
{
    QFETCH(QString, action);
    QFETCH(bool, withComponent);
    SceneFixture fixture;
    showScrolledPage(fixture);
    ScriptedMessageBoxes boxes;
    QList<Serializable *> objects{new UnshownComponent()};
    if (withComponent)
        objects << newComponent(QPointF(300, SCROLL + 200), QSize(100, 50));
    const QByteArray xml = containerXml(objects);
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int steps = stack->count();
    const int objectsBefore = fixture.page->pageData()->items().size();

    if (action == QLatin1String("paste")) {
        QApplication::clipboard()->setMimeData(itemsMime(xml));
        fixture.scene->actionsHandler()->pasteElements();
    } else {
        QMimeData mime;
        mime.setData(MimeTypes::items(), xml);
        dropAt(fixture, QPointF(400, 1500), &mime);
    }

    QCOMPARE(fixture.page->pageData()->items().size(), objectsBefore + (withComponent ? 1 : 0));
    QCOMPARE(fixture.scene->pageItems().size(), withComponent ? 1 : 0);
    QCOMPARE(fixture.scene->selectedUids().size(), withComponent ? 1 : 0);
    QCOMPARE(stack->count(), steps + (withComponent ? 1 : 0));
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().kind, MessageBoxKalve::Warning);
    QVERIFY(boxes.requests.first().text.contains(QStringLiteral("Unshown kind")));
}

// On the view scrolled 1200 pixels down, a palette click puts the anchor
// 30 pixels below the top of the view, a drop under the cursor, a paste
// where it was; each is one step, and undoing it removes the marker.
void TestInsertion::anchorsAreAddedAsOneStep_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("vPos");
    QTest::newRow("palette click") << "click" << double(SCROLL + 30);
    QTest::newRow("drop") << "drop" << 1500.0;
    QTest::newRow("paste") << "paste" << 640.0;
}

void TestInsertion::anchorsAreAddedAsOneStep()
{
    QFETCH(QString, action);
    QFETCH(double, vPos);
    SceneFixture fixture;
    showScrolledPage(fixture);
    auto *anchor = new DataWebAnchor();
    anchor->setLabel(QStringLiteral("Contact"));
    anchor->verticalData(ScreenKey(ScreenResponsive(QStringLiteral("1024"))))->setVerticalPos(640);
    const QByteArray xml = containerXml({anchor});
    EditorUndoRedoStack *stack = fixture.scene->undoStack();
    const int steps = stack->count();

    if (action == QLatin1String("click")) {
        fixture.scene->addComponentFromClick(xml);
    } else if (action == QLatin1String("paste")) {
        QApplication::clipboard()->setMimeData(itemsMime(xml));
        fixture.scene->actionsHandler()->pasteElements();
    } else {
        QMimeData mime;
        mime.setData(MimeTypes::items(), xml);
        dropAt(fixture, QPointF(400, vPos), &mime);
    }

    QCOMPARE(stack->count(), steps + 1);
    const QList<AnchorItem *> markers = fixture.scene->anchorItems();
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers.first()->anchor()->label(), QStringLiteral("Contact"));
    QCOMPARE(fixture.scene->mapToPage(markers.first()->pos()), QPointF(-19, vPos));
    QCOMPARE(fixture.page->pageData()->anchors().size(), 1);

    stack->undo();
    QVERIFY(fixture.scene->anchorItems().isEmpty());
    QVERIFY(fixture.page->pageData()->anchors().isEmpty());
}

EDITOR_TEST_MAIN(TestInsertion)
#include "tst_insertion.moc"
