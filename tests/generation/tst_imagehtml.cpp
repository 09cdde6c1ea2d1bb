/*
 * Checks the HTML and CSS an image component writes, down to the exact text of the img element. A
 * test imports a picture, places a component, sets its title, link or roll-over, and calls
 * prepareSave so that the usages exist from which the file names are built. It then opens a
 * Generation for a mode and a language, runs generateHtml on its item and reads the item's HTML
 * and the CSS of a screen. The editor's mode 4 shows pictures as backgrounds of div elements taken
 * from the local file, so it can be generated without the save.
 */
#include "AppTestMain.h"
#include "ImageSite.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/EntityRefPage.h"
#include "Project/Screens/VirtualScreenSettings.h"

namespace {

const QString PICTURE = QStringLiteral("frame-1000x500.jpg");

// The img element of the written HTML, or an empty text.
QString imgElement(const QString &html)
{
    const int start = html.indexOf(QStringLiteral("<img "));
    // Takes the text up to and including the first '>': in "a<img x>" the start is 1 and the '>'
    // is at 7, so 7 - 1 + 1 = 7 characters are cut out. With several img elements only the first
    // is returned.
    return start < 0 ? QString() : html.mid(start, html.indexOf(QLatin1Char('>'), start) - start + 1);
}

} // namespace

// The image component's HTML and CSS: the img element with the picture file
// of every screen for the published site, the background picture in the
// editor's web view, the link and lightbox markup and the title.
class TestImageHtml : public QObject
{
    Q_OBJECT

private slots:
    void oneScreenHasNoSourceSet();
    void everyScreenHasItsCandidate();
    void aVirtualScreenAddsNoCandidate();
    void equalWidthsTakeTheEarliestSource();
    void singleScreenWithDoubleDensityGivesTheShownWidth();
    void pictureBoxRules();
    void wrapper_data();
    void wrapper();
    void rollOverFollowsTheMainPicture();
    void titleWithoutMarkupAndEscaped();
    void unknownPictureLeavesTheWrapper();
    void editorView();
};

void TestImageHtml::oneScreenHasNoSourceSet()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("Port"));
    // Has to come before the generation, because the width in the file name comes from the usage
    // worked out here.
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // The file name joins the usage type, the shown width and the imported name: type 0 and 220
    // give 0-220-frame.jpg. With one screen and normal density there is nothing to choose from, so
    // neither srcset nor sizes is written.
    QCOMPARE(
        imgElement(generation.item().html()),
        QStringLiteral(
            "<img  class=\"trvo-img-picture\" src=\"../trvo_res/Images/0-220-frame.jpg\" alt=\"Port\">"));
}

