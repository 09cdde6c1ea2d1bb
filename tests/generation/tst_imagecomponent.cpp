/*
 * Checks the data side of the image component: what it stores, which picture files it asks for and
 * where its picture lies in the box. Tests of the requested files import a picture into a small
 * site, place a component with one box per screen and call prepareSave, which works out the usages
 * held in the screen records and in the lightbox usage. Changes to the component therefore show in
 * the usages only after the next prepareSave or a direct updateImageUsages. The other tests use a
 * bare component and compare its XML, its titles, its collected resources or a copy of it.
 */
#include "AppTestMain.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "ImageSite.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/EntityRefPage.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"

#include <QDomDocument>

namespace {

// The expected sizes all rest on this picture being twice as wide as it is high.
const QString PICTURE = QStringLiteral("frame-1000x500.jpg");

} // namespace

// The image component's data: its keys, the picture sizes it asks the
// publication for on every screen, its content rectangle and the titles of
// images written before the titles had their own record.
class TestImageComponent : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void usagesFollowTheBox_data();
    void usagesFollowTheBox();
    void aMissingWorkScreenRecordIsCreated();
    void doubleDensityOnEveryUsage();
    void usagesOfAPictureNoLongerShown_data();
    void usagesOfAPictureNoLongerShown();
    void aPictureTheIndexListsIsWorkedOutBesideOneItLacks();
    void lightboxUsage_data();
    void lightboxUsage();
    void contentRect();
    void legacyTitlesMoveIntoTheTitle();
    void titlesOfTheCurrentFormatAreKept_data();
    void titlesOfTheCurrentFormatAreKept();
    void aRemovedLanguageKeepsItsRecord();
    void resourcesOfPictureAndLink_data();
    void resourcesOfPictureAndLink();
    void copyKeepsEveryMember();
    void capabilities();
};

void TestImageComponent::keysInOrder()
{
    DataItemImage image;
    const QStringList keys = rootElementNames(image.toString());
    const QStringList own{"resp",           "mlng",      "img",          "over_img", "opacity", "blur",
                          "shadow",         "border",    "radius",       "filters",  "link",    "lightbox",
                          "usage_lightbox", "txt_title", "DoubleDensity"};
    // Some inherited keys must precede the component's own, and the start index used below stays
    // above zero.
    QVERIFY2(keys.size() > own.size(), qPrintable(keys.join(',')));
    QCOMPARE(keys.mid(keys.size() - own.size()), own);
    QVERIFY(keys.contains(QStringLiteral("comp_version")));
    // The version has to be stored ahead of the component's own data, which starts with "resp".
    QVERIFY(keys.indexOf(QStringLiteral("comp_version")) < keys.indexOf(QStringLiteral("resp")));
}

void TestImageComponent::usagesFollowTheBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("shown");
    // The width limits the picture: 220 wide gives 220 / 2 = 110 high, and the rest of the square
    // stays free.
    QTest::newRow("wide picture in a square box") << QSize(220, 220) << QSize(220, 110);
    // The width is again the limit, so 100 gives a height of 50 whatever the height of the box.
    QTest::newRow("wide picture in a tall box") << QSize(100, 300) << QSize(100, 50);
}

void TestImageComponent::usagesFollowTheBox()
{
    QFETCH(QSize, box);
    QFETCH(QSize, shown);
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    QVERIFY(!uid.isEmpty());
    DataItemImage *image = site.place(uid, {{"960", QRect(QPoint(0, 0), box)}});
    // Fills the usages from the box and the picture; they have to be read after this call.
    site.prepareSave();
    const WebImageUsage &usage =
        image->responsiveImage(ScreenKey(ScreenResponsive("960"), false))->mainImageUsage();
    QCOMPARE(usage.src(), uid);
    QCOMPARE(usage.size(), shown);
    // A quality of -1 is what a usage holds when none was chosen. Type 0 is the picture shown on
    // the page, while the lightbox usage has type 1.
    QCOMPARE(usage.jpegQuality(), -1);
    QCOMPARE(usage.type(), 0);
    QVERIFY(!usage.isDoubleDensity());
}

