/*
 * Checks the colour zone from its stored form to its output: the XML keys, the picture sizes noted
 * for publication, the CSS and HTML of each fill type, and its links and resources. Picture tests
 * start from PictureZone, change the zone, call prepareSave() so that the usages are worked out,
 * and only then generate. Rules common to the screens are read from the item's first global block
 * and rules of one screen through screenCss(). Type 4 is the editor's view, where the picture
 * comes from a local file and the parallax is left out.
 */
#include "AppTestMain.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/EntityRefPage.h"
#include "MediaSite.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"

#include <QDomDocument>

namespace {

const QString PICTURE = QStringLiteral("frame-1000x500.jpg");
// The argument is the speed factor. The height of 100px is that of the zone, and the 600 in the
// file name is the width of the covering picture at twice its shown size. The "100%;" stays as it
// is, because arg() replaces only a percent sign followed by a number.
const QString PARALLAX_MARKUP =
    QStringLiteral("<div class=\"trvo-vis-960 pv-container\" pv-height=\"100px\"  style='width:100%;'>\n"
                   "<div class=\"pv-block\" pv-speed=%1 pv-mediapath=\"../trvo_res/Images/0-600-frame.jpg\">"
                   "</div>\n</div>\n");

// A zone of 300 x 100 on the single screen "960" filled with the fixture
// picture (imported as frame.jpg).
struct PictureZone
{
    // The fill type and the picture are both set here, but no usage exists before prepareSave(),
    // so that a test can still change the display or the parallax first.
    PictureZone(const QString &fixture = PICTURE) : site({"960"})
    {
        // The imported name, not the fixture's name, is what later appears in the published file
        // names, as in 0-400-frame.jpg.
        uid = site.import(fixture, fixture.endsWith(QLatin1String(".svg")) ? "drawing.svg" : "frame.jpg");
        zone = placeComponent<DataItemColor>(site.project.get(), {{"960", QRect(0, 0, 300, 100)}});
        zone->setFillType(DataItemColor::FillType::Image);
        zone->image().setUuidRes(uid);
    }
    // The usage noted for the picture on one screen. It follows the last prepareSave(): later
    // changes to the zone do not show until that is called again.
    const WebImageUsage &usage(const QString &screen = QStringLiteral("960"))
    {
        return zone->responsiveColor(ScreenKey(ScreenResponsive(screen), false))->mainImageUsage();
    }

    ImageSite site;
    QString uid;
    // Points to the zone placed in the project of site, so it is to be used only while this struct
    // lives.
    DataItemColor *zone = nullptr;
};

} // namespace

// The colour zone: its stored keys, the picture sizes it asks the
// publication for, and its HTML and CSS in the site and in the editor.
class TestColorZone : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void aNewZoneHasAGradientOnEveryScreen();
    void aPlainColourGoesOnTheOwnBlockOnly();
    void pictureFillInTheEditorUsesTheLocalFile();
    void pictureFillOnTheSiteUsesEachScreensFile();
    void parallaxMarkup_data();
    void parallaxMarkup();
    void noParallax_data();
    void noParallax();
    void anSvgPictureKeepsItsOwnSize();
    void usagesAreTwiceTheShownSize_data();
    void usagesAreTwiceTheShownSize();
    void usagesOnlyForAShownPicture_data();
    void usagesOnlyForAShownPicture();
    void contentState_data();
    void contentState();
    void animateClickAddsTheRipple();
    void lightboxLink_data();
    void lightboxLink();
    void resourcesOnlyOfThePictureFill();
    void descriptorTabs();
};

