/*
 * Covers magnetic guides from their stored record to their handle and line on the editing scene.
 * The first tests work on the record alone: defaults, storage, insertion and descriptor. The next
 * ones call static functions of the handle item with plain numbers, so the rules for visibility,
 * placement, dragging and rounding need no scene. The last ones show a page through a fixture and
 * click, drag, scroll, drop and undo, reading the result from the item, the scene's magnetic lines
 * or painted pixels. Guides meant to be in the page at the start are added before the page is
 * shown.
 */
#include "DatasMultiPart/ComponentDescriptor.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/ViewChangeContext.h"
#include "DragDrop/DragContainerObject.h"
#include "DragDrop/MimeTypes.h"
#include "EditorPixel/DraggableButtonMagneticGuide.h"
#include "EditorPixel/GuiEditorSignalConnector.h"
#include "EditorPixel/MagneticGuideItem.h"
#include "EditorPixel/Scene.h"
#include "EditorPixel/SheetMagneticGuideMainWidget.h"
#include "EditorTestMain.h"
#include "MainToolBarAndMenu/QuorMainToolbar.h"
#include "ManagerCurrentPage/ManagerFilterVisibility.h"
#include "SceneFixture.h"
#include "TestEditorItems.h"

#include <QDomDocument>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolBar>
#include <QToolTip>