void TestImageComponent::aMissingWorkScreenRecordIsCreated()
{
    ImageSite site({"960", "320"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    // With false as second argument the key only looks a record up. The null result shows that
    // placing the component on 960 made no record for 320.
    QVERIFY(!image->responsiveImage(ScreenKey(ScreenResponsive("320"), false)));
    SExplorerImagePage explorer(site.project->homePage()->pageData()->getUID(), site.project.get());
    // Calls the update directly with an explorer of the home page, so the new record can come from
    // nowhere but this step.
    image->updateImageUsages(&explorer);
    // Looks up without creating again; a key that creates would make the next check pass in any
    // case.
    DataResponsiveImage *record = image->responsiveImage(ScreenKey(ScreenResponsive("320"), false));
    QVERIFY(record);
    QCOMPARE(record->mainImageUsage().src(), uid);
}

void TestImageComponent::doubleDensityOnEveryUsage()
{
    ImageSite site({"960", "320"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}, {"320", QRect(0, 0, 100, 100)}});
    // The roll-over picture is square, unlike the main one, so its usage fills the whole 220 by
    // 220 box while the main picture would be 110 high.
    image->rollOver().image().setUuidRes(site.import(QStringLiteral("square-900x900.jpg"), "over.jpg"));
    image->setDoubleDensity(true);
    site.prepareSave();
    for (const QString key : {"960", "320"}) {
        DataResponsiveImage *record = image->responsiveImage(ScreenKey(ScreenResponsive(key), false));
        QVERIFY2(record->mainImageUsage().isDoubleDensity(), qPrintable(key));
        QVERIFY2(record->overImageUsage().isDoubleDensity(), qPrintable(key));
    }
    QCOMPARE(image->responsiveImage(ScreenKey(ScreenResponsive("960"), false))->overImageUsage().size(),
             QSize(220, 220));
}

void TestImageComponent::usagesOfAPictureNoLongerShown_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("kept");
    QTest::newRow("no picture chosen leaves no usage") << QString() << false;
    // Left out of the site until the index lists it again, it keeps its
    // published files.
    QTest::newRow("a picture the index does not list keeps the usages it had")
        << QStringLiteral("0123456789abcdef0123456789abcdef") << true;
}

void TestImageComponent::usagesOfAPictureNoLongerShown()
{
    QFETCH(QString, uid);
    QFETCH(bool, kept);
    ImageSite site({"960"});
    const QString former = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(former, {{"960", QRect(0, 0, 220, 220)}});
    // Without this the lightbox would ask for no file, and the test could not tell a kept usage
    // from one that never existed.
    image->lightbox().setEnabled(true);
    site.prepareSave();
    QVERIFY(!image->lightboxUsage().isSrcEmpty());
    // The reference is held across the second prepareSave, so the checks below read the values
    // updated in place. If the update replaced the record instead, the reference would dangle.
    const WebImageUsage &usage =
        image->responsiveImage(ScreenKey(ScreenResponsive("960"), false))->mainImageUsage();
    // Taken by value, because the usage itself may change with the next save.
    const QSize formerSize = usage.size();
    image->image().setUuidRes(uid);
    site.prepareSave();
    QCOMPARE(usage.src(), kept ? former : QString());
    QCOMPARE(usage.size(), kept ? formerSize : QSize());
    QCOMPARE(image->lightboxUsage().src(), kept ? former : QString());
    // A cleared usage falls back to type 0, whereas a kept one still has the lightbox type 1.
    QCOMPARE(image->lightboxUsage().type(), kept ? 1 : 0);
    // The state depends on a picture being named, not on the index knowing it: an unlisted uid
    // still counts as Normal.
    QCOMPARE(image->contentState(LangKey()), uid.isEmpty() ? ContentState::Empty : ContentState::Normal);
}

// Only the component naming the picture the index lacks keeps its usages:
// the others of the page follow their changes.
void TestImageComponent::aPictureTheIndexListsIsWorkedOutBesideOneItLacks()
{
    ImageSite site({"960"});
    const QString picture = site.import(PICTURE, "frame.jpg");
    DataItemImage *listed = site.place(picture, {{"960", QRect(0, 0, 220, 220)}});
    // Placed below the first image, which ends at 220, so that the two boxes do not overlap.
    DataItemImage *lacking = site.place(picture, {{"960", QRect(0, 300, 220, 220)}});
    site.prepareSave();
    lacking->image().setUuidRes(QStringLiteral("0123456789abcdef0123456789abcdef"));
    listed->setDoubleDensity(true);
    // Both components get the same change after the first save. The one that is worked out again
    // takes it over, and the other shows by its old value that its usages were left alone.
    lacking->setDoubleDensity(true);
    site.prepareSave();
    const ScreenKey screen(ScreenResponsive("960"), false);
    QVERIFY(listed->responsiveImage(screen)->mainImageUsage().isDoubleDensity());
    QVERIFY(!lacking->responsiveImage(screen)->mainImageUsage().isDoubleDensity());
    QCOMPARE(lacking->responsiveImage(screen)->mainImageUsage().src(), picture);
}

