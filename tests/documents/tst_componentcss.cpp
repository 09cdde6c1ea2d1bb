/*
 * Checks the HTML classes, wrapper markup and CSS declarations that components produce around
 * their content, comparing them with exact strings. Most tests build a small project with chosen
 * screen formats and a generation type, set up one component, pass an ItemGenerationContext
 * through the call under test, and then read the result from the returned string or from the CSS
 * blocks collected in that context. The table rows treat type 4 as the editor view and types 1 to
 * 3 as generated sites. State is set before the generating call, since the output is read straight
 * after it. Expected declarations list their properties alphabetically, so a new property has to
 * be inserted at its sorted place.
 */
#include "AppTestMain.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "LogCapture.h"
#include "LogRecord.h"
#include "OpenTestProject.h"
#include "TestComponent.h"
#include "WebSynchronization/GenerationPage/ComponentGenerationContext.h"
#include "WebSynchronization/GenerationPage/CssHelpers.h"
#include "WebSynchronization/GenerationPage/ItemGenerationContext.h"
#include "WebSynchronization/SynchronizationProjectContext.h"

#include <memory>

namespace {

// One generation of a kind for a project whose work screens are given by formats.
struct Generation
{
    // The component context receives the address of sync in the initialiser list, before sync has
    // its type and project. The body fills those in, so the object is ready for use only once the
    // constructor has finished.
    Generation(int type, const QStringList &formats) : components(&sync, nullptr, GenerationPageLangContext())
    {
        open.setWorkFormats(formats);
        sync.setGenerationType(type);
        sync.setProject(open.project.get());
    }

    // Returns the declarations of the first block collected for one screen. It reads what
    // generation left in the item, so the generating call has to come first. Tests using format
    // "md" ask for screen "960"; the one using "lg" and "xs" asks for "1024" and "320".
    QString screenCss(ItemGenerationContext &item, const QString &screen)
    {
        return item.screenCss()[ScreenResponsive(screen)].block(0)->declarations();
    }
    QString visibilityCss(ItemGenerationContext &item, const QString &screen)
    {
        return item.visibilityCss()[ScreenResponsive(screen)].block(0)->declarations();
    }

    // The order of these members matters. They are constructed top to bottom and destroyed bottom
    // to top, so the project owner outlives sync, which is given a raw pointer to the project, and
    // sync outlives the context that is given its address.
    OpenTestProject open;
    SynchronizationProjectContext sync;
    ComponentGenerationContext components;
};

} // namespace

// The HTML and CSS every component writes around its own content.
class TestComponentCss : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and pairs each one with the slot of the same name
    // plus "_data", which supplies its rows. Rename both together, or the test loses its table.
    void initTestCase();
    void geometryCss_data();
    void geometryCss();
    void zIndex_data();
    void zIndex();
    void screenGeometry_data();
    void screenGeometry();
    void fluidBanner_data();
    void fluidBanner();
    void visibilityWrapper();
    void classes_data();
    void classes();
    void developerClassesAreAttributeSafe_data();
    void developerClassesAreAttributeSafe();
    void animationNameOutsideIdentifiersIsWrittenNowhere_data();
    void animationNameOutsideIdentifiersIsWrittenNowhere();
    void defaultFilter_data();
    void defaultFilter();
};

// Qt Test calls this once before the first test function, so the registration is done before any
// test builds or reads a component.
void TestComponentCss::initTestCase()
{
    registerTestComponents();
}

void TestComponentCss::geometryCss_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("css");
    QTest::newRow("upright box") << QRectF(10, 20, 300, 100) << 0
                                 << QStringLiteral("height:100px;left:10px;top:20px;width:300px;");
    // The box has its centre at (50, 25). After a quarter turn it covers x 25 to 75 and y -25 to
    // 75, and its original top left corner lands at the top right, (75, -25). As the transform
    // origin is the top left, that corner is what left and top must give, while width and height
    // stay those of the unturned box.
    QTest::newRow("quarter turn placed by its turned corner")
        << QRectF(0, 0, 100, 50) << 90
        << QStringLiteral("height:50px;left:75px;top:-25px;transform:rotate(90deg);transform-origin:top "
                          "left;width:100px;");
}

