/*
 * Checks how a placed item is written to and read from XML, how its records per screen and
 * language are found or created, and how its geometry is fitted to a page. Each test builds its
 * own component or anchor, so they share nothing but the class registration done before them.
 * Positions are centres, so an edge is found by taking off or adding half the size. The component
 * insertion tests follow one path: place an item on a screen, describe view and page in an
 * InsertionContext, call prepareInsertion, then read the record back.
 */
#include "AppTestMain.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/InsertionContext.h"
#include "DatasMultiPart/PageData.h"
#include "LogCapture.h"
#include "OpenTestProject.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

// Placed items, their per-screen and per-language records and how a
// component is fitted to a screen when it is added to a page.
class TestComponentData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void componentKeyOrder();
    // Qt Test pairs slots by name: the one ending in _data fills a table, and its partner runs
    // once per row. Renaming one of a pair without the other breaks the link.
    void compVersionRead_data();
    void compVersionRead();
    void responsiveLookUp();
    void responsiveRecordsAscendByWidth();
    void unknownWidthIsLoggedAndCreated();
    void multilingualLookUp();
    void newRecordDefaults();
    void snapRotation_data();
    void snapRotation();
    void boundingRect_data();
    void boundingRect();
    void defaultSizeOfNearestScreen_data();
    void defaultSizeOfNearestScreen();
    void insertion_data();
    void insertion();
    void insertionDerivesMissingScreen();
    void completeMissingScreensFromNearest();
    void anchorHtmlId_data();
    void anchorHtmlId();
    void anchorDocument();
    void anchorInsertion_data();
    void anchorInsertion();
};

void TestComponentData::initTestCase()
{
    // Qt Test calls initTestCase once, ahead of the first test, so the registration is in place
    // for every slot below.
    registerTestComponents();
}

void TestComponentData::componentKeyOrder()
{
    TestComponent component;
    // The whole list is compared, so a member added, dropped or moved in the stored form fails
    // here, even if it would still read back.
    QCOMPARE(memberNames(component.toString()),
             QStringList({"locked", "uuid_group", "type_lock_to_bottom", "z", "ban_mode", "text_wrapping",
                          "dev", "anim", "comp_version", "resp", "mlng", "text"}));
    QVERIFY(component.toString().contains(QStringLiteral("<comp_version>1</comp_version>")));
}

void TestComponentData::compVersionRead_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("version");
    QTest::newRow("missing key reads as version 1") << false << QString() << 1;
    // An empty element counts like a missing one and gives 1, while text that is no number gives
    // 0. A reader that just converted the text would return 0 for both.
    QTest::newRow("empty text reads as version 1") << true << QString() << 1;
    QTest::newRow("a number reads as itself") << true << QStringLiteral("3") << 3;
    QTest::newRow("not a number reads as 0") << true << QStringLiteral("abc") << 0;
}

void TestComponentData::compVersionRead()
{
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(int, version);
    TestComponent written;
    // The 7 written here and the 9 preset in the reading object appear in no row. If reading
    // ignored the row's text or left the old value in place, one of them would show up.
    written.setComponentVersion(7);
    QDomDocument document;
    QVERIFY(document.setContent(written.toString()));
    QDomElement element = document.documentElement().firstChildElement(QStringLiteral("comp_version"));
    // The first child is the text node holding the 7, so its value is replaced and the element
    // stays. The other branch removes the whole element.
    if (present)
        element.firstChild().setNodeValue(text);
    else
        document.documentElement().removeChild(element);

    TestComponent read;
    read.setComponentVersion(9);
    QVERIFY(read.fromString(document.toString()));
    QCOMPARE(read.componentVersion(), version);
    // The version understood on reading is what gets saved again: a component read with the text
    // abc is written back with 0.
    QVERIFY(read.toString().contains(QStringLiteral("<comp_version>%1</comp_version>").arg(version)));
}