void TestImageComponent::lightboxUsage_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<int>("sizeMax");
    QTest::addColumn<QSize>("size");
    // The largest size belongs to a lightbox target, so with a page link there is none to use. The
    // size stays at -1 by -1, the value of an unset QSize.
    QTest::newRow("lightbox with a page link") << int(LINK_PAGE) << 800 << QSize(-1, -1);
    // The limit applies to the width: 800 gives 800 / 2 = 400.
    QTest::newRow("own picture at most 800") << int(LINK_LIGHTBOX) << 800 << QSize(800, 400);
    // A limit of -1 stands for the default, which gives a width of 2000 and so a height of 1000.
    QTest::newRow("own picture at the default size") << int(LINK_LIGHTBOX) << -1 << QSize(2000, 1000);
}

void TestImageComponent::lightboxUsage()
{
    QFETCH(int, linkType);
    QFETCH(int, sizeMax);
    QFETCH(QSize, size);
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    image->lightbox().setEnabled(true);
    image->link().setType(linkType);
    // The settings live in the link's target, so the target's class must match the link type for
    // the size to be found.
    if (linkType == LINK_LIGHTBOX) {
        auto *target = new EntityLinkLightBox;
        target->settings().setSizeMax(sizeMax);
        image->link().setTarget(target);
    } else {
        image->link().setTarget(new EntityRefPage);
    }
    site.prepareSave();
    QCOMPARE(image->lightboxUsage().type(), 1);
    QCOMPARE(image->lightboxUsage().src(), uid);
    QCOMPARE(image->lightboxUsage().size(), size);
}

void TestImageComponent::contentRect()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(10, 20, 220, 220)}});
    // The picture is centred in its box: it is 110 high, (220 - 110) / 2 = 55 remain above it, and
    // 20 + 55 = 75.
    QCOMPARE(image->contentRect(site.project.get(), ScreenResponsive("960"), QRectF(10, 20, 220, 220)),
             QRectF(10, 75, 220, 110));
    image->image().setUuidRes(QStringLiteral("0123456789abcdef0123456789abcdef"));
    QVERIFY(
        image->contentRect(site.project.get(), ScreenResponsive("960"), QRectF(10, 20, 220, 220)).isNull());
}

void TestImageComponent::legacyTitlesMoveIntoTheTitle()
{
    // An image of the former format: no version, titles in the language records.
    DataItemImage former;
    // Asking for a language creates its record, which is why the results are not used. The records
    // put the key elements into the XML that the replacements below look for.
    former.multilingualData(LangKey(QStringLiteral("fr")));
    former.multilingualData(LangKey(QStringLiteral("en")));
    QString xml = former.toString();
    // Removing a text that is not there would do nothing and leave an image of the current format,
    // so its presence is checked first.
    QVERIFY(xml.contains(QStringLiteral("<comp_version>2</comp_version>")));
    xml.remove(QStringLiteral("<comp_version>2</comp_version>"));
    xml.replace(QStringLiteral("<key>fr</key>"), QStringLiteral("<key>fr</key><title>La mer</title>"));
    xml.replace(QStringLiteral("<key>en</key>"), QStringLiteral("<key>en</key><title>The sea</title>"));
    // Confirms that the replacement found its key; the titles would otherwise be missing before
    // the read.
    QVERIFY(xml.contains(QStringLiteral("<title>The sea</title>")));

    DataItemImage image;
    // The XML carries no version any more, so the object is given the former one before the read.
    // Reading has to move the titles and raise it to 2.
    image.setComponentVersion(1);
    QVERIFY(image.fromString(xml));
    QCOMPARE(image.componentVersion(), 2);
    QCOMPARE(image.title().toPlainText(QStringLiteral("fr")), QStringLiteral("La mer"));
    QCOMPARE(image.title().toPlainText(QStringLiteral("en")), QStringLiteral("The sea"));
}

void TestImageComponent::titlesOfTheCurrentFormatAreKept_data()
{
    QTest::addColumn<bool>("withoutVersion");
    QTest::newRow("a new image saved and read") << false;
    QTest::newRow("an image of version 1 with its titles in their record") << true;
}

void TestImageComponent::titlesOfTheCurrentFormatAreKept()
{
    QFETCH(bool, withoutVersion);
    DataItemImage written;
    written.multilingualData(LangKey(QStringLiteral("fr")));
    written.title().setPlainText(QStringLiteral("fr"), QStringLiteral("Le port"));
    QString xml = written.toString();
    // Leaves the titles in their own record and drops only the version, so the read must not take
    // the missing version as a reason to lose them.
    if (withoutVersion)
        xml.remove(QStringLiteral("<comp_version>2</comp_version>"));
    DataItemImage image;
    QVERIFY(image.fromString(xml));
    QCOMPARE(image.title().toPlainText(QStringLiteral("fr")), QStringLiteral("Le port"));
    QCOMPARE(image.componentVersion(), 2);
}

