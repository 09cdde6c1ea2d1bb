/*
 * Tests the slideshow at data level, without an editor. Some tests use a bare object to check
 * defaults, the written form, update ids and the reported collection. The rendition tests place a
 * slideshow in a fixture project, add picture files and then call prepareSave(), which fills the
 * per-screen records they inspect; box, display type and pictures must be set before that call.
 * The last tests read slideshows in the version 1 format and check that reading alone converts
 * them to version 2.
 */
#include "../pictures/PictureTools.h"
#include "AppTestMain.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "ResourceHandlers/ReferentielFiles/ResourceUsageCollector.h"
#include "SlideShowSite.h"

#include <memory>

// The slideshow's data: a new component from the palette, its renditions
// per screen (size, crop and file name of each picture) recomputed when the
// page is saved, the renewal of their update id, and the collection it
// reports as used.
class TestSlideShowData : public QObject
{
    Q_OBJECT

private slots:
    void paletteComponent();
    void constructedObjectIsVersion1();
    void readsBackWhatItWrites();
    void renditions_data();
    void renditions();
    void renditionsPerScreen();
    void updateIdRenewal_data();
    void updateIdRenewal();
    void collectionReportedAndRenamed();
    void contentState();
    void olderCaptions_data();
    void olderCaptions();
    void olderCaptionLinks();
    void olderFileWithoutPictures();
};

// Works with two objects. The first, made from its class name, describes itself and writes its
// default content; the second is read from that text. The checks on the second therefore see only
// what survives serialization.
void TestSlideShowData::paletteComponent()
{
    // The unique_ptr owns the object through its base class. The cast pointer below is only a view
    // of it, and is null if the object is of another class.
    std::unique_ptr<Serializable> object(Serializable::newInstance(QStringLiteral("DataItemSlideShow")));
    auto *slideshow = dynamic_cast<DataItemSlideShow *>(object.get());
    QVERIFY(slideshow);
    const ComponentDescriptor descriptor = slideshow->descriptor();
    QCOMPARE(descriptor.icon, QStringLiteral(":/components/carousel.png"));
    QCOMPARE(descriptor.name, QStringLiteral("SlideShow zone"));
    // The effect, text-wrap and geometry tabs, in this order.
    QCOMPARE(descriptor.sheets.size(), 3);
    QCOMPARE(descriptor.sheets.at(0).icon, QStringLiteral(":/components/sheets/effects.png"));
    QCOMPARE(descriptor.sheets.at(1).icon, QStringLiteral(":/components/sheets/text_wrapping.png"));
    QCOMPARE(descriptor.sheets.at(2).icon, QStringLiteral(":/components/sheets/geometry.png"));
    // Both boxes have the same 16:9 shape: 400 / 225 equals 160 / 90.
    QCOMPARE(slideshow->defaultSizes(),
             (QMap<ScreenResponsive, QSize>{{ScreenResponsive("960"), QSize(400, 225)},
                                            {ScreenResponsive("320"), QSize(160, 90)}}));

    LangKey key;
    key.setCode(QStringLiteral("fr"));
    std::unique_ptr<Serializable> fresh(
        Serializable::newInstanceFromString(QString::fromUtf8(slideshow->defaultContent(key))));
    auto *created = dynamic_cast<DataItemSlideShow *>(fresh.get());
    QVERIFY(created);
    // The default content is already in the current format, unlike an object that is merely
    // constructed, which starts at version 1.
    QCOMPARE(created->slideShowVersion(), 2);
    QCOMPARE(created->display(), DataItemSlideShow::Display::Contain);
    QCOMPARE(created->slideDelay(), 4000);
    QVERIFY(!created->isAutoplay());
    QVERIFY(!created->isNavbarShown());
    // A valid colour with alpha 0 means transparent was set explicitly, which is not the same as
    // having no colour.
    QVERIFY(created->backgroundColor().isValid());
    QCOMPARE(created->backgroundColor().color().alpha(), 0);
    QCOMPARE(created->customDisplay().bannerPositionValue(), 2);
    // rgba() reduces both colours to 8 bits per channel. QColor stores finer values, so comparing
    // the QColor objects could fail on rounding of the 0.7 alpha alone.
    QCOMPARE(created->customDisplay().bannerColor().color().rgba(), QColor::fromRgbF(0, 0, 0, 0.7).rgba());
    QCOMPARE(created->deportedStyles().count(), 2);
    for (int i = 0; i < 2; ++i) {
        const SmtStyleText &style = created->deportedStyles().styleWrapper(i)->localStyle();
        QVERIFY(!created->deportedStyles().styleWrapper(i)->isSharedStyle());
        QCOMPARE(style.fontFamily(), QStringLiteral("Arial"));
        QCOMPARE(style.color(), QStringLiteral("#ffffff"));
    }
    QVERIFY(created->source().entries().isEmpty());
    // The uid exists before the first picture does, because addSlideShowPicture() names the
    // collection folder after it.
    QVERIFY(!created->source().collectionUuid().isEmpty());
}