void TestComponentData::responsiveLookUp()
{
    TestComponent component;
    // With false as its second argument the key only looks a record up and yields null if there is
    // none. This must come before the next lookup, whose key leaves the argument out and so
    // creates the record.
    QVERIFY(!component.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")), false)));
    QVERIFY(!component.hasResponsiveData(ScreenResponsive(QStringLiteral("960"))));

    DatasResponsiveObject *created =
        component.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960"))));
    QVERIFY(created);
    QCOMPARE(created->screen().key(), QStringLiteral("960"));
    QVERIFY(component.hasResponsiveData(ScreenResponsive(QStringLiteral("960"))));
    // Comparing pointers shows that the lookup returns the stored record itself, so edits made
    // through it reach the component.
    QCOMPARE(component.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")), false)), created);

    TestComponent read;
    QVERIFY(read.fromString(component.toString()));
    // The lookup must not create here, or it would succeed even if reading had lost the record.
    DatasResponsiveObject *readRecord =
        read.responsiveData(ScreenKey(ScreenResponsive(QStringLiteral("960")), false));
    QVERIFY(readRecord);
    QCOMPARE(readRecord->screen().key(), QStringLiteral("960"));
}

void TestComponentData::responsiveRecordsAscendByWidth()
{
    TestComponent component;
    // The order is neither that of insertion nor that of text: sorted as strings the keys would be
    // 1024, 320, 768. Only a comparison by numeric width gives the expected 320, 768, 1024.
    for (const QString &screen : {QStringLiteral("1024"), QStringLiteral("320"), QStringLiteral("768")})
        component.record(screen);
    QDomDocument document;
    QVERIFY(document.setContent(component.toString()));
    const QDomElement objects = document.documentElement()
                                    .firstChildElement(QStringLiteral("resp"))
                                    .firstChildElement(QStringLiteral("objects"));
    QStringList order;
    for (QDomElement item = objects.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        order.append(item.firstChildElement(QStringLiteral("KEY")).text());
    QCOMPARE(order, QStringList({"320", "768", "1024"}));
}

void TestComponentData::unknownWidthIsLoggedAndCreated()
{
    TestComponent component;
    // The capture has to exist before the record is asked for, since the message is logged during
    // that call. The screen name gives no width, yet a record is still returned.
    LogCapture capture;
    QVERIFY(component.record(QStringLiteral("wide")));
    QCOMPARE(capture.count(4, QStringLiteral("DataResponsiveComp has widthRef==0 wide")), 1);
}

void TestComponentData::multilingualLookUp()
{
    TestComponent component;
    QVERIFY(!component.multilingualData(LangKey(QStringLiteral("fr"), false)));
    // The lookup returns a base type, so the cast also proves that the record created is of the
    // class that holds the language visibility.
    auto *record =
        dynamic_cast<DatasMultilingualComp *>(component.multilingualData(LangKey(QStringLiteral("fr"))));
    QVERIFY(record);
    QCOMPARE(record->code(), QStringLiteral("fr"));
    QVERIFY(record->isVisibleInLanguage());
    QCOMPARE(component.multilingualData(LangKey(QStringLiteral("fr"), false)), record);
}

void TestComponentData::newRecordDefaults()
{
    QCOMPARE(PageResponsiveData().pageHeight(), 1000);
    QVERIFY(DataResponsiveComp().isVisible());
    // A size of -1 by -1 stands for not set. The insertion rows rely on it: an item with such a
    // size takes the default size of the screen.
    QCOMPARE(DataResponsiveComp().geometry().size(), QSize(-1, -1));
    QCOMPARE(DataResponsiveComp().textWrap().margin(), 5);
    QCOMPARE(DataResponsiveComp().floatProperties().lockPoint(), 1);
    QCOMPARE(DataResponsiveVerticalComp().verticalPos(), 100.0);
    QCOMPARE(TestComponent().animation().effect(), QStringLiteral("fadeIn"));
}

void TestComponentData::snapRotation_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<int>("orientation");
    // A tie goes to the lower quarter: 45 gives 0 and 135 gives 90, while one degree more moves on
    // to the next. The orientation is 1 for 90 and 270 and 2 for 0 and 180.
    QTest::newRow("45 stays upright") << 45 << 0 << 2;
    QTest::newRow("46 is a quarter turn") << 46 << 90 << 1;
    QTest::newRow("135 is a quarter turn") << 135 << 90 << 1;
    QTest::newRow("136 is a half turn") << 136 << 180 << 2;
    QTest::newRow("300 snaps to 270") << 300 << 270 << 1;
    QTest::newRow("316 is upright") << 316 << 0 << 2;
    QTest::newRow("-10 is upright") << -10 << 0 << 2;
    // Negative angles and those beyond 360 are brought into one turn first: -90 is 270, -200 is
    // 160 and so snaps to 180, and 450 is 90.
    QTest::newRow("-90 is three quarters, not upright") << -90 << 270 << 1;
    QTest::newRow("-200 is a half turn") << -200 << 180 << 2;
    QTest::newRow("450 is a quarter turn") << 450 << 90 << 1;
}

void TestComponentData::snapRotation()
{
    QFETCH(int, angle);
    QFETCH(int, snapped);
    QFETCH(int, orientation);
    QCOMPARE(snapRotationToQuarter(angle), snapped);
    QCOMPARE(rotationOrientation(angle), orientation);
}

void TestComponentData::boundingRect_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("upright") << 0 << QRectF(50, 75, 100, 50);
    // The centre stays at (100, 100) while 100 by 50 becomes 50 by 100, so the left edge is 100 -
    // 25 = 75 and the top 100 - 50 = 50.
    QTest::newRow("quarter turn swaps the sides") << 90 << QRectF(75, 50, 50, 100);
}

void TestComponentData::boundingRect()
{
    QFETCH(int, rotation);
    QFETCH(QRectF, rect);
    DataItemGeometry geometry;
    geometry.setSize(QSize(100, 50));
    geometry.setPos(QPointF(100, 100));
    geometry.setRotation(rotation);
    const QRectF bounding = geometry.boundingRect();
    // Rotating may leave tiny rounding errors, so the sides are compared loosely. qFuzzyCompare
    // does not work against zero, so a new row should keep all four expected numbers away from 0.
    QVERIFY2(qFuzzyCompare(bounding.x(), rect.x()) && qFuzzyCompare(bounding.y(), rect.y()) &&
                 qFuzzyCompare(bounding.width(), rect.width()) &&
                 qFuzzyCompare(bounding.height(), rect.height()),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(bounding.x())
                            .arg(bounding.y())
                            .arg(bounding.width())
                            .arg(bounding.height())));
}