void TestComponentCss::geometryCss()
{
    QFETCH(QRectF, rect);
    QFETCH(int, rotation);
    QFETCH(QString, css);
    CssSelectorBlocks blocks;
    // The geometry writer needs only a rectangle, an angle and a target, so no project or
    // generation context is set up here.
    writeGeometryCssToSelector(rect, rotation, &blocks);
    QCOMPARE(blocks.block(0)->declarations(), css);
}

void TestComponentCss::zIndex_data()
{
    QTest::addColumn<bool>("shop");
    QTest::addColumn<bool>("floating");
    QTest::addColumn<int>("zBase");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("zIndex");
    // The expected index is the base plus the component's own z, here 50000 + 3. Floating adds
    // 10000, as in 0 + 10000 + 2 = 10002, and the shop component adds another 10000.
    QTest::newRow("page component") << false << false << 50000 << 3 << QStringLiteral("50003");
    QTest::newRow("floating component") << false << true << 0 << 2 << QStringLiteral("10002");
    QTest::newRow("online shop") << true << false << 0 << 1 << QStringLiteral("10001");
    // Both additions apply on top of the base: 10000 + 10000 for floating + 10000 for the shop + 7
    // = 30007.
    QTest::newRow("floating online shop on a layer") << true << true << 10000 << 7 << QStringLiteral("30007");
}

void TestComponentCss::zIndex()
{
    QFETCH(bool, shop);
    QFETCH(bool, floating);
    QFETCH(int, zBase);
    QFETCH(int, z);
    QFETCH(QString, zIndex);
    Generation generation(2, {"md"});
    generation.components.setZBase(zBase);
    // The cast gives the conditional operator a common type, because its two branches create
    // unrelated pointer types. The smart pointer then owns whichever component was made.
    std::unique_ptr<DataItemBase> component(shop ? static_cast<DataItemBase *>(new DataItemEcwid)
                                                 : new TestComponent);
    component->setZ(z);
    component->extraHtml().setFloat(floating);
    ItemGenerationContext item(&generation.components);
    // The z-index goes to the global blocks of the item, not to those of a single screen, so it is
    // read from there.
    component->writeZIndexCss(&item);
    QCOMPARE(item.globalBlocks().block(0)->declarations(),
             QStringLiteral("position:absolute;z-index:%1;").arg(zIndex));
}

void TestComponentCss::screenGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("innerMargin");
    // The rows must write this value as 0.0 or 40.0. Qt Test checks the streamed type against the
    // column type, and a plain integer 0 would stop the test.
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("css");
    // The placed point (500, 200) is the centre of a 300 by 100 box, so left is 500 - 150 = 350
    // and top is 200 - 50 = 150.
    QTest::newRow("site: centred on the position")
        << 1 << 0 << 0 << 0.0 << QStringLiteral("height:100px;left:350px;top:150px;width:300px;");
    // A margin of 5 moves left from 350 to 355 and takes 10 off the width, giving 290. Top and
    // height are not affected.
    QTest::newRow("site: inner margin taken on both sides")
        << 3 << 0 << 5 << 0.0 << QStringLiteral("height:100px;left:355px;top:150px;width:290px;");
    QTest::newRow("site: moved down by the screen's offset")
        << 2 << 0 << 0 << 40.0 << QStringLiteral("height:100px;left:350px;top:190px;width:300px;");
    // Turned by 90 degrees about (500, 200), the box covers x 450 to 550 and y 50 to 350. Its
    // former top left corner is now at (550, 50), which becomes left and top.
    QTest::newRow("site: rotated") << 2 << 90 << 0 << 0.0
                                   << QStringLiteral("height:100px;left:550px;top:50px;transform:rotate("
                                                     "90deg);transform-origin:top left;width:300px;");
    // The editor result ignores the placed point and the rotation of 90: left and top are both the
    // frame offset of 30. The margin leaves left alone and is taken from the width once, 300 - 5 =
    // 295.
    QTest::newRow("editor view: at the frame offset, upright, margin once")
        << 4 << 90 << 5 << 0.0 << QStringLiteral("height:100px;left:30px;top:30px;width:295px;");
}