// The bare constructor leaves the older state: version 1, an opaque black banner and no caption
// styles. Code that wants the current format has to call setSlideShowVersion(2) and
// resetCaptionDesign(), as placeSlideShow() does. olderFileWithoutPictures() relies on this state
// to produce its version 1 text.
void TestSlideShowData::constructedObjectIsVersion1()
{
    DataItemSlideShow slideshow;
    QCOMPARE(slideshow.slideShowVersion(), 1);
    QCOMPARE(slideshow.customDisplay().bannerColor().color(), QColor(Qt::black));
    QCOMPARE(slideshow.deportedStyles().count(), 0);
}

void TestSlideShowData::readsBackWhatItWrites()
{
    DataItemSlideShow slideshow;
    // Needed for the text comparison: a version 1 object would be converted while being read, and
    // its text would no longer match.
    slideshow.setSlideShowVersion(2);
    slideshow.resetCaptionDesign();
    // The values from here on differ from the palette defaults (Contain, no autoplay, no
    // navigation bar, 4000).
    slideshow.setDisplay(DataItemSlideShow::Display::Cover);
    slideshow.setAutoplay(true);
    slideshow.setNavbarShown(true);
    slideshow.setSlideDelay(2500);
    slideshow.backgroundColor() = WColorRGBA(QColor(10, 20, 30));
    DataItemSlideshowEntry entry;
    entry.setUuid(QStringLiteral("pic1"));
    slideshow.source().entries().append(entry);
    const QString xml = slideshow.toString();

    DataItemSlideShow read;
    QVERIFY(read.fromString(xml));
    // Equal texts cover every setting that gets written, but a setting left out of the text would
    // be missing from both. The getters below catch that case.
    QCOMPARE(read.toString(), xml);
    QCOMPARE(read.slideShowVersion(), 2);
    QCOMPARE(read.display(), DataItemSlideShow::Display::Cover);
    QVERIFY(read.isAutoplay());
    QVERIFY(read.isNavbarShown());
    QCOMPARE(read.slideDelay(), 2500);
    QCOMPARE(read.source().entries().size(), 1);

    DataItemSlideShow copy;
    // copy() is held to the same result as writing and reading: the copy must produce identical
    // text.
    copy.copy(slideshow);
    QCOMPARE(copy.toString(), xml);
}

namespace {

// The renditions of the slideshow's first picture on the screen.
WebImageCollectionEntryUsage firstRendition(DataItemSlideShow *slideshow, const QString &screen)
{
    DataResponsiveSlideShow *record =
        slideshow->responsiveSlideShow(ScreenKey(ScreenResponsive(screen), false));
    // first() must not be called on an empty list. A missing record or an empty list gives a
    // default usage instead, so the caller's comparison fails with a readable message.
    if (!record || record->imageCollectionUsage().entries().isEmpty())
        return WebImageCollectionEntryUsage();
    return record->imageCollectionUsage().entries().first();
}

} // namespace

void TestSlideShowData::renditions_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    // The 1000x1000 picture has to cover a 400x225 box, so it is scaled by the larger factor, 0.4,
    // to 400x400. That is 175 too high; half of it, 87.5, is cut to 87 as the top of the crop. The
    // file name holds the size, then x, y, width and height of the crop run together: 0, 87, 400,
    // 225.
    QTest::newRow("cover keeps the centre of the picture scaled to fill the box")
        << 0 << false << QSize(400, 400) << QRect(0, 87, 400, 225) << 2
        << QStringLiteral("trvo_res/imgcoll/coll1/400_400_087400225_pic1.jpg");
    // Here the smaller factor applies, 225 / 1000, which gives 225x225. Nothing is cut off, so the
    // name has no crop part.
    QTest::newRow("contain fits the picture inside the box")
        << 1 << false << QSize(225, 225) << QRect() << 2
        << QStringLiteral("trvo_res/imgcoll/coll1/225_225_pic1.jpg");
    // The display type is Cover again, yet neither size nor crop is computed. The -1 values go
    // into the file name as they are.
    QTest::newRow("an SVG picture keeps its own size")
        << 0 << true << QSize(-1, -1) << QRect() << 3
        << QStringLiteral("trvo_res/imgcoll/coll1/-1_-1_pic1.svg");
    // Display value 2 gives the same unset size for a JPEG, while format and extension remain
    // those of a JPEG.
    QTest::newRow("another display type asks for no size")
        << 2 << false << QSize(-1, -1) << QRect() << 2
        << QStringLiteral("trvo_res/imgcoll/coll1/-1_-1_pic1.jpg");
}