void TestComponentData::defaultSizeOfNearestScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("size");
    // Nearest is by difference in width: 1440 is 480 from 960 but 1120 from 320, and 768 is 192
    // from 960 but 448 from 320.
    QTest::newRow("1440 takes the size of 960") << QStringLiteral("1440") << QSize(300, 100);
    QTest::newRow("375 takes the size of 320") << QStringLiteral("375") << QSize(200, 70);
    QTest::newRow("768 is nearer to 960") << QStringLiteral("768") << QSize(300, 100);
}

void TestComponentData::defaultSizeOfNearestScreen()
{
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QCOMPARE(TestComponent().defaultSizeForScreen(ScreenResponsive(screen)), size);
}

void TestComponentData::insertion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRectF>("visible");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<int>("pageHeight");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QPointF>("expectedPos");

    const QRectF top(0, 0, 1000, 700);
    // The item's left top corner lands 20 pixels inside the view: x is 0 + 20 + 150 = 170 and y is
    // 400 + 20 + 50 = 470.
    QTest::newRow("palette click on a view scrolled to (0, 400)")
        << 2 << "960" << QRectF(0, 400, 1000, 700) << QPointF() << 3000 << QSize() << QPointF()
        << QSize(300, 100) << QPointF(170, 470);
    // The last usable column of a 320 screen is 319, so the centre may go no further than 319 -
    // 100 = 219.
    QTest::newRow("drop near the right edge of 320 stays on the screen")
        << 3 << "320" << top << QPointF(310, 100) << 3000 << QSize() << QPointF() << QSize(200, 70)
        << QPointF(219, 100);
    QTest::newRow("drop above the page is pulled down")
        << 3 << "960" << top << QPointF(100, 5) << 3000 << QSize() << QPointF() << QSize(300, 100)
        << QPointF(150, 50);
    // The page height limits the bottom edge in the same way: 500 - 1 - 50 = 449.
    QTest::newRow("drop below the page end is pulled up")
        << 3 << "960" << top << QPointF(500, 490) << 500 << QSize() << QPointF() << QSize(300, 100)
        << QPointF(500, 449);
    QTest::newRow("paste inside the view keeps its place")
        << 1 << "960" << top << QPointF() << 3000 << QSize(300, 100) << QPointF(200, 150) << QSize(300, 100)
        << QPointF(200, 150);
    // A paste out of view is set 10 pixels inside it, not 20 as for a click: x is 10 + 150 = 160
    // and y is 1000 + 10 + 50 = 1060.
    QTest::newRow("paste outside the view moves into it")
        << 1 << "960" << QRectF(0, 1000, 1000, 700) << QPointF() << 3000 << QSize(300, 100)
        << QPointF(200, 150) << QSize(300, 100) << QPointF(160, 1060);
    QTest::newRow("paste without a size takes the default size")
        << 1 << "960" << top << QPointF() << 3000 << QSize(-1, -1) << QPointF(200, 150) << QSize(300, 100)
        << QPointF(200, 150);
    QTest::newRow("drop at the left edge is pushed in")
        << 3 << "320" << top << QPointF(10, 100) << 3000 << QSize() << QPointF() << QSize(200, 70)
        << QPointF(100, 100);
    // The right edge wins when both cannot be kept: 319 - 200 = 119 puts the left edge at -81.
    QTest::newRow("item wider than the screen ends at the right edge")
        << 1 << "320" << top << QPointF() << 3000 << QSize(400, 70) << QPointF(200, 100) << QSize(400, 70)
        << QPointF(119, 100);
}