namespace {

// Gives the tag names of the root's direct children in document order, so a comparison checks the
// order of the members as well as their names.
QStringList guideMemberNames(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList names;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// A guide of the page document for the screen.
DataMagneticGuide *addGuide(BasePage *target, int orientation, int position, const QString &screen)
{
    auto *guide = new DataMagneticGuide();
    guide->setOrientation(orientation);
    guide->setGuidePosition(position);
    guide->setScreen(ScreenResponsive(screen));
    // The guide goes into the page's records only; the scene gets its handle when the page is
    // shown afterwards.
    target->pageData()->items().append(guide);
    return guide;
}

// True when the scene's static lines hold a guide line there.
bool guideLineAt(SceneFixture &fixture, int orientation, int position)
{
    const QList<MagneticLine> lines = fixture.scene->magneticLines().staticLines();
    return std::any_of(lines.begin(), lines.end(), [&](const MagneticLine &line) {
        // Kind, orientation and position must all match, so a component's edge at the same
        // coordinate does not pass for a guide.
        return line.kind == MagneticLine::KIND_GUIDE && line.orientation == orientation &&
               line.position == position;
    });
}

// A component that records what it is told when the view changes.
class ViewWatchingComponent : public TestComponent
{
    S_OBJECT(ViewWatchingComponent)
public:
    // Appends to all three lists on every call, so equal indexes belong to the same notification.
    // The items are only pointed at, not owned.
    bool onViewChanged(ViewChangeContext &context) override
    {
        kinds << context.kind();
        items << context.item();
        screens << context.screen();
        return false;
    }
    QList<ViewChangeContext::Kind> kinds;
    QList<SceneItemInterface *> items;
    QList<ScreenResponsive> screens;
};

bool isHandleColour(const QColor &c)
{
    const QColor handle(QStringLiteral("#c0392b"));
    // Allows 8 per channel around (192, 57, 43), so a slightly blended pixel still counts, while
    // the cyan of the line and the white of the page do not.
    return qAbs(c.red() - handle.red()) <= 8 && qAbs(c.green() - handle.green()) <= 8 &&
           qAbs(c.blue() - handle.blue()) <= 8;
}

} // namespace

// Magnetic guide records and the arithmetic of their handles.
class TestMagneticGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerTestComponents();
        // This class exists only in this file, so the shared registration above cannot include it.
        Serializable::initClassIdOf<ViewWatchingComponent>(QStringLiteral("ViewWatchingComponent"));
    }
    void keysAndDefaults()
    {
        DataMagneticGuide guide;
        // 2 is horizontal and 1 is vertical.
        QCOMPARE(guide.orientation(), 2);
        QCOMPARE(guide.guidePosition(), 50);
        // A new guide belongs to no screen until it is inserted or given one.
        QVERIFY(!guide.screen().isValid());
        // These names are the stored format. Renaming or reordering a member changes the
        // documents, and this list is what notices it.
        QCOMPARE(guideMemberNames(guide.toString()),
                 QStringList({"locked", "uuid_group", "guide_label", "orientation", "guide_position",
                              "guide_screen"}));
        QVERIFY(guide.isPolyUse());
    }

    // A guide is kept among the page's placed items and comes back whole.
    void storedInPageDocument()
    {
        PageData page;
        auto *guide = new DataMagneticGuide();
        guide->setLabel(QStringLiteral("Header line"));
        guide->setOrientation(DataMagneticGuide::VERTICAL);
        guide->setGuidePosition(312);
        guide->setScreen(ScreenResponsive(QStringLiteral("960")));
        page.items().append(guide);
        PageData read;
        // The round trip goes through the page's text, so it also shows that the reader recreates
        // the guide's class from the document.
        QVERIFY(read.fromString(page.toString()));
        QCOMPARE(read.items().size(), 1);
        auto *back = dynamic_cast<DataMagneticGuide *>(read.items().first());
        QVERIFY(back);
        QCOMPARE(back->getUID(), guide->getUID());
        QCOMPARE(back->label(), QStringLiteral("Header line"));
        QCOMPARE(back->orientation(), 1);
        QCOMPARE(back->guidePosition(), 312);
        QCOMPARE(back->screen(), ScreenResponsive(QStringLiteral("960")));
        // The screen and the position are members of the guide itself; unlike a placed component,
        // it has no per-screen record, not even for its own screen.
        QVERIFY(!back->responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")))));

        DataMagneticGuide copy;
        copy.copy(*back);
        // Comparing the texts covers every stored member at once.
        QCOMPARE(copy.toString(), back->toString());
    }

    void insertion_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        // The visible top is 400.7, and 400.7 + 30 is truncated to 430.
        QTest::newRow("click, horizontal: 30 below the visible top") << 2 << 2 << 430;
        // The visible left is -40.5, outside the page, so the count starts at the page's edge: 0 +
        // 30.
        QTest::newRow("click, vertical: 30 right of the page left when the view shows more") << 1 << 2 << 30;
        // 777.6 gives 777, so the position is cut and not rounded.
        QTest::newRow("drop, horizontal: the cursor's y, truncated") << 2 << 3 << 777;
        QTest::newRow("drop, vertical: the cursor's x, truncated") << 1 << 3 << 250;
        // Mode 1 leaves the 120 set in the test, although the context carries a cursor and a
        // visible area.
        QTest::newRow("paste keeps the stored position") << 2 << 1 << 120;
    }
    void insertion()
    {
        QFETCH(int, orientation);
        QFETCH(int, mode);
        QFETCH(int, expected);
        DataMagneticGuide guide;
        guide.setOrientation(orientation);
        guide.setGuidePosition(120);
        InsertionContext context(InsertionMode(mode), nullptr, nullptr);
        context.setScreen(ScreenResponsive(QStringLiteral("320")));
        context.setVisibleArea(QRectF(-40.5, 400.7, 1000, 600));
        context.setCursorPos(QPointF(250.9, 777.6));
        guide.prepareInsertion(context);
        QCOMPARE(guide.guidePosition(), expected);
        // The screen is taken from the context in every row, so even a pasted guide moves to the
        // screen it is pasted on.
        QCOMPARE(guide.screen(), ScreenResponsive(QStringLiteral("320")));
    }

    void descriptorByOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("vertical") << 1 << ":/components/guide_vertical.png"
                                  << "Vertical magnetic guide";
        QTest::newRow("horizontal") << 2 << ":/components/guide_horizontal.png"
                                    << "Horizontal magnetic guide";
    }
    void descriptorByOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QString, icon);
        QFETCH(QString, name);
        DataMagneticGuide guide;
        guide.setOrientation(orientation);
        // The descriptor is made from the instance, so one class appears as two components with
        // their own icon and name.
        const ComponentDescriptor descriptor = guide.descriptor();
        QCOMPARE(descriptor.icon, icon);
        QCOMPARE(descriptor.name, name);
        QCOMPARE(descriptor.sheets.size(), 1);
        QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/sheets/guide_rule.svg"));
        QVERIFY(descriptor.sheets.first().label.isEmpty());
    }

    // A guide's handle at page (300, 150): the tab shows the guide's own
    // coordinate, sends typed values as positions on the guide's axis, and
    // follows drags without sending them back.
    void sheet_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("shownAtLoad");
        QTest::addColumn<QPointF>("sent");
        // Position and centre are sent with the guide's own axis filled and the other one 0.
        QTest::newRow("vertical guide: x") << 1 << 300 << QPointF(310, 0);
        QTest::newRow("horizontal guide: y") << 2 << 150 << QPointF(0, 310);
    }
    void sheet()
    {
        QFETCH(int, orientation);
        QFETCH(int, shownAtLoad);
        QFETCH(QPointF, sent);
        // The spy stores signal arguments as variants, and the type has to be registered for the
        // value to be read back.
        qRegisterMetaType<ItemGeometryChangeObject>();
        auto *guide = new DataMagneticGuide();
        guide->setOrientation(orientation);
        Scene scene(nullptr);
        auto *item = new OwningItem<PlainItem>;
        item->setData(guide);
        scene.addItem(item);
        // Scene x 320 stands for page x 300, the value the tab has to show for a vertical guide.
        item->setPos(320, 150);
        const ComponentDescriptor descriptor = guide->descriptor();
        QVERIFY(descriptor.sheets.first().factory);
        // The factory's caller owns the widget; the cast pointer below only borrows it.
        std::unique_ptr<SheetWidget> created(descriptor.sheets.first().factory());
        auto *sheet = qobject_cast<SheetMagneticGuideMainWidget *>(created.get());
        QVERIFY(sheet);
        // The spy starts before the load, so that a value sent back while the tab is being filled
        // would be counted.
        QSignalSpy typed(GuiEditorSignalConnector::instance(),
                         &GuiEditorSignalConnector::geometryChangeFromInspector);

        sheet->loadFromSelection(SelectionChangeObject{SelectionChangeObject::KIND_ONE, item});
        QCOMPARE(sheet->shownPosition(), shownAtLoad);
        // Filling the spin box from the selection must not look like typing, or selecting a guide
        // would already change it.
        QCOMPARE(typed.count(), 0);

        // Setting the value stands for typing and must send exactly one change.
        sheet->findChild<QSpinBox *>()->setValue(310);
        QCOMPARE(typed.count(), 1);
        const auto change = typed.first().first().value<ItemGeometryChangeObject>();
        QCOMPARE(change.changes, int(ItemGeometryChangeObject::CHANGE_POSITION));
        QCOMPARE(change.position, sent);
        QCOMPARE(change.centre, sent);

        ItemGeometryChangeObject dragged;
        dragged.changes = ItemGeometryChangeObject::CHANGE_POSITION;
        dragged.position = QPointF(420.8, 640.2);
        emit GuiEditorSignalConnector::instance()->geometryChangeFromScene(dragged);
        // The coordinate on the guide's axis is truncated: 420.8 shows as 420, and 640.2 as 640.
        QCOMPARE(sheet->shownPosition(), orientation == 1 ? 420 : 640);
        // The position is filled in but not flagged as changed, so the tab must go on showing the
        // old value.
        dragged.changes = ItemGeometryChangeObject::CHANGE_SIZE;
        dragged.position = QPointF(5, 5);
        emit GuiEditorSignalConnector::instance()->geometryChangeFromScene(dragged);
        QCOMPARE(sheet->shownPosition(), orientation == 1 ? 420 : 640);
        // Still the one typed change: the moves that came from the scene were not sent back to it.
        QCOMPARE(typed.count(), 1);
    }

    // The guide is on the 960 screen; filter options 12 are the defaults.
    void handleVisibility_data()
    {
        QTest::addColumn<QString>("itemScreen");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("ofCurrentPage");
        QTest::addColumn<bool>("shown");
        // 12 is 8 + 4. Adding 32 switches guides off; the last row drops the 8, and with it the
        // guides that come from a template.
        QTest::newRow("own screen, own page") << "960" << 12 << true << true;
        QTest::newRow("another screen hides it") << "320" << 12 << true << false;
        QTest::newRow("guides switched off (bit 32) hide it") << "960" << 12 + 32 << true << false;
        // A guide from a template follows the layer option, while the current page's own guides
        // are not put to that test here.
        QTest::newRow("template guide while layers are shown") << "960" << 12 << false << true;
        QTest::newRow("template guide while layers are hidden") << "960" << 4 << false << false;
    }
    void handleVisibility()
    {
        QFETCH(QString, itemScreen);
        QFETCH(int, options);
        QFETCH(bool, ofCurrentPage);
        QFETCH(bool, shown);
        const ScreenResponsive guideScreen(QStringLiteral("960"));
        QCOMPARE(
            MagneticGuideItem::isShownWith(guideScreen, ScreenResponsive(itemScreen), options, ofCurrentPage),
            shown);
    }

    // Editing depends on the screen and the guide option; unlike the visibility rule, it does not
    // take the page the guide belongs to.
    void handleEditability_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("editable");
        QTest::newRow("on its screen") << "960" << 12 << true;
        QTest::newRow("on another screen") << "320" << 12 << false;
        QTest::newRow("guides switched off") << "960" << 12 + 32 << false;
    }
    void handleEditability()
    {
        QFETCH(QString, current);
        QFETCH(int, options);
        QFETCH(bool, editable);
        QCOMPARE(MagneticGuideItem::isEditableWith(ScreenResponsive(QStringLiteral("960")),
                                                   ScreenResponsive(current), options),
                 editable);
    }

    void handlePlacement_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QPointF>("centre");
        // The distance is divided by the zoom, so the handle keeps about the same gap to the page
        // on the display.
        QTest::newRow("horizontal at zoom 1: 13 left of the page") << true << 1.0 << 0 << QPointF(-13, 200);
        // 13 / 2 is 6.5, cut to 6 on the left side of the page.
        QTest::newRow("horizontal at zoom 2: truncated -6") << true << 2.0 << 0 << QPointF(-6, 200);
        // 301 / 2 is 150.5, which becomes 151; the scroll is in view pixels and the result in page
        // coordinates.
        QTest::newRow("vertical: the visible top, halves upward") << false << 2.0 << 301 << QPointF(200, 151);
        // A zoom of 0 would mean a division by zero, so it is read as 1 and the scroll of 40 stays
        // 40.
        QTest::newRow("vertical without zoom counts as 1") << false << 0.0 << 40 << QPointF(200, 40);
    }
    void handlePlacement()
    {
        QFETCH(bool, horizontal);
        QFETCH(double, zoom);
        QFETCH(int, scroll);
        QFETCH(QPointF, centre);
        QCOMPARE(MagneticGuideItem::handleCentre(horizontal, 200, zoom, scroll), centre);
    }

    // A drag on a page 960 x 1000 at zoom 1, scrolled down by 100.
    void handleDrag_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QPointF>("proposed");
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<int>("shown");
        // Only the guide's own axis follows the pointer: x goes back to -13 whatever was proposed,
        // and y is held within 0 to 1000.
        QTest::newRow("horizontal below the page stops at its height")
            << true << QPointF(300, 1250.5) << QPointF(-13, 1000) << 1000;
        // The handle keeps the fraction, 420.7, while the number shown to the user is cut to 420.
        QTest::newRow("horizontal inside keeps its y")
            << true << QPointF(300, 420.7) << QPointF(-13, 420.7) << 420;
        // For a vertical guide y is the visible top, here the scroll of 100, and the proposed 5 is
        // ignored.
        QTest::newRow("vertical right of the page stops at its width")
            << false << QPointF(2000, 5) << QPointF(960, 100) << 960;
        QTest::newRow("vertical left of the page stops at 0")
            << false << QPointF(-40, 5) << QPointF(0, 100) << 0;
    }
    void handleDrag()
    {
        QFETCH(bool, horizontal);
        QFETCH(QPointF, proposed);
        QFETCH(QPointF, expected);
        QFETCH(int, shown);
        // No row expects -1, so a value the function failed to set is noticed.
        int value = -1;
        QCOMPARE(
            MagneticGuideItem::constrainDrag(horizontal, proposed, QRectF(0, 0, 960, 1000), 1.0, 100, value),
            expected);
        QCOMPARE(value, shown);
    }

    void storedPosition_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("expected");
        // Halves go towards the larger number: 12.5 becomes 13.
        QTest::newRow("horizontal takes y, half upward") << true << QPointF(-13, 12.5) << 13;
        QTest::newRow("vertical takes x") << false << QPointF(299.4, 88) << 299;
        // -12.5 becomes -12 and not -13, as it would if halves were rounded away from zero.
        QTest::newRow("negative half goes upward") << false << QPointF(-12.5, 0) << -12;
    }
    void storedPosition()
    {
        QFETCH(bool, horizontal);
        QFETCH(QPointF, point);
        QFETCH(int, expected);
        QCOMPARE(MagneticGuideItem::storedPosition(horizontal, point), expected);
    }

    // Guides on the editing scene: an open project on the 1024 screen.
    void guideAddedByAClick()
    {
        SceneFixture fixture;
        fixture.show(fixture.page);
        DragContainerObject container;
        container.append(new DataMagneticGuide());
        // The component arrives as serialized bytes, so the scene builds its own guide and not the
        // one in the container.
        fixture.scene->addComponentFromClick(container.toString().toUtf8());
        const QList<GraphicsItemEditor *> guides = fixture.scene->visibleMagneticGuideItems();
        QCOMPARE(guides.size(), 1);
        auto *item = dynamic_cast<MagneticGuideItem *>(guides.first());
        QVERIFY(item);
        // The default guide is horizontal and the page is not scrolled, so the click places it 30
        // below the page's top.
        QCOMPARE(item->guide()->guidePosition(), 30);
        QCOMPARE(item->guide()->screen(), ScreenResponsive(QStringLiteral("1024")));
        QVERIFY(item->isEditable());
        // The handle sits 13 to the left of the page, at the height of its line.
        QCOMPARE(fixture.scene->mapToPage(item->pos()), QPointF(-13, 30));
        QVERIFY(guideLineAt(fixture, MagneticLine::HORIZONTAL, 30));
    }

    void guideShownOnItsScreenAndFilter_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("extraOptions");
        QTest::addColumn<bool>("shown");
        QTest::newRow("its screen") << "1024" << 0 << true;
        QTest::newRow("made for another screen") << "320" << 0 << false;
        QTest::newRow("guides switched off in the filter") << "1024" << 32 << false;
    }
    void guideShownOnItsScreenAndFilter()
    {
        QFETCH(QString, screen);
        QFETCH(int, extraOptions);
        QFETCH(bool, shown);
        SceneFixture fixture;
        const int options = ManagerFilterVisibility::instance()->settings().options();
        // Adds the bit to the options in force. The manager is shared by the whole program, so the
        // old value is kept to be put back, and the change comes before the page is shown.
        ManagerFilterVisibility::instance()->setOptions(options | extraOptions);
        DataMagneticGuide *guide = addGuide(fixture.page, DataMagneticGuide::VERTICAL, 300, screen);
        fixture.show(fixture.page);
        auto *item = dynamic_cast<MagneticGuideItem *>(fixture.scene->findItemByUid(guide->getUID()));
        // The handle exists in all rows: a guide that may not be shown is hidden and not left out
        // of the scene.
        QVERIFY(item);
        QCOMPARE(item->isVisible(), shown);
        QCOMPARE(item->isEditable(), shown);
        // Visibility, editing and the magnetic line go together, so a hidden guide attracts
        // nothing.
        QCOMPARE(guideLineAt(fixture, MagneticLine::VERTICAL, 300), shown);
        ManagerFilterVisibility::instance()->setOptions(options);
    }

    // A horizontal guide at y 300 dragged by its handle, 13 pixels left of the page.
    void guideDraggedWithToolTip_data()
    {
        QTest::addColumn<double>("targetY");
        QTest::addColumn<bool>("belowThePage");
        QTest::newRow("inside the page") << 420.0 << false;
        QTest::newRow("below the page bottom stops there") << 5000.0 << true;
    }
    void guideDraggedWithToolTip()
    {
        QFETCH(double, targetY);
        QFETCH(bool, belowThePage);
        SceneFixture fixture;
        DataMagneticGuide *guide = addGuide(fixture.page, DataMagneticGuide::HORIZONTAL, 300, "1024");
        fixture.show(fixture.page);
        // The page's height is asked of the scene, as nothing here fixes it. A target of 5000 must
        // end there, while 420 is kept.
        const int expected = belowThePage ? int(fixture.scene->pageSize().rect().height()) : int(targetY);

        // Starts on the handle and passes through y 350. The last point also moves x to -20, which
        // must have no effect.
        fixture.drag(QPointF(-13, 300), {{-13, 350}, {-20, targetY}});

        QCOMPARE(QToolTip::text(), QStringLiteral("%1px").arg(expected));
        QVERIFY(fixture.scene->isModified());
        QVERIFY(guideLineAt(fixture, MagneticLine::HORIZONTAL, expected));
        // The magnetic line has moved with the guide; none is left behind at the old place.
        QVERIFY(!guideLineAt(fixture, MagneticLine::HORIZONTAL, 300));
        // The whole drag is one step.
        GraphicsItemEditor *item = fixture.scene->findItemByUid(guide->getUID());
        // A single undo goes back to 300 and not to the 350 in between, and the same item is moved
        // back, not a new one.
        fixture.scene->undoStack()->undo();
        QCOMPARE(fixture.scene->mapToPage(item->pos()), QPointF(-13, 300));
        QVERIFY(guideLineAt(fixture, MagneticLine::HORIZONTAL, 300));
        fixture.scene->undoStack()->redo();
        QVERIFY(guideLineAt(fixture, MagneticLine::HORIZONTAL, expected));
        // Saving the page writes the handle's place into the guide's record, which is read just
        // after it.
        ManagerCurrentPage::instance()->saveCurrentPage();
        QCOMPARE(guide->guidePosition(), expected);
    }

    // The view shows each guide as a cyan line across the page.
    void guideLineIsPainted_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("extraOptions");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("horizontal: a line across the page at its y")
            << int(DataMagneticGuide::HORIZONTAL) << "1024" << 0 << true;
        QTest::newRow("vertical: a line down the page at its x")
            << int(DataMagneticGuide::VERTICAL) << "1024" << 0 << true;
        QTest::newRow("a guide of another screen draws no line")
            << int(DataMagneticGuide::HORIZONTAL) << "320" << 0 << false;
        QTest::newRow("guides switched off in the filter draw no line")
            << int(DataMagneticGuide::VERTICAL) << "1024" << 32 << false;
    }
    void guideLineIsPainted()
    {
        QFETCH(int, orientation);
        QFETCH(QString, screen);
        QFETCH(int, extraOptions);
        QFETCH(bool, drawn);
        SceneFixture fixture;
        const int options = ManagerFilterVisibility::instance()->settings().options();
        ManagerFilterVisibility::instance()->setOptions(options | extraOptions);
        const bool horizontal = orientation == DataMagneticGuide::HORIZONTAL;
        // With a height of 700, the vertical guide's sample at y 699 lies at the very bottom of
        // the page.
        fixture.setPageHeight(fixture.page, 700);
        addGuide(fixture.page, orientation, horizontal ? 600 : 700, screen);
        fixture.show(fixture.page);
        // Points on the guide's line, and beside it.
        const QList<QPointF> onLine = horizontal ? QList<QPointF>{{5, 600}, {700, 600}, {1020, 600}}
                                                 : QList<QPointF>{{700, 40}, {700, 600}, {700, 699}};
        // An offset in view pixels across the line: two pixels away the page must be white, which
        // bounds the line's thickness.
        const QPoint beside = horizontal ? QPoint(0, 2) : QPoint(2, 0);
        for (const QPointF &point : onLine) {
            QCOMPARE(fixture.viewPixel(point), drawn ? QColor(Qt::cyan) : QColor(Qt::white));
            QCOMPARE(fixture.viewPixel(point, beside), QColor(Qt::white));
        }
        ManagerFilterVisibility::instance()->setOptions(options);
    }

    // Scrolling down keeps a vertical guide's handle at the top of the
    // visible area, its line below it, and tells the components.
    void scrollingKeepsTheHandleInView()
    {
        SceneFixture fixture;
        // The page has to be tall enough for the scroll bar to reach 1000.
        fixture.setPageHeight(fixture.page, 3000);
        DataMagneticGuide *guide = addGuide(fixture.page, DataMagneticGuide::VERTICAL, 300, "1024");
        auto *component = new ViewWatchingComponent();
        component->place(QStringLiteral("1024"), QSize(100, 50), QPointF(600, 200));
        fixture.page->pageData()->items().append(component);
        fixture.show(fixture.page);
        auto *handle = dynamic_cast<MagneticGuideItem *>(fixture.scene->findItemByUid(guide->getUID()));
        QVERIFY(handle);
        // Six pixels below the handle's centre is still handle, which shows where it is painted
        // before the scroll.
        QVERIFY(isHandleColour(fixture.viewPixel(QPointF(300, 0), QPoint(0, 6))));

        fixture.view->verticalScrollBar()->setValue(1000);
        // At zoom 1 a scroll of 1000 puts the handle at page y 1000; its x, the guide's position,
        // is unchanged.
        QCOMPARE(fixture.scene->mapToPage(handle->pos()), QPointF(300, 1000));
        QCOMPARE(fixture.view->mapFromScene(handle->pos()).y(), 0);
        QVERIFY(isHandleColour(fixture.viewPixel(QPointF(300, 1000), QPoint(0, 6))));
        // Fifteen pixels down the handle has ended and the line goes on below it.
        QCOMPARE(fixture.viewPixel(QPointF(300, 1000), QPoint(0, 15)), QColor(Qt::cyan));
        QCOMPARE(fixture.viewPixel(QPointF(300, 1400)), QColor(Qt::cyan));
        // Only the handle follows the view; the stored position is the guide's x and must survive
        // scrolling.
        QCOMPARE(guide->guidePosition(), 300);
        QVERIFY(!component->kinds.isEmpty());
        // The last notification is the one looked at, since showing the page may have caused
        // others before the scroll.
        QCOMPARE(component->kinds.last(), ViewChangeContext::Kind::Scrolled);
        // The list holds interface pointers, so the item is converted to that type for the
        // comparison.
        QCOMPARE(component->items.last(), static_cast<SceneItemInterface *>(fixture.itemOf(component)));
        QCOMPARE(component->screens.last(), ScreenResponsive(QStringLiteral("1024")));
    }

    // A component whose top edge is dragged 3 pixels from a guide snaps onto it.
    void componentSnapsToAGuide()
    {
        SceneFixture fixture;
        addGuide(fixture.page, DataMagneticGuide::HORIZONTAL, 500, "1024");
        TestComponent *component = addComponent(fixture.page, QPointF(300, 200), QSize(100, 50));
        fixture.show(fixture.page);
        // A component's position is its centre, 25 below its top edge. Moving the centre to 528
        // puts the top edge at 503, three from the guide at 500; snapping moves it up to 500, and
        // the centre to 525.
        fixture.drag(QPointF(300, 200), {{300, 300}, {300, 528}});
        QCOMPARE(fixture.scene->mapToPage(fixture.itemOf(component)->pos()), QPointF(300, 525));
    }

    // The palette's guide buttons: their drag data is one guide of their
    // orientation at 120; a click adds it to the page shown as one step.
    void paletteButtons_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("inToolBar");
        QTest::addColumn<QString>("toolTip");
        // The tip depends on the parent: in a tool bar it is the descriptor's name for that
        // orientation, elsewhere the class name.
        QTest::newRow("horizontal, in the tool bar")
            << int(DataMagneticGuide::HORIZONTAL) << true << "Horizontal magnetic guide";
        QTest::newRow("vertical, elsewhere")
            << int(DataMagneticGuide::VERTICAL) << false << "DataMagneticGuide";
    }
    void paletteButtons()
    {
        QFETCH(int, orientation);
        QFETCH(bool, inToolBar);
        QFETCH(QString, toolTip);
        SceneFixture fixture;
        fixture.show(fixture.page);
        QToolBar toolBar;
        QWidget plain;
        // The guide passed in has the default horizontal orientation, so the vertical row shows
        // that the button applies its own orientation to what it adds.
        DraggableButtonMagneticGuide button(inToolBar ? static_cast<QWidget *>(&toolBar) : &plain,
                                            orientation, new DataMagneticGuide(), 3);
        QCOMPARE(button.toolTip(), toolTip);
        QCOMPARE(button.kind(), 3);

        // As the palette wires its buttons.
        connect(&button, &DraggableButton::dataClicked, &QuorMainToolbar::addNewComponentThroughClick);
        button.click();
        const QList<GraphicsItemEditor *> guides = fixture.scene->visibleMagneticGuideItems();
        QCOMPARE(guides.size(), 1);
        const DataMagneticGuide *added = dynamic_cast<MagneticGuideItem *>(guides.first())->guide();
        QCOMPARE(added->orientation(), orientation);
        // The click is one undo step, so a single undo would take the guide away again.
        QCOMPARE(fixture.scene->undoStack()->count(), 1);
    }

    // A guide dragged from the palette and dropped on the scene sits under
    // the cursor; another payload is refused.
    void guideDroppedFromThePalette_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("expected");
        QTest::newRow("horizontal: the page y under the cursor") << int(DataMagneticGuide::HORIZONTAL) << 640;
        QTest::newRow("vertical: the page x under the cursor") << int(DataMagneticGuide::VERTICAL) << 300;
    }
    void guideDroppedFromThePalette()
    {
        QFETCH(int, orientation);
        QFETCH(int, expected);
        SceneFixture fixture;
        fixture.show(fixture.page);
        DragContainerObject container;
        auto *dropped = new DataMagneticGuide();
        dropped->setOrientation(orientation);
        container.append(dropped);
        // The events below only point at the mime data, so it has to outlive them.
        QMimeData mime;
        mime.setData(MimeTypes::items(), container.toString().toUtf8());
        QGraphicsSceneDragDropEvent move(QEvent::GraphicsSceneDragMove);
        move.setMimeData(&mime);
        move.setProposedAction(Qt::CopyAction);
        // A move comes first, as in a real drag, and the scene's answer to it tells whether a drop
        // would be taken.
        QApplication::sendEvent(fixture.scene, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(move.dropAction(), Qt::CopyAction);

        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&mime);
        // The cursor is at page (300, 640.7): a horizontal guide takes the y, cut to 640, and a
        // vertical one takes the x, 300.
        drop.setScenePos(fixture.scene->mapFromPage(QPointF(300, 640.7)));
        QApplication::sendEvent(fixture.scene, &drop);
        const QList<GraphicsItemEditor *> guides = fixture.scene->visibleMagneticGuideItems();
        QCOMPARE(guides.size(), 1);
        QCOMPARE(dynamic_cast<MagneticGuideItem *>(guides.first())->guide()->guidePosition(), expected);
        // Only the drop changes the document; the move before it left nothing on the undo stack.
        QCOMPARE(fixture.scene->undoStack()->count(), 1);

        QMimeData other;
        other.setData(QStringLiteral("application/x-other"), QByteArray("nothing"));
        QGraphicsSceneDragDropEvent refused(QEvent::GraphicsSceneDragMove);
        refused.setMimeData(&other);
        refused.setProposedAction(Qt::CopyAction);
        QApplication::sendEvent(fixture.scene, &refused);
        // Copy was proposed, so the ignore action has to come from the scene, which found no
        // format it knows.
        QCOMPARE(refused.dropAction(), Qt::IgnoreAction);
    }
};

EDITOR_TEST_MAIN(TestMagneticGuide)
#include "tst_magneticguide.moc"