void TestSlideShowData::renditions()
{
    QFETCH(int, display);
    QFETCH(bool, svg);
    QFETCH(QSize, size);
    QFETCH(QRect, crop);
    QFETCH(int, format);
    QFETCH(QString, fileName);
    SlideShowSite site({"960"});
    DataItemSlideShow *slideshow =
        site.placeSlideShow(QStringLiteral("coll1"), {{"960", QRect(0, 0, 400, 225)}});
    slideshow->setDisplay(static_cast<DataItemSlideShow::Display>(display));
    const QString picture =
        svg ? picturePath(QStringLiteral("drawing.svg"))
            : site.makeJpeg(QStringLiteral("square.jpg"), QSize(1000, 1000), Qt::darkCyan);
    // The file is stored as "pic1" without an extension, so the .jpg or .svg expected in the
    // published name cannot come from the stored file's name.
    QVERIFY(site.addPicture(slideshow, QStringLiteral("pic1"), picture));
    // The renditions are computed here from the box, the display type and the stored picture, so
    // all three have to be in place by now.
    site.prepareSave();

    DataResponsiveSlideShow *record =
        slideshow->responsiveSlideShow(ScreenKey(ScreenResponsive("960"), false));
    QVERIFY(record);
    const WebImageCollectionUsage &usage = record->imageCollectionUsage();
    QCOMPARE(usage.entries().size(), 1);
    const WebImageCollectionEntryUsage rendition = usage.entries().first();
    QCOMPARE(rendition.uuid(), QStringLiteral("pic1"));
    QCOMPARE(rendition.isSvg(), svg);
    QCOMPARE(rendition.format(), format);
    QCOMPARE(rendition.sizeMaxImg(), size);
    QCOMPARE(rendition.crop(), crop);
    // The entry is given the usage it belongs to, because the published path contains the
    // collection uid and the usage holds it.
    QCOMPARE(rendition.publishedFileName(usage), fileName);
}

void TestSlideShowData::renditionsPerScreen()
{
    SlideShowSite site({"960", "320"});
    DataItemSlideShow *slideshow = site.placeSlideShow(
        QStringLiteral("coll1"), {{"960", QRect(0, 0, 400, 225)}, {"320", QRect(0, 0, 160, 90)}});
    // 1600x900 has the same shape as both boxes. It scales by 0.25 to 400x225 and by 0.1 to 160x90
    // without any excess, so the expected sizes hold whether the picture is fitted or cropped.
    const QString picture = site.makeJpeg(QStringLiteral("wide.jpg"), QSize(1600, 900), Qt::red);
    QVERIFY(site.addPicture(slideshow, QStringLiteral("pic1"), picture));
    QVERIFY(site.addPicture(slideshow, QStringLiteral("pic2"), picture));
    site.prepareSave();
    for (const QString &screen : {QStringLiteral("960"), QStringLiteral("320")}) {
        const WebImageCollectionUsage &usage =
            slideshow->responsiveSlideShow(ScreenKey(ScreenResponsive(screen), false))
                ->imageCollectionUsage();
        QCOMPARE(usage.collectionUuid(), QStringLiteral("coll1"));
        // Each screen's id is the slideshow's own update id with a fixed marker and the screen key
        // appended. Renewing the one id therefore changes the id of every screen.
        QCOMPARE(usage.updateUuid(), slideshow->source().updateUuid() + QStringLiteral("H872_") + screen);
        QCOMPARE(usage.entries().size(), 2);
        QCOMPARE(usage.entries().at(1).uuid(), QStringLiteral("pic2"));
    }
    QCOMPARE(firstRendition(slideshow, "960").sizeMaxImg(), QSize(400, 225));
    QCOMPARE(firstRendition(slideshow, "320").sizeMaxImg(), QSize(160, 90));

    // A removed picture leaves every screen at the next save.
    slideshow->source().entries().removeFirst();
    // The save has to rebuild each screen's list from the source entries. If it only added to the
    // list, pic1 would still be first.
    site.prepareSave();
    QCOMPARE(firstRendition(slideshow, "320").uuid(), QStringLiteral("pic2"));
}