// The fifteen own keys have to come last and in exactly this order, after the keys that precede
// them in the stored zone. A key added to the zone has to be added here at its place.
void TestColorZone::keysInOrder()
{
    DataItemColor zone;
    const QStringList keys = rootElementNames(zone.toString());
    const QStringList own{"resp",   "mlng",    "type_fill", "uni_color", "gradient",
                          "img",    "opacity", "blur",      "shadow",    "border",
                          "radius", "filters", "parallax",  "link",      "DoubleDensity"};
    // At least one other key has to come before the own ones; this also keeps the start position
    // passed to mid() above zero.
    QVERIFY2(keys.size() > own.size(), qPrintable(keys.join(',')));
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    // Loading finds classes by their stored names, so both names have to create the right type.
    // The cast also fails on a null result, and the unique_ptr frees the object.
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemColor")));
    QVERIFY(dynamic_cast<DataItemColor *>(created.get()));
    std::unique_ptr<Serializable> record(Serializable::newInstance(QStringLiteral("DataResponsiveColor")));
    QVERIFY(dynamic_cast<DataResponsiveColor *>(record.get()));
}

void TestColorZone::aNewZoneHasAGradientOnEveryScreen()
{
    ImageSite site({"960", "320"});
    auto *zone = placeComponent<DataItemColor>(
        site.project.get(), {{"960", QRect(0, 0, 300, 100)}, {"320", QRect(0, 0, 200, 70)}});
    // The test sets no fill type, so this is the one a new zone starts with.
    QCOMPARE(zone->fillType(), DataItemColor::FillType::Gradient);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    zone->generateHtml(&generation.item());
    for (const QString screen : {"960", "320"})
        QVERIFY2(generation.screenCss(screen).contains(QLatin1String("gradient(")),
                 qPrintable(generation.screenCss(screen)));
    // The gradient is written per screen, therefore the block shared by the screens must hold no
    // background at all.
    QVERIFY(!generation.item().globalBlocks().block(0)->declarations().contains(QLatin1String("background")));
}

void TestColorZone::aPlainColourGoesOnTheOwnBlockOnly()
{
    ImageSite site({"960", "320"});
    auto *zone = placeComponent<DataItemColor>(
        site.project.get(), {{"960", QRect(0, 0, 300, 100)}, {"320", QRect(0, 0, 200, 70)}});
    zone->setFillType(DataItemColor::FillType::UniColor);
    // The colour a zone starts with. Its hexadecimal parts 5a, 9f and f6 are the 90, 159 and 246
    // of the rgba rule below, with full opacity.
    QCOMPARE(zone->uniColor().color().name(), QStringLiteral("#5a9ff6"));
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    zone->generateHtml(&generation.item());
    QVERIFY2(generation.item().globalBlocks().block(0)->declarations().contains(
                 QLatin1String("background-color:rgba(90,159,246,1);")),
             qPrintable(generation.item().globalBlocks().block(0)->declarations()));
    // The reverse of the gradient: one colour serves all screens, so a background in a screen's
    // CSS would be a needless second rule.
    for (const QString screen : {"960", "320"})
        QVERIFY(!generation.screenCss(screen).contains(QLatin1String("background")));
}

void TestColorZone::pictureFillInTheEditorUsesTheLocalFile()
{
    PictureZone f;
    // The parallax is switched on to show that the editor ignores it: no container, no class and
    // no script module may result from it.
    f.zone->parallax().setEnabled(true);
    f.site.prepareSave();
    ImageSite::Generation generation(f.site.project.get(), 4, QStringLiteral("fr"));
    f.zone->generateHtml(&generation.item());
    const QString own = generation.item().globalBlocks().block(0)->declarations();
    // The editor's view shows the picture from a file on this computer and puts it on the shared
    // block, where the site puts it on the screens.
    QVERIFY2(own.contains(QLatin1String("background-image:url(file:///")), qPrintable(own));
    QVERIFY(!generation.screenCss("960").contains(QLatin1String("background-image")));
    QVERIFY(!generation.item().html().contains(QLatin1String("pv-container")));
    QVERIFY(!generation.item().html().contains(QLatin1String("trvo-parallax")));
    QVERIFY(!generation.components().modules().parallaxV1);
}

