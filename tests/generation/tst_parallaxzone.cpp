/*
 * Places a parallax zone on a page of a small site, changes it, and compares the markup, script
 * modules, screen styles and picture usages it produces with expected values. PictureZone holds
 * the site, the imported picture and the zone. A test alters the zone first and then calls html(),
 * which saves the site, opens a generation and lets the zone write into that generation's item.
 * The generation is kept in the fixture, so a test can still ask it which modules were requested
 * and which screens got styles. The tests of the stored form and of the descriptor work on a bare
 * zone without a site.
 */
#include "AppTestMain.h"
#include "ComponentItems/Parallax/DataItemParallax.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/EntityRefPage.h"
#include "MediaSite.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"

namespace {

const QString PICTURE = QStringLiteral("frame-1000x500.jpg");

// The markup of the zone below on the screen "960", with its picture
// (1000 x 500, published at 300 x 150 to cover the box).
const QString THIRD_GENERATION_960 = QStringLiteral(
    "<div class=\"trvo-vis-960 trvoParallaxV3-wrap\" "
    "style='overflow:hidden;pointer-events:none;width:300px;height:100px;left:50px;'>\n"
    "<div class=\"trvoParallaxV3-bg\" data-parallax-version=\"3\" data-offset-y=\"0\" data-speed-y=\"0.1\" "
    "data-original-width=\"1000\" data-original-height=\"500\" data-image-scale=\"1\"  "
    "style='position:absolute;background-image:url(../trvo_res/Images/0-300-frame.jpg);'></div>\n"
    "</div>\n");
// Differs from the third generation in the class names, in data-parallax-version "1" and in
// data-inerty-y taking the place of data-offset-y. Tests search for the whole text, so attribute
// order, the double space before style and the line breaks all count.
const QString SECOND_GENERATION_960 = QStringLiteral(
    "<div class=\"trvo-vis-960 trvoParallaxV2-wrap\" "
    "style='overflow:hidden;pointer-events:none;width:300px;height:100px;left:50px;'>\n"
    "<div class=\"trvoParallaxV2-bg\" data-parallax-version=\"1\" data-speed-y=\"0.1\" data-inerty-y=\"0\" "
    "data-original-width=\"1000\" data-original-height=\"500\" data-image-scale=\"1\"  "
    "style='position:absolute;background-image:url(../trvo_res/Images/0-300-frame.jpg);'></div>\n"
    "</div>\n");

// A zone of 300 x 100 centred at x 200 on each screen, showing the fixture
// picture (imported as frame.jpg).
struct PictureZone
{
    // The box starts at x 50 and is 300 wide, hence the centre at 50 + 150 = 200 and the left:50px
    // of the expected markup. Covering 300 x 100 with a 1000 x 500 picture takes the larger of
    // 300/1000 and 100/500, so 0.3, which gives 300 x 150.
    explicit PictureZone(const QStringList &screens = {"960"}, const QString &fixture = PICTURE)
        : site(screens)
    {
        // The import name ends up in the published file name, as in 0-300-frame.jpg. The SVG
        // fixture gets a name of its own so that its extension still matches its content.
        uid = site.import(fixture, fixture.endsWith(QLatin1String(".svg")) ? "drawing.svg" : "frame.jpg");
        QMap<QString, QRect> boxes;
        for (const QString &screen : screens)
            boxes.insert(screen, QRect(50, 0, 300, 100));
        zone = placeComponent<DataItemParallax>(site.project.get(), boxes);
        zone->image().setUuidRes(uid);
    }
    // The picture request the zone holds for one screen. The tests read it after prepareSave() or
    // html(), once their changes to the zone have gone through a save.
    const WebImageUsage &usage(const QString &screen = QStringLiteral("960"))
    {
        return zone->responsiveParallax(ScreenKey(ScreenResponsive(screen), false))->mainImageUsage();
    }
    // The zone written for the site (or the editor's web view, type 4).
    QString html(int type = Project::GENERATION_LOCAL)
    {
        // Saved before the generation is opened, so that the zone writes from usages that match
        // what the test has just set.
        site.prepareSave();
        // A second call replaces the generation and destroys the former one, along with its item;
        // references taken from it must not be used afterwards.
        generation = std::make_unique<ImageSite::Generation>(site.project.get(), type, QStringLiteral("fr"));
        zone->generateHtml(&generation->item());
        return generation->item().html();
    }