void TestSlideShowData::updateIdRenewal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("a move keeps the renditions") << 1 << false;
    QTest::newRow("a resize renews them") << 2 << true;
    QTest::newRow("a change of the project settings renews them") << 3 << true;
}

// No project or save is involved: notifyEditorChange() acts on the update id directly, and the
// kind of change decides whether it is replaced.
void TestSlideShowData::updateIdRenewal()
{
    QFETCH(int, kind);
    QFETCH(bool, renewed);
    DataItemSlideShow slideshow;
    slideshow.source().setNewUpdateUuid();
    // Held as a separate string, so it keeps the old id when the slideshow gets a new one.
    const QString before = slideshow.source().updateUuid();
    slideshow.notifyEditorChange(kind);
    QCOMPARE(slideshow.source().updateUuid() != before, renewed);
}

void TestSlideShowData::collectionReportedAndRenamed()
{
    DataItemSlideShow slideshow;
    slideshow.source().setCollectionUuid(QStringLiteral("coll1"));
    ResourceUsageCollector collector(nullptr);
    slideshow.collectResources(&collector);
    QCOMPARE(collector.imageCollectionReferences().size(), 1);
    // This is a copy of the collected reference, but its setKey still writes to the slideshow it
    // was collected from. The slideshow must therefore outlive it.
    const ImageCollectionReference reference = collector.imageCollectionReferences().first();
    QCOMPARE(reference.key, QStringLiteral("coll1"));
    // A paste into another project gives the copied folder's key.
    reference.setKey(QStringLiteral("coll2"));
    QCOMPARE(slideshow.source().collectionUuid(), QStringLiteral("coll2"));
}

void TestSlideShowData::contentState()
{
    DataItemSlideShow slideshow;
    const LangKey key;
    QCOMPARE(slideshow.contentState(key), ContentState::Empty);
    // An entry with no uid and no picture file is enough to leave the Empty state.
    slideshow.source().entries().append(DataItemSlideshowEntry());
    QCOMPARE(slideshow.contentState(key), ContentState::Normal);
}

namespace {

// The slideshow of the fixture file written before captions became rich
// texts: pictures p1 (linked to a page) and p2; captions in "de" for p1
// only and in "en" for both, p2's label holding "a<b".
std::unique_ptr<DataItemSlideShow> olderSlideShow()
{
    // QFINDTESTDATA looks the path up for the test, so the result does not depend on the working
    // directory alone.
    QFile file(QFINDTESTDATA("../data/slideshow/version1_captions.xml"));
    // QVERIFY contains a plain return and cannot be used in a function that returns a value.
    // Failures are reported as null, and each caller verifies the pointer.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto slideshow = std::make_unique<DataItemSlideShow>();
    if (!slideshow->fromString(QString::fromUtf8(file.readAll())))
        return nullptr;
    return slideshow;
}

} // namespace

// Block 0 of a converted caption is the title and block 1 the description. Each row looks up one
// block of one picture in one language.
void TestSlideShowData::olderCaptions_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plainText");
    QTest::newRow("the label is the title") << 0 << 0 << "en" << true << "<p>Sea</p>"
                                            << "Sea";
    // The number in data-link is a position in the text's own link list; olderCaptionLinks()
    // checks that this list holds exactly the one link.
    QTest::newRow("the linked description is the link's text")
        << 0 << 1 << "en" << true << "<p><a data-link=\"0\">Blue</a></p>"
        << "Blue";
    QTest::newRow("a second language joins the same title block") << 0 << 0 << "de" << true << "<p>Meer</p>"
                                                                  << "Meer";
    QTest::newRow("a second language joins the same description block")
        << 0 << 1 << "de" << true << "<p><a data-link=\"0\">Blau</a></p>"
        << "Blau";
    // The old label was plain text, so its "<" must be escaped in the html and come back unescaped
    // as plain text.
    QTest::newRow("a label with markup stays text") << 1 << 0 << "en" << true << "<p>a&lt;b</p>"
                                                    << "a<b";
    QTest::newRow("an unlinked description") << 1 << 1 << "en" << true << "<p>Sand</p>"
                                             << "Sand";
    // The file has a "de" record, but without this picture. The text then exists and is empty,
    // unlike the "fr" row below, where the language has no record and no text is found at all.
    QTest::newRow("a language without the picture gets an empty title") << 1 << 0 << "de" << true << "<p></p>"
                                                                        << "";
    QTest::newRow("a language without the picture gets an empty description")
        << 1 << 1 << "de" << true << "<p></p>"
        << "";
    QTest::newRow("a language without record gets no text") << 0 << 0 << "fr" << false << ""
                                                            << "";
}