void TestColorZone::pictureFillOnTheSiteUsesEachScreensFile()
{
    PictureZone f;
    // With this flag off the expected rule is "background-repeat:repeat", while the picture stays
    // contained.
    f.zone->image().display().setRepeatContain(false);
    f.site.prepareSave();
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.zone->generateHtml(&generation.item());
    // The 400 is the width of the usage: a 2:1 picture contained in 300 x 100 is shown at 200 x
    // 100, and twice that is 400 x 200.
    QVERIFY2(generation.screenCss("960").contains(
                 QLatin1String("background-image:url(../trvo_res/Images/0-400-frame.jpg);")),
             qPrintable(generation.screenCss("960")));
    // How the picture repeats and fits is the same on every screen and stays on the shared block;
    // only its file is chosen per screen.
    const QString own = generation.item().globalBlocks().block(0)->declarations();
    QVERIFY2(own.contains(QLatin1String("background-repeat:repeat;")), qPrintable(own));
    QVERIFY(own.contains(QLatin1String("background-size:contain;")));
    QVERIFY(!own.contains(QLatin1String("background-image")));
}

void TestColorZone::parallaxMarkup_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("factor");
    // The factor falls as the speed rises: 10 for slow, 2 for medium and 1.1 for fast. The static
    // speed stands outside this row with 1.
    QTest::newRow("static speed moves with the page") << int(ParallaxProperty::Speed::Static) << "1";
    QTest::newRow("slow speed") << int(ParallaxProperty::Speed::Slow) << "10";
    QTest::newRow("medium speed") << int(ParallaxProperty::Speed::Medium) << "2";
    QTest::newRow("fast speed") << int(ParallaxProperty::Speed::Fast) << "1.1";
}

void TestColorZone::parallaxMarkup()
{
    QFETCH(int, speed);
    QFETCH(QString, factor);
    PictureZone f;
    // Stored as a contained picture in a corner: the parallax covers from the centre.
    f.zone->image().display().setDisplayType(ImageDisplayProperties::CONTAIN);
    f.zone->image().display().setLockPoint(0);
    f.zone->parallax().setEnabled(true);
    f.zone->parallax().setSpeed(speed);
    f.site.prepareSave();
    // Contained, as stored, the picture would need only 400 x 200. The parallax makes it cover the
    // zone: 300 x 150 shown, so 600 x 300 asked for.
    QCOMPARE(f.usage().size(), QSize(600, 300));
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.zone->generateHtml(&generation.item());
    const QString html = generation.item().html();
    QVERIFY2(html.contains(PARALLAX_MARKUP.arg(factor)), qPrintable(html));
    QVERIFY(html.contains(QLatin1String(" trvo-parallax")));
    // The page loads the parallax script only if this module flag is set, so the markup and the
    // flag have to appear together.
    QVERIFY(generation.components().modules().parallaxV1);
    const QString own = generation.item().globalBlocks().block(0)->declarations();
    QVERIFY2(own.contains(QLatin1String("background-size:cover;")), qPrintable(own));
    QVERIFY(own.contains(QLatin1String("background-position:center center;")));
}

// The parallax needs both a picture fill and its own switch; each row lacks one of the two.
void TestColorZone::noParallax_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("picture with the parallax off") << int(DataItemColor::FillType::Image) << false;
    QTest::newRow("plain colour with the parallax on") << int(DataItemColor::FillType::UniColor) << true;
    QTest::newRow("gradient with the parallax on") << int(DataItemColor::FillType::Gradient) << true;
}

void TestColorZone::noParallax()
{
    QFETCH(int, fill);
    QFETCH(bool, enabled);
    // The picture stays set in each row, so the fill type and the switch are what the test varies.
    PictureZone f;
    f.zone->setFillType(static_cast<DataItemColor::FillType>(fill));
    f.zone->parallax().setEnabled(enabled);
    f.site.prepareSave();
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.zone->generateHtml(&generation.item());
    QVERIFY(!generation.item().html().contains(QLatin1String("pv-")));
    QVERIFY(!generation.item().html().contains(QLatin1String("trvo-parallax")));
    QVERIFY(!generation.components().modules().parallaxV1);
}