    ImageSite site;
    QString uid;
    // Created by placeComponent() for the site's project and not deleted by this fixture.
    DataItemParallax *zone = nullptr;
    // Declared after the site on purpose of lifetime: members are destroyed in reverse order, so
    // the generation goes before the project it was built from.
    std::unique_ptr<ImageSite::Generation> generation;
};

} // namespace

// The parallax zone: its stored keys and version, the picture sizes it asks
// the publication for, and the markup the site's parallax scripts read.
class TestParallaxZone : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void aFileWithoutVersionIsTheFirstVersion();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row. Renaming one of the two without the other breaks the pair.
    void markupOfEachVersion_data();
    void markupOfEachVersion();
    void theEditorsWebViewGetsNothing_data();
    void theEditorsWebViewGetsNothing();
    void dataAttributes_data();
    void dataAttributes();
    void oneWrapperPerScreen();
    void aRemovedPictureLeavesTheWrapperAlone();
    void linkForms_data();
    void linkForms();
    void usagesCoverTheBox_data();
    void usagesCoverTheBox();
    void resourcesAndDescriptor();
};

// Only the last five root elements are compared, so keys written ahead of them can change without
// failing this test, while a new key at the end, or another order among these five, does fail it.
void TestParallaxZone::keysInOrder()
{
    DataItemParallax zone;
    const QStringList keys = rootElementNames(zone.toString());
    const QStringList own{"resp", "mlng", "img", "parallax", "link"};
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    QCOMPARE(zone.componentVersion(), 3);
    // The stored class name has to lead back to the right type. The cast gives null both for
    // another type and for a null result, so one check covers the two cases.
    std::unique_ptr<Serializable> created(Serializable::newInstance(QStringLiteral("DataItemParallax")));
    QVERIFY(dynamic_cast<DataItemParallax *>(created.get()));
    std::unique_ptr<Serializable> record(Serializable::newInstance(QStringLiteral("DataResponsiveParallax")));
    QVERIFY(dynamic_cast<DataResponsiveParallax *>(record.get()));
}

void TestParallaxZone::aFileWithoutVersionIsTheFirstVersion()
{
    DataItemParallax zone;
    QString xml = zone.toString();
    const int start = xml.indexOf(QLatin1String("<comp_version"));
    QVERIFY(start > 0);
    // Cuts the whole element out of the text: from its opening tag to the end of the closing tag,
    // whose 15 characters are added to the position where it starts.
    xml.remove(start, xml.indexOf(QLatin1String("</comp_version>")) + 15 - start);
    DataItemParallax read;
    QVERIFY(read.fromString(xml));
    // A freshly built zone has version 3, so the 1 can only come from reading a text without the
    // element, not from the initial value.
    QCOMPARE(read.componentVersion(), 1);
}

void TestParallaxZone::markupOfEachVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("secondModule");
    QTest::newRow("a zone of the first version writes the second-generation markup")
        << 1 << SECOND_GENERATION_960 << true;
    QTest::newRow("a new zone writes the third-generation markup") << 3 << THIRD_GENERATION_960 << false;
}