void TestComponentCss::screenGeometry()
{
    QFETCH(int, type);
    QFETCH(int, rotation);
    QFETCH(int, innerMargin);
    QFETCH(double, offset);
    QFETCH(QString, css);
    Generation generation(type, {"md"});
    TestComponent component;
    component.mInnerMargin = innerMargin;
    component.place(QStringLiteral("960"), QSize(300, 100), QPointF(500, 200));
    component.record(QStringLiteral("960"))->geometry().setRotation(rotation);
    ItemGenerationContext item(&generation.components);
    if (type == 4)
        item.setFrameOffset(component.editorFrameOffset());
    // The entry is inserted only for a nonzero offset. In the other rows the map starts without
    // one, so the final check proves that generateHtml adds it.
    if (offset != 0)
        item.bottomOffsets().insert(ScreenResponsive(QStringLiteral("960")), offset);
    component.generateHtml(&item);
    QCOMPARE(generation.screenCss(item, QStringLiteral("960")), css);
    // A screen without an offset has it recorded as 0.
    QVERIFY(item.bottomOffsets().contains(ScreenResponsive(QStringLiteral("960"))));
}

void TestComponentCss::fluidBanner_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("css");
    // A fluid banner on a site has no left or width. Only the vertical position is kept from the
    // placed point, 200 - 50 = 150.
    QTest::newRow("site: full width with auto side margins")
        << 2
        << QStringLiteral(
               "height:100px;margin-left:auto;margin-right:auto;padding-left:0px;padding-right:0px;"
               "top:150px;");
    QTest::newRow("editor view: normal geometry")
        << 4 << QStringLiteral("height:100px;left:30px;top:30px;width:300px;");
}

void TestComponentCss::fluidBanner()
{
    QFETCH(int, type);
    QFETCH(QString, css);
    Generation generation(type, {"md"});
    TestComponent component;
    component.setBanMode(DataItemBase::BAN_FLUID);
    component.place(QStringLiteral("960"), QSize(300, 100), QPointF(500, 200));
    ItemGenerationContext item(&generation.components);
    // The frame offset has to be set before generateHtml, because the editor row expects it back
    // as left and top.
    item.setFrameOffset(type == 4 ? 30 : 0);
    component.generateHtml(&item);
    QCOMPARE(generation.screenCss(item, QStringLiteral("960")), css);
}

void TestComponentCss::visibilityWrapper()
{
    Generation site(2, {"lg", "xs"});
    TestComponent component;
    component.record(QStringLiteral("320"))->setVisible(false);
    // This record is not changed, so its default visibility is what must come out as display:block
    // next to the hidden 320 record.
    component.record(QStringLiteral("1024"));
    ItemGenerationContext item(&site.components);
    QCOMPARE(component.wrapHtmlWithScreenVisibility(&item, QStringLiteral("<p>x</p>")),
             QStringLiteral("<div class=\"compVis_0\"><p>x</p></div>"));
    QCOMPARE(site.visibilityCss(item, QStringLiteral("320")), QStringLiteral("display:none;"));
    QCOMPARE(site.visibilityCss(item, QStringLiteral("1024")), QStringLiteral("display:block;"));

    // The same component, still hidden on 320, now goes through the editor type. The wrapper is
    // written even around empty content, but no visibility rule may be collected. The container is
    // checked directly because there is no block to read.
    Generation editor(4, {"lg", "xs"});
    ItemGenerationContext editorItem(&editor.components);
    QCOMPARE(component.wrapHtmlWithScreenVisibility(&editorItem, QString()),
             QStringLiteral("<div class=\"compVis_0\"></div>"));
    QVERIFY(editorItem.visibilityCss().isEmpty());
}