void TestImageHtml::everyScreenHasItsCandidate()
{
    ImageSite site({"1920", "768", "320"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(
        uid,
        {{"320", QRect(0, 0, 300, 300)}, {"768", QRect(0, 0, 700, 700)}, {"1920", QRect(0, 0, 900, 900)}});
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // The candidates run from narrow to wide, but the conditions in sizes run the other way, since
    // a browser takes the first one that holds. A window of 800 pixels fails the first, meets
    // min-width:768px and gets 700px. The src for browsers without srcset is the narrowest file.
    QCOMPARE(imgElement(generation.item().html()),
             QStringLiteral(
                 "<img  srcset=\"../trvo_res/Images/0-300-frame.jpg 300w,../trvo_res/Images/0-700-frame.jpg "
                 "700w,../trvo_res/Images/0-900-frame.jpg 900w\" sizes=\"(min-width:1921px) "
                 "900px,(min-width:768px) 700px,(max-width:768px) 300px\"  class=\"trvo-img-picture\" "
                 "src=\"../trvo_res/Images/0-300-frame.jpg\" alt=\"\">"));
}

void TestImageHtml::aVirtualScreenAddsNoCandidate()
{
    ImageSite site({"960", "320"});
    VirtualScreenSettings wide;
    wide.setScreenSource(ScreenResponsive("960"));
    wide.setScreenTarget(ScreenResponsive("1440"));
    // The virtual screen has no box of its own and takes over the layout of 960. It has to be
    // known before the save and the generation.
    site.project->projectData().respScreenSettings().setVirtualScreens({wide});
    const QString uid = site.import(PICTURE, "frame.jpg");
    // In the 600 by 600 box the picture is 600 by 300 with 150 above it. The same numbers are
    // expected for 1440, which borrows this box.
    DataItemImage *image = site.place(uid, {{"320", QRect(0, 0, 300, 300)}, {"960", QRect(0, 0, 600, 600)}});
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // Pairs 320, 960 and 1440 (from 960): the media of 960 keeps its index.
    QCOMPARE(imgElement(generation.item().html()),
             QStringLiteral(
                 "<img  srcset=\"../trvo_res/Images/0-300-frame.jpg 300w,../trvo_res/Images/0-600-frame.jpg "
                 "600w\" sizes=\"(min-width:960px) 600px,(max-width:960px) 300px\"  "
                 "class=\"trvo-img-picture\" src=\"../trvo_res/Images/0-300-frame.jpg\" alt=\"\">"));
    // The virtual screen still places the picture.
    QCOMPARE(generation.screenCss("1440", ".trvo-img-picture"),
             QStringLiteral("height:300px;left:0px;top:150px;width:600px;"));
}

void TestImageHtml::equalWidthsTakeTheEarliestSource()
{
    ImageSite site({"960", "320"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    // The same shown width on both screens, but the usages of 960 asked for
    // another file name: the earliest pair (320) gives the source.
    DataItemImage *image = site.place(uid, {{"320", QRect(0, 0, 200, 200)}, {"960", QRect(0, 0, 200, 300)}});
    site.prepareSave();
    // Set after the save, which would work the size out again and overwrite it. The file of 960
    // would now be named with 201.
    image->responsiveImage(ScreenKey(ScreenResponsive("960")))->mainImageUsage().setSize(QSize(201, 100));
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // The name with 200 proves that the usage of 320 was taken, since both screens show the
    // picture 200 wide.
    QVERIFY2(imgElement(generation.item().html())
                 .contains(QStringLiteral("src=\"../trvo_res/Images/0-200-frame.jpg\"")),
             qPrintable(generation.item().html()));
}

void TestImageHtml::singleScreenWithDoubleDensityGivesTheShownWidth()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    // The density is copied into the usages by the save, so it has to be set before it.
    image->setDoubleDensity(true);
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // One screen now has two candidates, the second twice as wide: 2 x 220 = 440w. The sizes value
    // needs no condition and stays at the shown 220px, from which a browser on a dense display
    // works out that it needs the larger file.
    QCOMPARE(
        imgElement(generation.item().html()),
        QStringLiteral(
            "<img  srcset=\"../trvo_res/Images/0-220-frame.jpg 220w,../trvo_res/Images/0-220-x2-frame.jpg "
            "440w\" sizes=\"220px\"  class=\"trvo-img-picture\" "
            "src=\"../trvo_res/Images/0-220-frame.jpg\" alt=\"\">"));
}

void TestImageHtml::pictureBoxRules()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // The picture is 110 high in a box of 220, so half of the free 110 goes above it: top is 55.
    QCOMPARE(generation.screenCss("960", ".trvo-img-picture"),
             QStringLiteral("height:110px;left:0px;top:55px;width:220px;"));
}

void TestImageHtml::wrapper_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("lightbox");
    QTest::addColumn<QString>("start");
    // The outer div carries the group and the index, and the component's class moves to the link.
    // The title is empty, because the component's own title does not describe the other picture.
    QTest::newRow("lightbox of another picture")
        << int(LINK_LIGHTBOX_IMAGE) << false
        << QStringLiteral("<div class='trvo-lightbox' data-lightbox-grp='2' data-lightbox-index='4'  ><a  "
                          "class='comp_0' href='../trvo_res/Images/1-800-other.jpg' title=\"\"><img ");
    // The link opens the component's picture, so its title is used here. The name 1-800-frame.jpg
    // is that of the lightbox usage: type 1, at most 800 wide.
    QTest::newRow("lightbox of the own picture")
        << int(LINK_LIGHTBOX) << true
        << QStringLiteral("<div class='trvo-lightbox' data-lightbox-grp='2' data-lightbox-index='4' ><a  "
                          "class='comp_0'  href='../trvo_res/Images/1-800-frame.jpg' title=\"Sea\"><img ");
    // The link type decides, not the lightbox switch: with a page link no lightbox markup is
    // written, and the component's class and title stay on a plain div.
    QTest::newRow("lightbox on with a page link")
        << int(LINK_PAGE) << true
        << QStringLiteral("<div class='comp_0'  title=\"Sea\"><a href=\"../fr/index.html\"  ><img ");
    QTest::newRow("no link") << int(LINK_NONE) << false
                             << QStringLiteral("<div class='comp_0'  title=\"Sea\"><img ");
}

void TestImageHtml::wrapper()
{
    QFETCH(int, linkType);
    QFETCH(bool, lightbox);
    QFETCH(QString, start);
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    const QString other = site.import(QStringLiteral("square-900x900.jpg"), "other.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("Sea"));
    image->lightbox().setEnabled(lightbox);
    image->link().setType(linkType);
    // Shared by both lightbox cases. The group 2 and the index 4 reappear in the data attributes,
    // and the size limit in the name of the linked file.
    LightBoxSettingDatas settings;
    settings.setGroupIndex(2);
    settings.setImageIndex(4);
    settings.setSizeMax(800);
    if (linkType == LINK_LIGHTBOX_IMAGE) {
        auto *target = new EntityLinkLightBoxImage;
        target->image().setUuidRes(other);
        // Assigns through the returned reference, so the target gets a copy of the settings.
        target->settings() = settings;
        image->link().setTarget(target);
    } else if (linkType == LINK_LIGHTBOX) {
        auto *target = new EntityLinkLightBox;
        target->settings() = settings;
        image->link().setTarget(target);
    } else if (linkType == LINK_PAGE) {
        auto *target = new EntityRefPage;
        target->setPageUid(site.project->homePage()->pageData()->getUID());
        // A link that opens in the same window needs no further attribute, which keeps the
        // expected start of the a element short.
        target->setOpenNewWindow(false);
        image->link().setTarget(target);
    }
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // Drops the opening tag of the outermost div, which handles visibility, so that the table rows
    // can begin with the component's own wrapper.
    const QString inner = html.mid(html.indexOf(QLatin1Char('>')) + 1);
    // Only the start is compared; the attributes of the img element have their own tests.
    QVERIFY2(inner.startsWith(start), qPrintable(html));
    QVERIFY2(html.endsWith(QStringLiteral("</div>")), qPrintable(html));
}

void TestImageHtml::rollOverFollowsTheMainPicture()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    image->rollOver().image().setUuidRes(site.import(QStringLiteral("square-900x900.jpg"), "over.jpg"));
    // Naming a roll-over picture is followed by switching the roll-over on, and both are done
    // before the save so that the second file has its usage.
    image->rollOver().setEnabled(true);
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    // The whole output is compared, to fix the order: the roll-over picture follows the main one
    // inside the same wrapper, which gets the extra class trvoPictureOver.
    QCOMPARE(
        generation.item().html(),
        QStringLiteral("<div class=\"compVis_0\"><div class='comp_0 trvoPictureOver'  title=\"\"><img  "
                       "class=\"trvo-img-picture\" src=\"../trvo_res/Images/0-220-frame.jpg\" alt=\"\"><img  "
                       "class=\"trvo-img-picture-over\" src=\"../trvo_res/Images/0-220-over.jpg\" "
                       "alt=\"\"></div></div>"));
    // The roll-over picture is square and fills the box, so it has no offset, whereas the main
    // picture starts at 55.
    QCOMPARE(generation.screenCss("960", ".trvo-img-picture-over"),
             QStringLiteral("height:220px;left:0px;top:0px;width:220px;"));

    // In the editor the two pictures become empty div elements in the same order, and the size
    // moves into the CSS as a background size.
    ImageSite::Generation editor(site.project.get(), 4, QStringLiteral("fr"));
    image->generateHtml(&editor.item());
    QVERIFY2(editor.item().html().contains(QStringLiteral(
                 "<div class='trvo-img-picture'></div><div class='trvo-img-picture-over'></div>")),
             qPrintable(editor.item().html()));
    QVERIFY(editor.screenCss("960", ".trvo-img-picture-over")
                .contains(QStringLiteral("background-size:220px 220px;")));
}

void TestImageHtml::titleWithoutMarkupAndEscaped()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(0, 0, 220, 220)}});
    image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("<b>Sea</b> & \"sun\""));
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // The tags are removed first and the rest is escaped, so the markup is gone while the
    // ampersand and the quotes survive as entities. In the other order the tags would already be
    // text and would stay in the title.
    QVERIFY2(html.contains(QStringLiteral("alt=\"Sea &amp; &quot;sun&quot;\">")), qPrintable(html));
    // The wrapper's title follows the same rule as the alternative text.
    QVERIFY2(html.contains(QStringLiteral("title=\"Sea &amp; &quot;sun&quot;\">")), qPrintable(html));
}