void TestComponentData::insertion()
{
    QFETCH(int, mode);
    QFETCH(QString, screen);
    QFETCH(QRectF, visible);
    QFETCH(QPointF, cursor);
    QFETCH(int, pageHeight);
    QFETCH(QSize, size);
    QFETCH(QPointF, pos);
    QFETCH(QSize, expectedSize);
    QFETCH(QPointF, expectedPos);

    TestComponent component;
    // The record must be placed first, because the rectangle of the items given to the context
    // below is taken from it. The context has no project here, and the item already has a record
    // for the target screen.
    component.place(screen, size, pos);
    InsertionContext context(InsertionMode(mode), nullptr, nullptr);
    context.setScreen(ScreenResponsive(screen));
    context.setVisibleArea(visible);
    context.setCursorPos(cursor);
    context.setPageHeight(pageHeight);
    context.setItemsRect(component.record(screen)->geometry().boundingRect());
    component.prepareInsertion(context);

    const DataItemGeometry &geo = component.record(screen)->geometry();
    QCOMPARE(geo.size(), expectedSize);
    QCOMPARE(geo.pos(), expectedPos);
}

void TestComponentData::insertionDerivesMissingScreen()
{
    OpenTestProject open;
    open.setWorkFormats({"lg", "md", "sm", "xs"});
    TestComponent component;
    component.place(QStringLiteral("1024"), QSize(300, 100), QPointF(500, 200));
    PageData page;
    InsertionContext context(InsertionMode::Paste, open.project.get(), nullptr);
    context.setScreen(ScreenResponsive(QStringLiteral("320")));
    context.setVisibleArea(QRectF(0, 0, 1000, 700));
    // This rectangle lies inside the visible area, so the paste is not moved and the expected
    // position is the scaled one alone.
    context.setItemsRect(QRectF(0, 0, 10, 10));
    context.setCurrentPageData(&page);
    component.prepareInsertion(context);

    const DataItemGeometry &geo = component.record(QStringLiteral("320"))->geometry();
    // The factor is 320 / 1024 = 0.3125. The size 93.75 by 31.25 is rounded to whole pixels, but
    // the position keeps its fractions.
    QCOMPARE(geo.size(), QSize(94, 31));
    QCOMPARE(geo.pos(), QPointF(156.25, 62.5));
    // Inserting also creates the page's own record for the screen, which the empty page did not
    // have.
    QVERIFY(page.hasPageResponsiveData(ScreenResponsive(QStringLiteral("320"))));
}

void TestComponentData::completeMissingScreensFromNearest()
{
    OpenTestProject open;
    open.setWorkFormats({"lg", "md", "sm", "xs"});
    TestComponent component;
    component.place(QStringLiteral("1024"), QSize(300, 100), QPointF(500, 200));
    PageData page;
    page.pageResponsiveData(ScreenKey(ScreenResponsive(QStringLiteral("320"))))->setPageHeight(50);
    component.completeMissingScreens(open.project.get(), &page);

    const DataItemGeometry &on768 = component.record(QStringLiteral("768"))->geometry();
    // The factor from 1024 is 0.75, applied to size and centre alike.
    QCOMPARE(on768.size(), QSize(225, 75));
    QCOMPARE(on768.pos(), QPointF(375, 150));
    // 320 comes from 768, the nearest screen completed before it; its scaled
    // rectangle ends below the 50-pixel page, so the source's is fitted in.
    const DataItemGeometry &on320 = component.record(QStringLiteral("320"))->geometry();
    QCOMPARE(on320.size(), QSize(225, 50));
    QCOMPARE(on320.pos(), QPointF(375, 25));
    // Completing a component must not add records to the page for screens it lacks.
    QVERIFY(!page.hasPageResponsiveData(ScreenResponsive(QStringLiteral("960"))));
}