void TestComponentCss::classes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("devEnabled");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("floating");
    QTest::addColumn<int>("banMode");
    QTest::addColumn<QString>("classes");
    QTest::newRow("plain component") << 2 << false << false << false << false << false << 0 << "comp_0";
    QTest::newRow("developer class") << 2 << true << false << false << false << false << 0
                                     << "comp_0 my-class";
    QTest::newRow("developer class off in debug mode")
        << 2 << true << true << false << false << false << 0 << "comp_0";
    QTest::newRow("developer class not in the editor")
        << 4 << true << false << false << false << false << 0 << "comp_0";
    // The two blanks before the effect name are part of the expected output, as the comparison is
    // exact.
    QTest::newRow("animation") << 1 << false << false << true << false << false << 0
                               << "comp_0 trvoWow  zoomIn";
    // Floating changes two things: "animated" takes the place of "trvoWow", and "trvoCompFloat" is
    // added after the effect.
    QTest::newRow("animation of a floating component")
        << 1 << false << false << true << false << true << 0 << "comp_0 animated  zoomIn trvoCompFloat";
    // The component's own animation, zoomIn, is enabled as well, yet only bounce from the refresh
    // context may appear in the editor.
    QTest::newRow("editor previews the asked animation only")
        << 4 << false << false << true << true << false << 0 << "comp_0 trvoWow  bounce";
    QTest::newRow("simple banner") << 2 << false << false << false << false << false << 1
                                   << "comp_0 trvoCompSimpleBanner";
    // Fixes the order of the parts: component class, developer class, animation, floating class,
    // banner class. Ban mode 2 gives the fluid class, 1 the simple one and 0 none.
    QTest::newRow("everything") << 2 << true << false << true << false << true << 2
                                << "comp_0 my-class animated  zoomIn trvoCompFloat trvoCompFluid";
}

void TestComponentCss::classes()
{
    QFETCH(int, type);
    QFETCH(bool, devEnabled);
    QFETCH(bool, debug);
    QFETCH(bool, animated);
    QFETCH(bool, preview);
    QFETCH(bool, floating);
    QFETCH(int, banMode);
    QFETCH(QString, classes);
    Generation generation(type, {"md"});
    // Debug mode belongs to the project's data, not to the component, and has to be set before
    // cssClasses is called.
    generation.open.data().debugSettings().setEnabled(debug);
    TestComponent component;
    component.extraHtml().devOptions().setEnabled(devEnabled);
    // The class name and the effect are set in every row, even when disabled, so a row without
    // them shows that the enabled flags decide.
    component.extraHtml().devOptions().setCssClass(QStringLiteral("my-class"));
    component.animation().setEnabled(animated);
    component.animation().setEffect(QStringLiteral("zoomIn"));
    component.extraHtml().setFloat(floating);
    component.setBanMode(banMode);
    ItemGenerationContext item(&generation.components);
    item.refreshContext().injection.animation.setEnabled(preview);
    item.refreshContext().injection.animation.setEffect(QStringLiteral("bounce"));
    QCOMPARE(component.cssClasses(&item), classes);
}

void TestComponentCss::developerClassesAreAttributeSafe_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("classes");
    // Both kinds of quote must be replaced. QString::toHtmlEscaped alone would leave the
    // apostrophe as it is. Blanks stay, since they separate the classes.
    QTest::newRow("quotes become references") << "a b\"x c'd"
                                              << "comp_0 a b&quot;x c&#39;d";
    QTest::newRow("markup cannot open an element") << "x><script>"
                                                   << "comp_0 x&gt;&lt;script&gt;";
    // Colons, slashes and a leading digit must pass unchanged, so the developer class is escaped
    // and not limited to identifier characters as animation names are.
    QTest::newRow("utility class names reach the page as typed") << "md:flex w-1/2 2col"
                                                                 << "comp_0 md:flex w-1/2 2col";
}

void TestComponentCss::developerClassesAreAttributeSafe()
{
    QFETCH(QString, typed);
    QFETCH(QString, classes);
    Generation generation(2, {"md"});
    TestComponent component;
    component.extraHtml().devOptions().setEnabled(true);
    component.extraHtml().devOptions().setCssClass(typed);
    ItemGenerationContext item(&generation.components);
    QCOMPARE(component.cssClasses(&item), classes);
}