void TestColorZone::anSvgPictureKeepsItsOwnSize()
{
    PictureZone f(QStringLiteral("drawing.svg"));
    // The zone was placed on 960 alone. The second screen has to be added before prepareSave() so
    // that a usage is worked out for it too.
    setWorkScreens(f.site.project.get(), {"960", "320"});
    f.site.prepareSave();
    for (const QString screen : {"960", "320"}) {
        QCOMPARE(f.usage(screen).src(), f.uid);
        // An invalid size means that no scaled copy is asked for; the usage still names the
        // picture.
        QVERIFY2(!f.usage(screen).size().isValid(), qPrintable(screen));
    }
}

void TestColorZone::usagesAreTwiceTheShownSize_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<QSize>("size");
    // The fixture is twice as wide as it is high. In a zone of 300 x 100 it is shown at 200 x 100
    // when contained, where the height limits it, and at 300 x 150 when covering, where the width
    // decides. Doubled, these give the two sizes.
    QTest::newRow("contained picture") << int(ImageDisplayProperties::CONTAIN) << QSize(400, 200);
    QTest::newRow("covering picture") << int(ImageDisplayProperties::COVER) << QSize(600, 300);
}

void TestColorZone::usagesAreTwiceTheShownSize()
{
    QFETCH(int, display);
    QFETCH(QSize, size);
    PictureZone f;
    f.zone->image().display().setDisplayType(display);
    f.zone->image().display().setLockPoint(0);
    f.site.prepareSave();
    QCOMPARE(f.usage().src(), f.uid);
    QCOMPARE(f.usage().size(), size);
    // The doubling is already in the size, so the usage must not carry the double density mark as
    // well.
    QVERIFY(!f.usage().isDoubleDensity());
}

void TestColorZone::usagesOnlyForAShownPicture_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("kept");
    // An empty uid in a row means that the picture of the fixture stays.
    QTest::newRow("another fill than the picture")
        << int(DataItemColor::FillType::Gradient) << QString() << false;
    // Left out of the site until the index lists it again, it keeps its
    // published files.
    QTest::newRow("a picture the index does not list keeps the usage it had")
        << int(DataItemColor::FillType::Image) << QStringLiteral("0123456789abcdef0123456789abcdef") << true;
}

void TestColorZone::usagesOnlyForAShownPicture()
{
    QFETCH(int, fill);
    QFETCH(QString, uid);
    QFETCH(bool, kept);
    PictureZone f;
    // The first prepareSave() gives the zone a usage, without which the second one would have
    // nothing to keep or to clear.
    f.site.prepareSave();
    QVERIFY(!f.usage().isSrcEmpty());
    f.zone->setFillType(static_cast<DataItemColor::FillType>(fill));
    if (!uid.isEmpty())
        f.zone->image().setUuidRes(uid);
    f.site.prepareSave();
    // In the kept case the usage still names the first picture although the zone now refers to
    // another one.
    QCOMPARE(f.usage().src(), kept ? f.uid : QString());
    QCOMPARE(f.usage().size().isValid(), kept);
    ImageSite::Generation generation(f.site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    f.zone->generateHtml(&generation.item());
    // Neither row may write a picture rule: one has another fill, and in the other the picture
    // cannot be found although its usage is kept.
    QVERIFY(!generation.screenCss("960").contains(QLatin1String("background-image")));
}

// Only a picture fill can be empty; the gradient and the plain colour always have something to
// show.
void TestColorZone::contentState_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<int>("state");
    QTest::newRow("picture fill without picture is empty")
        << int(DataItemColor::FillType::Image) << false << int(ContentState::Empty);
    QTest::newRow("picture fill with a picture")
        << int(DataItemColor::FillType::Image) << true << int(ContentState::Normal);
    QTest::newRow("gradient without picture")
        << int(DataItemColor::FillType::Gradient) << false << int(ContentState::Normal);
    QTest::newRow("plain colour without picture")
        << int(DataItemColor::FillType::UniColor) << false << int(ContentState::Normal);
}