void TestSlideShowData::olderCaptions()
{
    QFETCH(int, entry);
    QFETCH(int, block);
    QFETCH(QString, language);
    QFETCH(bool, present);
    QFETCH(QString, html);
    QFETCH(QString, plainText);
    std::unique_ptr<DataItemSlideShow> slideshow = olderSlideShow();
    QVERIFY(slideshow);
    // The file is in the older format, so version 2 here shows that reading it did the conversion.
    QCOMPARE(slideshow->slideShowVersion(), 2);
    QCOMPARE(slideshow->source().entries().size(), 2);
    const SmtTextContainerData &caption = slideshow->source().entries().at(entry).text();
    QCOMPARE(caption.blockCount(), 2);
    const SmtTextTranslatableItem *text = caption.block(block).datas().find(language);
    QCOMPARE(text != nullptr, present);
    // Only rows that expect no text get past the comparison above with a null pointer, and they
    // have nothing more to check.
    if (!text)
        return;
    QCOMPARE(text->html(), html);
    QCOMPARE(text->toPlainText(), plainText);
}

void TestSlideShowData::olderCaptionLinks()
{
    std::unique_ptr<DataItemSlideShow> slideshow = olderSlideShow();
    QVERIFY(slideshow);
    // A reference into the list, not a copy, so the link and the texts below belong to the same
    // stored entry.
    DataItemSlideshowEntry &linked = slideshow->source().entries()[0];
    const QByteArray link = linked.link().toString().toUtf8();
    // Makes sure the link was really read. If it were empty, comparing it with the converted texts
    // would prove little.
    QVERIFY(link.contains("0123456789abcdef0123456789abcdef"));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        // The title carries no link in either language; only the description does, and its link
        // data must equal the entry's own link byte for byte.
        QCOMPARE(linked.text().block(0).datas().find(language)->linkDatas(), QList<QByteArray>());
        QCOMPARE(linked.text().block(1).datas().find(language)->linkDatas(), QList<QByteArray>{link});
    }
    const SmtTextTranslatableItem *unlinked =
        slideshow->source().entries().at(1).text().block(1).datas().find("en");
    QVERIFY(unlinked->linkDatas().isEmpty());
    // The caption design of the current format; the other settings as read.
    QCOMPARE(slideshow->deportedStyles().count(), 2);
    QCOMPARE(slideshow->customDisplay().bannerColor().color().rgba(), QColor::fromRgbF(0, 0, 0, 0.7).rgba());
    QCOMPARE(slideshow->display(), DataItemSlideShow::Display::Cover);
    QCOMPARE(slideshow->slideDelay(), 3000);
    // The per-language visibility is kept.
    LangKey english;
    english.setCode(QStringLiteral("en"));
    // The lookup must not create a record, so that the visibility checked below is the one read
    // from the file.
    english.setCreateIfMissing(false);
    auto *record = dynamic_cast<DatasMultilingualComp *>(slideshow->multilingualData(english));
    QVERIFY(record);
    QVERIFY(!record->isVisibleInLanguage());
    // Written again, the slideshow is read without a second conversion.
    DataItemSlideShow again;
    QVERIFY(again.fromString(slideshow->toString()));
    QCOMPARE(again.toString(), slideshow->toString());
}

void TestSlideShowData::olderFileWithoutPictures()
{
    // A default object has version 1 and no entries, so its text serves as an older file without
    // pictures.
    DataItemSlideShow older;
    QCOMPARE(older.slideShowVersion(), 1);
    DataItemSlideShow read;
    QVERIFY(read.fromString(older.toString()));
    // With no caption to convert, reading must still raise the version and supply the two styles
    // and the banner colour of the current design.
    QCOMPARE(read.slideShowVersion(), 2);
    QCOMPARE(read.deportedStyles().count(), 2);
    QCOMPARE(read.deportedStyles().styleWrapper(1)->localStyle().fontFamily(), QStringLiteral("Arial"));
    QCOMPARE(read.customDisplay().bannerColor().color().rgba(), QColor::fromRgbF(0, 0, 0, 0.7).rgba());
}

APP_TEST_MAIN(TestSlideShowData)
#include "tst_slideshowdata.moc"