void TestComponentCss::animationNameOutsideIdentifiersIsWrittenNowhere_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("floating");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("classes");
    QTest::newRow("attribute breaking out on the site") << 1 << false << "fadeIn' onmouseover='alert(1)' x='"
                                                        << "comp_0";
    // Refusing the name drops the whole animation part, including the "animated" class, while the
    // floating class remains.
    QTest::newRow("element breaking out of a floating component")
        << 2 << true << "zoomIn\"><script>alert(1)</script>"
        << "comp_0 trvoCompFloat";
    QTest::newRow("blank and second class in the editor's preview") << 4 << false << "bounce evil"
                                                                    << "comp_0";
    QTest::newRow("identifier with digits, dash and underscore") << 1 << false << "fade_In-2"
                                                                 << "comp_0 trvoWow  fade_In-2";
}

// A component read from a received file writes its animation only when the
// name is a plain CSS identifier; any other name stays stored, is logged
// once and reaches no page.
void TestComponentCss::animationNameOutsideIdentifiersIsWrittenNowhere()
{
    QFETCH(int, type);
    QFETCH(bool, floating);
    QFETCH(QString, name);
    QFETCH(QString, classes);
    // Derived from the expected string: a row whose classes do not contain the name is one where
    // the name is refused and a log entry is due.
    const bool refused = !classes.contains(name);
    Generation generation(type, {"md"});
    TestComponent component;
    component.animation().setEnabled(true);
    component.animation().setEffect(name);
    component.extraHtml().setFloat(floating);
    ItemGenerationContext item(&generation.components);
    // The editor takes its animation from the refresh context, so the same name is put there too
    // and the type 4 row tests that path.
    item.refreshContext().injection.animation = component.animation();
    LogCapture log;

    QCOMPARE(component.cssClasses(&item), classes);
    // The second call is deliberate. It must give the same classes without adding another log
    // entry, so the count below stays at 1 for a refused name.
    QCOMPARE(component.cssClasses(&item), classes);
    QCOMPARE(log.count(LogRecord::Failure, QStringLiteral("Animation name")), refused ? 1 : 0);
    TestComponent read;
    // The round trip through text shows that refusing a name affects only the output: the stored
    // effect is read back unchanged.
    QVERIFY(read.fromString(component.toString()));
    QCOMPARE(read.animation().effect(), name);
}

void TestComponentCss::defaultFilter_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("hasFilter");
    QTest::addColumn<QString>("css");
    // The one row where the default is written. Each later row changes a single condition from it:
    // support, rotation, generation type or an existing filter.
    QTest::newRow("rotated in the editor") << true << 4 << 30 << false << QStringLiteral("filter:blur(0);");
    QTest::newRow("kind without the feature") << false << 4 << 30 << false << QString();
    QTest::newRow("upright in the editor") << true << 4 << 0 << false << QString();
    QTest::newRow("in a generated site") << true << 2 << 30 << false << QString();
    QTest::newRow("a filter already written")
        << true << 4 << 30 << true << QStringLiteral("filter:grayscale(1);");
}

void TestComponentCss::defaultFilter()
{
    QFETCH(bool, supported);
    QFETCH(int, type);
    QFETCH(int, rotation);
    QFETCH(bool, hasFilter);
    QFETCH(QString, css);
    Generation generation(type, {"md"});
    TestComponent component;
    component.mBlurFilter = supported;
    ItemGenerationContext item(&generation.components);
    // The angle is set on the item context, not on the component's geometry, and is what
    // writeDefaultFilterCss has to go by here.
    item.setRotation(rotation);
    CssBlock block;
    // With a filter already in the block, the default must neither replace it nor be appended to
    // it.
    if (hasFilter)
        block.addFilter(QStringLiteral("grayscale(1)"));
    component.writeDefaultFilterCss(&item, &block);
    QCOMPARE(block.declarations(), css);
}

// The moc output is included at the end because the Q_OBJECT class is defined in this source file
// and its generated code needs the full class definition.
APP_TEST_MAIN(TestComponentCss)
#include "tst_componentcss.moc"