void TestColorZone::contentState()
{
    QFETCH(int, fill);
    QFETCH(bool, withPicture);
    QFETCH(int, state);
    DataItemColor zone;
    zone.setFillType(static_cast<DataItemColor::FillType>(fill));
    // The uid belongs to no imported picture and the zone is in no project, so having a uid is
    // enough to count as filled.
    if (withPicture)
        zone.image().setUuidRes(QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(int(zone.contentState(LangKey())), state);
}

void TestColorZone::animateClickAddsTheRipple()
{
    ImageSite site({"960"});
    auto *zone = placeComponent<DataItemColor>(site.project.get(), {{"960", QRect(0, 0, 300, 100)}});
    zone->link().setType(LINK_PAGE);
    // A page link without a chosen page is enough here, as only the class on the zone's element is
    // checked.
    zone->link().setTarget(new EntityRefPage);
    zone->link().setAnimateClick(true);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    zone->generateHtml(&generation.item());
    // The closing quote in the searched text makes the ripple the last class of the attribute.
    QVERIFY2(generation.item().html().contains(QLatin1String(" trvoRipple'")),
             qPrintable(generation.item().html()));
}

void TestColorZone::lightboxLink_data()
{
    QTest::addColumn<bool>("withTarget");
    QTest::addColumn<QString>("start");
    QTest::newRow("lightbox picture link") << true << "<div class='trvo-lightbox' ";
    // The two blanks before "class" are part of the expected markup.
    QTest::newRow("lightbox picture link without its picture keeps the zone") << false << "<div  class='";
}

void TestColorZone::lightboxLink()
{
    QFETCH(bool, withTarget);
    QFETCH(QString, start);
    ImageSite site({"960"});
    auto *zone = placeComponent<DataItemColor>(site.project.get(), {{"960", QRect(0, 0, 300, 100)}});
    zone->link().setType(LINK_LIGHTBOX_IMAGE);
    if (withTarget)
        zone->link().setTarget(new EntityLinkLightBoxImage);
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    zone->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // Without a target the component's id has to follow as the first class. It is known only from
    // the generated item, so the test adds it here and not in the row.
    QVERIFY2(html.contains(start + (withTarget ? QString() : generation.item().compId())), qPrintable(html));
}

// The fill type decides whether the picture is counted as used: the test switches to a gradient
// without clearing the uid. A picture that is not shown then does not count as needed.
void TestColorZone::resourcesOnlyOfThePictureFill()
{
    DataItemColor zone;
    zone.image().setUuidRes(QStringLiteral("main"));
    zone.setFillType(DataItemColor::FillType::Image);
    ResourceUsageCollector collector(nullptr);
    zone.collectResources(&collector);
    QCOMPARE(collector.usedUuids(), QStringList{QStringLiteral("main")});
    zone.setFillType(DataItemColor::FillType::Gradient);
    // A second collector is needed because the first one already holds the uid.
    ResourceUsageCollector other(nullptr);
    zone.collectResources(&other);
    QVERIFY(other.usedUuids().isEmpty());
}

void TestColorZone::descriptorTabs()
{
    // The descriptor is kept by value, so it outlives the temporary zone it comes from.
    const ComponentDescriptor descriptor = DataItemColor().descriptor();
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/zone_color.png"));
    QCOMPARE(descriptor.name, QStringLiteral("Color zone"));
    // Checked before first(), which must not be called on an empty list.
    QVERIFY(descriptor.sheets.size() >= 2);
    QCOMPARE(descriptor.sheets.first().icon, QStringLiteral(":/components/zone_color.png"));
    // The first tab shows the zone's own icon without a text.
    QVERIFY(descriptor.sheets.first().label.isEmpty());
}

APP_TEST_MAIN(TestColorZone)
#include "tst_colorzone.moc"