void TestParallaxZone::markupOfEachVersion()
{
    QFETCH(int, version);
    QFETCH(QString, markup);
    QFETCH(bool, secondModule);
    PictureZone f;
    // Set before html(), because the version decides both the markup and which of the two script
    // modules is requested. The checks below want one module on and the other off.
    f.zone->setComponentVersion(version);
    const QString html = f.html();
    QVERIFY2(html.contains(markup), qPrintable(html));
    QCOMPARE(f.generation->components().modules().parallax, secondModule);
    QCOMPARE(f.generation->components().modules().parallaxV3, !secondModule);
    QVERIFY(f.generation->item().screenCss().contains(ScreenResponsive(QStringLiteral("960"))));
}

void TestParallaxZone::theEditorsWebViewGetsNothing_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("first version") << 1;
    QTest::newRow("current version") << 3;
}

void TestParallaxZone::theEditorsWebViewGetsNothing()
{
    QFETCH(int, version);
    PictureZone f;
    f.zone->setComponentVersion(version);
    // Besides the empty markup, the run must leave no trace elsewhere: no screen styles, no global
    // styles and neither script module, whichever version the zone has.
    QVERIFY(f.html(4).isEmpty());
    QVERIFY(f.generation->item().screenCss().isEmpty());
    QVERIFY(f.generation->globalCss().isEmpty());
    QVERIFY(!f.generation->components().modules().parallax);
    QVERIFY(!f.generation->components().modules().parallaxV3);
}

void TestParallaxZone::dataAttributes_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("attributes");
    // Marks a value the row leaves alone: the setter is then not called, and the zone's own
    // default is what gets tested.
    const int unset = -1;
    QTest::newRow("a scale below 100 % is written as 1") << 50 << unset << unset << "data-image-scale=\"1\" ";
    QTest::newRow("scale 150 %") << 150 << unset << unset << "data-image-scale=\"1.5\" ";
    QTest::newRow("a damaged scale of 0 is written as 1") << 0 << unset << unset << "data-image-scale=\"1\" ";
    QTest::newRow("a screen without speed moves at 10 %") << 100 << unset << unset << "data-speed-y=\"0.1\" ";
    QTest::newRow("speed 35 %") << 100 << 35 << unset << "data-speed-y=\"0.35\" ";
    // 50 % becomes 0.5. The two attributes are searched as one text, so their order and the single
    // space between them are checked as well.
    QTest::newRow("negative offset") << 100 << 50 << -20 << "data-offset-y=\"-20\" data-speed-y=\"0.5\" ";
}

void TestParallaxZone::dataAttributes()
{
    QFETCH(int, scale);
    QFETCH(int, speed);
    QFETCH(int, offset);
    QFETCH(QString, attributes);
    PictureZone f;
    f.zone->parallax().setScaleImage(scale);
    // The two guards differ because a negative offset is a real value, as the row with -20 shows.
    // An offset of exactly -1 cannot be tested this way, since it stands for unset.
    if (speed >= 0)
        f.zone->parallax().setSpeedPercent(speed, QStringLiteral("960"));
    if (offset != -1)
        f.zone->parallax().setOffsetY(offset, QStringLiteral("960"));
    const QString html = f.html();
    QVERIFY2(html.contains(attributes), qPrintable(html));
}

void TestParallaxZone::oneWrapperPerScreen()
{
    PictureZone f({"960", "768", "320"});
    const QString html = f.html();
    QCOMPARE(html.count(QLatin1String("trvoParallaxV3-wrap")), 3);
    for (const QString screen : {"960", "768", "320"}) {
        // Three wrappers in total and one for each screen together rule out both a missing screen
        // and a wrapper written twice.
        QCOMPARE(html.count(QStringLiteral("<div class=\"trvo-vis-%1 trvoParallaxV3-wrap\"").arg(screen)), 1);
        QCOMPARE(f.usage(screen).src(), f.uid);
    }
}