void TestComponentData::anchorHtmlId_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("id");
    QTest::newRow("accents and blanks") << QStringLiteral("Nos Équipes") << QStringLiteral("nos_equipes");
    QTest::newRow("runs of white space") << QStringLiteral("  A   b ") << QStringLiteral("a_b");
    // The blank before the exclamation mark becomes an underscore and stays, although the mark
    // itself is dropped. White space at the ends is thus trimmed before punctuation goes, not
    // after.
    QTest::newRow("punctuation dropped") << QStringLiteral("Top-1 !") << QStringLiteral("top1_");
    QTest::newRow("nothing usable") << QStringLiteral("!!!") << QString();
}

void TestComponentData::anchorHtmlId()
{
    QFETCH(QString, label);
    QFETCH(QString, id);
    DataWebAnchor anchor;
    anchor.setLabel(label);
    QCOMPARE(anchor.htmlId(), id);
}

void TestComponentData::anchorDocument()
{
    OpenTestProject open;
    open.setWorkFormats({"md"});
    DataWebAnchor anchor;
    anchor.setLabel(QStringLiteral("Nos Équipes"));
    anchor.verticalData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->setVerticalPos(250.7);
    QCOMPARE(memberNames(anchor.toString()), QStringList({"locked", "uuid_group", "resp", "anchor_label"}));
    QCOMPARE(anchor.labelOrUnnamed(), QStringLiteral("Nos Équipes"));
    QCOMPARE(DataWebAnchor().labelOrUnnamed(), QStringLiteral("Unnamed anchor"));

    SynchronizationProjectContext sync;
    sync.setGenerationType(2);
    sync.setProject(open.project.get());
    // Both anchors below use this one context, and it numbers them: the first gets comp_0, the
    // second comp_1.
    ComponentGenerationContext components(&sync, nullptr, GenerationPageLangContext());
    ItemGenerationContext item(&components);
    item.bottomOffsets().insert(ScreenResponsive(QStringLiteral("960")), 10);
    anchor.generateHtml(&item);
    QCOMPARE(item.html(), QStringLiteral("<a id=\"nos_equipes\" class='comp_0'></a>"));
    QCOMPARE(item.globalBlocks().block(0)->declarations(),
             QStringLiteral("min-height:1px;min-width:1px;position:absolute;width:1px;"));
    // The stored 250.7 and the offset of 10 give 260.7, which is cut to 260 and not rounded to
    // 261.
    QCOMPARE(item.screenCss()[ScreenResponsive(QStringLiteral("960"))].block(0)->declarations(),
             QStringLiteral("top:260px;"));

    DataWebAnchor unnamed;
    ItemGenerationContext second(&components);
    unnamed.generateHtml(&second);
    // Without a label there is no usable id, so one is made up. Just its start and the end of the
    // element are checked, leaving the rest of the id open.
    QVERIFY(second.html().startsWith(QStringLiteral("<a id=\"anchor_unamed_")));
    QVERIFY(second.html().endsWith(QStringLiteral("\" class='comp_1'></a>")));
}

void TestComponentData::anchorInsertion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("pos");
    // The view starts at 400 and the anchor is set 30 below it.
    QTest::newRow("a click places it below the top of the view") << 2 << 430.0;
    QTest::newRow("a drop places it at the cursor") << 3 << 612.0;
    // The anchor was never given a position, so 100 is the default of a new vertical record, left
    // untouched.
    QTest::newRow("a paste keeps its position") << 1 << 100.0;
}

void TestComponentData::anchorInsertion()
{
    QFETCH(int, mode);
    QFETCH(double, pos);
    DataWebAnchor anchor;
    InsertionContext context(InsertionMode(mode), nullptr, nullptr);
    context.setScreen(ScreenResponsive(QStringLiteral("960")));
    context.setVisibleArea(QRectF(0, 400, 1000, 700));
    context.setCursorPos(QPointF(50, 612));
    anchor.prepareInsertion(context);
    QCOMPARE(anchor.verticalData(ScreenKey(ScreenResponsive(QStringLiteral("960"))))->verticalPos(), pos);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
APP_TEST_MAIN(TestComponentData)
#include "tst_componentdata.moc"