void TestImageHtml::unknownPictureLeavesTheWrapper()
{
    ImageSite site({"960"});
    // This uid was never imported, so the site has no file to show for it.
    DataItemImage *image =
        site.place(QStringLiteral("0123456789abcdef0123456789abcdef"), {{"960", QRect(0, 0, 220, 220)}});
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    image->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // The wrapper stays, so the component keeps its place on the page, but it holds no img element
    // and no rule for the picture is written.
    QVERIFY2(html.contains(QStringLiteral("<div class='comp_0'  title=\"\"></div>")), qPrintable(html));
    QCOMPARE(generation.screenCss("960", ".trvo-img-picture"), QString());
}

void TestImageHtml::editorView()
{
    ImageSite site({"960"});
    const QString uid = site.import(PICTURE, "frame.jpg");
    DataItemImage *image = site.place(uid, {{"960", QRect(100, 100, 220, 220)}});
    image->title().setPlainText(QStringLiteral("fr"), QStringLiteral("<b>Sea</b>"));
    // No save comes before this, since the editor reads the imported file itself and not one named
    // after a usage.
    ImageSite::Generation generation(site.project.get(), 4, QStringLiteral("fr"));
    // Moves the component inside its frame: it stands at 100, 100 on the page, but its block is
    // expected at 30, 30.
    generation.item().setFrameOffset(30);
    // The rotation is set as well, and the expected position and width remain those of the box
    // before turning.
    generation.item().setRotation(15);
    image->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // Unlike on the published page, the tags are kept here and escaped, so they show as text.
    QVERIFY2(html.contains(QStringLiteral(
                 "title=\"&lt;b&gt;Sea&lt;/b&gt;\"><div class='trvo-img-picture'></div></div>")),
             qPrintable(html));
    // The expected address is taken from the resource itself, because it depends on where the
    // project lies on the disk.
    const QString url = site.project->resourcesHandler()->findFile(uid)->localFileUrl(site.project.get());
    QVERIFY(url.startsWith(QStringLiteral("file:///")));
    const QString nested = generation.screenCss("960", ".trvo-img-picture");
    QVERIFY2(nested.contains(QStringLiteral("background-image:url(") + url + QStringLiteral(");")),
             qPrintable(nested));
    // The background has the size of the fitted picture, 220 by 110, and the next check finds it
    // 55 below the top of the box.
    QVERIFY2(nested.contains(QStringLiteral("background-size:220px 110px;")), qPrintable(nested));
    QVERIFY2(nested.contains(QStringLiteral("left:0px;top:55px;width:220px;")), qPrintable(nested));
    const QString block = generation.screenCss("960");
    QVERIFY2(block.contains(QStringLiteral("filter:blur(0)")), qPrintable(block));
    QVERIFY2(block.contains(QStringLiteral("left:30px;top:30px;width:220px;")), qPrintable(block));
}

APP_TEST_MAIN(TestImageHtml)
#include "tst_imagehtml.moc"