void TestParallaxZone::aRemovedPictureLeavesTheWrapperAlone()
{
    PictureZone f;
    // A well-formed uid that was not imported into this site stands for the removed picture. The
    // zone's outer element is still written, but empty, and the third-generation module is still
    // requested.
    f.zone->image().setUuidRes(QStringLiteral("0123456789abcdef0123456789abcdef"));
    const QString html = f.html();
    QVERIFY2(html.contains(QStringLiteral("class='%1'  ></div>").arg(f.generation->item().compId())),
             qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("trvoParallax")));
    QVERIFY(f.generation->components().modules().parallaxV3);
}

void TestParallaxZone::linkForms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lightbox picture link gives the lightbox element")
        << int(LINK_LIGHTBOX_IMAGE) << false << "<div class='trvo-lightbox' ";
    QTest::newRow("animated page link adds the ripple") << int(LINK_PAGE) << true << " trvoRipple'";
}

void TestParallaxZone::linkForms()
{
    QFETCH(int, type);
    QFETCH(bool, animated);
    QFETCH(QString, expected);
    PictureZone f;
    f.zone->link().setType(type);
    if (type == LINK_LIGHTBOX_IMAGE)
        f.zone->link().setTarget(new EntityLinkLightBoxImage);
    else
        f.zone->link().setTarget(new EntityRefPage);
    f.zone->link().setAnimateClick(animated);
    const QString html = f.html();
    QVERIFY2(html.contains(expected), qPrintable(html));
    // The link is added around or beside the parallax markup: the wrapper and its background must
    // stay exactly as they are without a link.
    QVERIFY(html.contains(THIRD_GENERATION_960));
}

void TestParallaxZone::usagesCoverTheBox_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("banner");
    QTest::addColumn<QSize>("size");
    QTest::newRow("picture covering the box") << PICTURE << int(DataItemBase::BAN_NONE) << QSize(300, 150);
    // 5760 is 3 x 1920, and the picture's 2:1 shape gives the height 2880. This is the size asked
    // for, and it may exceed the 1000 x 500 of the picture itself.
    QTest::newRow("fluid banner covers three screen widths")
        << PICTURE << int(DataItemBase::BAN_FLUID) << QSize(5760, 2880);
    // QSize() is invalid, and the test takes it to mean that the usage must carry no valid size
    // either.
    QTest::newRow("an SVG picture keeps its own size")
        << "drawing.svg" << int(DataItemBase::BAN_NONE) << QSize();
}

void TestParallaxZone::usagesCoverTheBox()
{
    QFETCH(QString, fixture);
    QFETCH(int, banner);
    QFETCH(QSize, size);
    PictureZone f({"960"}, fixture);
    f.zone->setBanMode(banner);
    // Saving alone computes the usages; no generation is needed to read them.
    f.site.prepareSave();
    QCOMPARE(f.usage().src(), f.uid);
    if (size.isValid())
        QCOMPARE(f.usage().size(), size);
    else
        QVERIFY(!f.usage().size().isValid());
}

void TestParallaxZone::resourcesAndDescriptor()
{
    DataItemParallax zone;
    zone.image().setUuidRes(QStringLiteral("main"));
    QCOMPARE(int(zone.contentState(LangKey())), int(ContentState::Normal));
    ResourceUsageCollector collector(nullptr);
    zone.collectResources(&collector);
    // The full list is compared, so the picture has to be reported once and nothing else with it.
    QCOMPARE(collector.usedUuids(), QStringList{QStringLiteral("main")});
    QVERIFY(zone.supportsFeature(DataItemBase::FEATURE_BANNER_MODE));
    QVERIFY(!zone.supportsFeature(DataItemBase::FEATURE_ROTATE));
    const ComponentDescriptor descriptor = zone.descriptor();
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/parallax.png"));
    QCOMPARE(descriptor.sheets.size(), 4);
    DataItemParallax empty;
    QCOMPARE(int(empty.contentState(LangKey())), int(ContentState::Empty));
}

// The test class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included
// here, after the class.
APP_TEST_MAIN(TestParallaxZone)
#include "tst_parallaxzone.moc"