void TestImageComponent::aRemovedLanguageKeepsItsRecord()
{
    DataItemImage image;
    image.multilingualData(LangKey(QStringLiteral("en")));
    image.removeLanguage(QStringLiteral("en"));
    LangKey key(QStringLiteral("en"));
    // By default the key would create the record on lookup, and the check would hold even if the
    // removal had deleted it.
    key.setCreateIfMissing(false);
    QVERIFY(image.multilingualData(key));
}

void TestImageComponent::resourcesOfPictureAndLink_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QStringList>("used");
    QTest::newRow("picture without link") << int(LINK_NONE) << QStringList{"main"};
    QTest::newRow("file link") << int(LINK_FILE) << QStringList{"main", "file"};
    QTest::newRow("lightbox of another picture") << int(LINK_LIGHTBOX_IMAGE) << QStringList{"main", "other"};
    // The minus sign marks a mismatch: the link has the file type but a page as its target, so no
    // file may be collected.
    QTest::newRow("file link with a page target") << -int(LINK_FILE) << QStringList{"main"};
    // The value 0 is not a link type here but tells the test to set a roll-over picture.
    QTest::newRow("roll-over picture") << 0 << QStringList{"main", "over"};
}

void TestImageComponent::resourcesOfPictureAndLink()
{
    QFETCH(int, linkType);
    QFETCH(QStringList, used);
    DataItemImage image;
    image.image().setUuidRes(QStringLiteral("main"));
    if (linkType == LINK_FILE) {
        auto *file = new EntityLinkFile;
        file->file().setUuidRes(QStringLiteral("file"));
        image.link().setTarget(file);
    } else if (linkType == LINK_LIGHTBOX_IMAGE) {
        auto *other = new EntityLinkLightBoxImage;
        other->image().setUuidRes(QStringLiteral("other"));
        image.link().setTarget(other);
    } else if (linkType == -LINK_FILE) {
        image.link().setTarget(new EntityRefPage);
    } else if (linkType == 0) {
        image.rollOver().image().setUuidRes(QStringLiteral("over"));
    }
    // Turns the table's codes back into link types: 0 becomes LINK_NONE and the negative file link
    // regains its type.
    image.link().setType(linkType == 0 ? int(LINK_NONE) : qAbs(linkType));
    ResourceUsageCollector collector(nullptr);
    image.collectResources(&collector);
    // The lists are compared in order, so the main picture has to be collected before that of the
    // link or the roll-over.
    QCOMPARE(collector.usedUuids(), used);
}

void TestImageComponent::copyKeepsEveryMember()
{
    DataItemImage image;
    image.image().setUuidRes(QStringLiteral("main"));
    image.title().setPlainText(QStringLiteral("fr"), QStringLiteral("Titre"));
    image.setDoubleDensity(true);
    image.lightbox().setEnabled(true);
    image.border().setEnabled(true);
    image.link().setType(LINK_LIGHTBOX);
    image.link().setTarget(new EntityLinkLightBox);
    // This key creates the screen record, in contrast to the lookups with false, so that the copy
    // has one to take over.
    image.responsiveComp(ScreenKey(ScreenResponsive("960")))->geometry().setSize(QSize(220, 220));
    DataItemImage copy;
    copy.copy(image);
    // Comparing the XML covers what is stored. The cast after it checks that the copied link still
    // has a target of the same class.
    QCOMPARE(copy.toString(), image.toString());
    QVERIFY(dynamic_cast<EntityLinkLightBox *>(copy.link().linkTarget()));
}

void TestImageComponent::capabilities()
{
    DataItemImage image;
    QVERIFY(image.supportsFeature(DataItemBase::FEATURE_ROTATE));
    QVERIFY(!image.supportsFeature(DataItemBase::FEATURE_BANNER_MODE));
    QVERIFY(image.supportsFeature(DataItemBase::FEATURE_RESIZE));
    QCOMPARE(image.defaultSizes().value(ScreenResponsive("960")), QSize(220, 220));
    QCOMPARE(image.defaultSizes().value(ScreenResponsive("320")), QSize(100, 100));
    QCOMPARE(image.contentState(LangKey()), ContentState::Empty);
    QCOMPARE(image.descriptor().name, QStringLiteral("Image"));
    QCOMPARE(image.descriptor().icon, QStringLiteral(":/components/image.png"));
}

APP_TEST_MAIN(TestImageComponent)
#include "tst_imagecomponent.moc"
