/*
 * Generates slideshows through an ItemGenerationContext and checks the text that comes out in its
 * two forms: carousel markup, CSS and a JSON record with GENERATION_LOCAL, or a background style
 * block with 4. The tests build a site, often through OnePicture, change the slideshow's settings,
 * in some cases prepare the site, then call generateHtml on an ImageSite::Generation in French.
 * They read the item's HTML and the CSS gathered by the generation, so settings have to be in
 * place before generateHtml. carouselJson cuts the record out of the HTML for the tests that look
 * inside it.
 */
#include "AppTestMain.h"
#include "LinkModel/EntityRefPage.h"
#include "SlideShowSite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString UID_PATTERN = QStringLiteral("UPDATE");

// The script's record of the carousel: the JSON between the assignment and
// the end of the script element.
QString carouselJson(const QString &html, const QString &id)
{
    // The match runs to the line break after the assignment, so the cut starts on the JSON itself.
    // The id is part of the match and picks one carousel's record.
    const QString start = QStringLiteral("document.trvoCarouselDatas['%1'] = \n").arg(id);
    const int from = html.indexOf(start);
    // A missing assignment gives an empty string, which the callers' later comparisons then fail
    // on.
    if (from < 0)
        return QString();
    const int begin = from + start.size();
    // The cut ends at the first closing tag after the assignment, as a browser would end the
    // script. A caption holding a raw closing tag would therefore leave broken JSON here.
    return html.mid(begin, html.indexOf(QStringLiteral("</script>"), begin) - begin);
}

// A slideshow of two screens, 400 x 225 on 960 and 160 x 90 on 320, with
// one picture whose caption says "Sea" / "Blue" in French.
struct OnePicture
{
    // A failed QVERIFY returns only from the function it stands in, so it could not end the test
    // from here. The result of addPicture is kept in ok instead, for the test to check.
    OnePicture() : site({"960", "320"})
    {
        slideshow = site.placeSlideShow(QStringLiteral("coll1"),
                                        {{"960", QRect(20, 30, 400, 225)}, {"320", QRect(0, 10, 160, 90)}});
        // The picture is square while both boxes are 16 by 9, so covering a box has to crop it.
        // The file names expected in siteRecord depend on this size.
        const QString picture = site.makeJpeg(QStringLiteral("square.jpg"), QSize(1000, 1000), Qt::blue);
        ok = site.addPicture(slideshow, QStringLiteral("pic1"), picture);
        // The caption belongs to the picture's entry, so it can be filled only once addPicture has
        // run. Its blocks hold French text alone, which is why the generations are opened with
        // "fr".
        SmtTextContainerData &caption = slideshow->source().entries()[0].text();
        for (const QString &text : {QStringLiteral("<p>Sea</p>"), QStringLiteral("<p>Blue</p>")}) {
            SmtTextBlockData block;
            block.getForceLangDatas(QStringLiteral("fr")).setHtml(text);
            caption.appendBlock(block);
        }
    }

    SlideShowSite site;
    DataItemSlideShow *slideshow = nullptr;
    bool ok = false;
};

} // namespace

// The slideshow's HTML, CSS and script record for the published site, and
// its rendition in the editor's web view (the first picture as background).
class TestSlideShowHtml : public QObject
{
    Q_OBJECT

private slots:
    void siteMarkup();
    void siteRecord();
    void boxProportion_data();
    void boxProportion();
    void controlsClass_data();
    void controlsClass();
    void aScreenWithFewerRenditionsIsLeftOut();
    void captionCannotCloseTheScript();
    void olderCaptionBandSpansTheCarousel();
    void twoSlideshowsHaveTheirOwnIds();
    void editorShowsTheFirstPicture_data();
    void editorShowsTheFirstPicture();
    void editorWithoutPicture();
    void editorIgnoresUidsLeavingTheFolder();
};

void TestSlideShowHtml::siteMarkup()
{
    OnePicture fixture;
    QVERIFY(fixture.ok);
    fixture.site.prepareSave();
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    const QString html = generation.item().html();
    // The expected text stops where the JSON starts, and the next check takes up after it: this
    // test fixes the frame around the record, siteRecord the record itself. The same id has to
    // stand on the element and as the record's key.
    const QString content = QStringLiteral("\n<div class=\"trvo-carousel blueimp-gallery "
                                           "blueimp-gallery-carousel\" id=\"trvo-carouselunid1\" >\n"
                                           "<div class=\"slides\"></div>\n"
                                           "<h3 class=\"title  trvo-slideshow-text-wrap\">&nbsp;</h3>\n"
                                           "<a class=\"prev\">\u2039</a>\n"
                                           "<a class=\"next\">\u203a</a>\n"
                                           "<a class=\"play-pause\"></a>\n"
                                           "</div>\n"
                                           "<script>\n"
                                           "document.trvoCarouselDatas['trvo-carouselunid1'] = \n");
    QVERIFY2(html.contains(QStringLiteral("<div  class='comp_0'>") + content), qPrintable(html));
    QVERIFY2(html.endsWith(QStringLiteral("</script>\n</div></div>")), qPrintable(html));
    // The caption styles join the page's styles.
    QVERIFY2(generation.components().extraCss().contains(
                 QStringLiteral(".trvo-smt-l1-0{font-family:'Arial';font-size:16px;font-weight:normal;"
                                "font-style:normal;color:#ffffff;}")),
             qPrintable(generation.components().extraCss()));
    // The carousel's background, every screen.
    QCOMPARE(generation.globalCss(QStringLiteral(".trvo-carousel")),
             QStringLiteral("background-color:rgba(0,0,0,0);"));
}

void TestSlideShowHtml::siteRecord()
{
    OnePicture fixture;
    QVERIFY(fixture.ok);
    // These three settings come back in the record as startSlideshow, slideshowInterval and
    // stretchImages.
    fixture.slideshow->setAutoplay(true);
    fixture.slideshow->setSlideDelay(2500);
    fixture.slideshow->setDisplay(DataItemSlideShow::Display::Cover);
    fixture.site.prepareSave();
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    // The record is compared as text, so indentation and key order count; QJsonObject keeps its
    // keys sorted, which puts 320 before 960. The file names agree with a square picture scaled to
    // cover its box and cropped at mid-height. For 160 x 90 it becomes 160 x 160 with (160 - 90) /
    // 2 = 35 cut above, hence 0, 35, 160, 90 run together. For 400 x 225 it becomes 400 x 400 with
    // 87 cut above, 87.5 rounded down.
    QString expected =
        QStringLiteral("{\n"
                       "    \"items\": [\n"
                       "        {\n"
                       "            \"html_v2_list\": [\n"
                       "                \"\\u003cp\\u003eSea\\u003c/p\\u003e\",\n"
                       "                \"\\u003cp\\u003eBlue\\u003c/p\\u003e\"\n"
                       "            ],\n"
                       "            \"src\": {\n"
                       "                \"320\": \"../trvo_res/imgcoll/coll1/160_160_03516090_pic1.jpg\",\n"
                       "                \"960\": \"../trvo_res/imgcoll/coll1/400_400_087400225_pic1.jpg\"\n"
                       "            }\n"
                       "        }\n"
                       "    ],\n"
                       "    \"slideshowInterval\": 2500,\n"
                       "    \"startSlideshow\": true,\n"
                       "    \"stretchImages\": \"cover\",\n"
                       "    \"template_settings\": {\n"
                       "        \"col_bg\": \"rgba(0,0,0,0.702)\",\n"
                       "        \"position\": 2,\n"
                       "        \"slideshow_version\": 2,\n"
                       "        \"unid_comp\": 1\n"
                       "    }\n"
                       "}\n");
    QCOMPARE(carouselJson(generation.item().html(), QStringLiteral("trvo-carouselunid1")), expected);
}

void TestSlideShowHtml::boxProportion_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("rule");
    // The percentage is height over width: 225 / 400 gives 56.25 here, and 100 / 300 gives 33.3333
    // in the next row.
    QTest::newRow("16 by 9") << QSize(400, 225) << QStringLiteral("padding-bottom:56.25% !important;");
    QTest::newRow("3 by 1") << QSize(300, 100) << QStringLiteral("padding-bottom:33.3333% !important;");
    // With a width of 0 the ratio has no value, so the row expects an empty string: no rule for
    // the carousel on that screen.
    QTest::newRow("a box without width keeps no proportion") << QSize(0, 100) << QString();
}

void TestSlideShowHtml::boxProportion()
{
    QFETCH(QSize, box);
    QFETCH(QString, rule);
    SlideShowSite site({"960", "320"});
    // No picture is added, so the proportion has to come from the box alone. The 320 box stays 160
    // x 90 in every row, and its check shows that the 960 box, even one without width, does not
    // disturb the other screen.
    DataItemSlideShow *slideshow = site.placeSlideShow(
        QStringLiteral("coll1"), {{"960", QRect(QPoint(0, 0), box)}, {"320", QRect(0, 0, 160, 90)}});
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    slideshow->generateHtml(&generation.item());
    // CSS takes a padding percentage from the width of the containing block, so this rule makes
    // the carousel's height follow the width available.
    QCOMPARE(generation.screenCss(QStringLiteral("960"), QStringLiteral(".trvo-carousel")), rule);
    QCOMPARE(generation.screenCss(QStringLiteral("320"), QStringLiteral(".trvo-carousel")),
             QStringLiteral("padding-bottom:56.25% !important;"));
    // Only older slideshows set the caption band's width.
    QCOMPARE(generation.screenCss(QStringLiteral("960"), QStringLiteral(".trvo-slideshow-text-wrap")),
             QString());
}

void TestSlideShowHtml::controlsClass_data()
{
    QTest::addColumn<bool>("navbar");
    QTest::addColumn<QString>("classes");
    QTest::newRow("without controls") << false << QStringLiteral("blueimp-gallery blueimp-gallery-carousel");
    QTest::newRow("with controls")
        << true << QStringLiteral("blueimp-gallery blueimp-gallery-carousel blueimp-gallery-controls");
}

void TestSlideShowHtml::controlsClass()
{
    QFETCH(bool, navbar);
    QFETCH(QString, classes);
    OnePicture fixture;
    fixture.slideshow->setNavbarShown(navbar);
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    // The class attribute is matched up to its closing quote. Without the quote, the shorter list
    // of the first row would also be found in the markup with controls.
    QVERIFY2(generation.item().html().contains(
                 QStringLiteral("<div class=\"trvo-carousel %1\" id=\"trvo-carouselunid1\" >").arg(classes)),
             qPrintable(generation.item().html()));
}

void TestSlideShowHtml::aScreenWithFewerRenditionsIsLeftOut()
{
    OnePicture fixture;
    QVERIFY(
        fixture.site.addPicture(fixture.slideshow, QStringLiteral("pic2"),
                                fixture.site.makeJpeg(QStringLiteral("b.jpg"), QSize(100, 100), Qt::red)));
    fixture.site.prepareSave();
    // The 320 screen loses its last entry after the site is prepared, just before generation. The
    // second picture is then left with a rendition for 960 only, while the first keeps both.
    fixture.slideshow->responsiveSlideShow(ScreenKey(ScreenResponsive("320"), false))
        ->imageCollectionUsage()
        .entries()
        .removeLast();
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    const QJsonObject record =
        QJsonDocument::fromJson(
            carouselJson(generation.item().html(), QStringLiteral("trvo-carouselunid1")).toUtf8())
            .object();
    const QJsonArray items = record.value(QStringLiteral("items")).toArray();
    QCOMPARE(items.size(), 2);
    // QJsonObject::keys() returns sorted keys, so the expected list does not depend on the order
    // in which the screens were written.
    QCOMPARE(items.at(0).toObject().value(QStringLiteral("src")).toObject().keys(),
             QStringList({"320", "960"}));
    QCOMPARE(items.at(1).toObject().value(QStringLiteral("src")).toObject().keys(), QStringList({"960"}));
}

void TestSlideShowHtml::captionCannotCloseTheScript()
{
    OnePicture fixture;
    // This is the first block of the fixture's caption: its "Sea" is replaced in place, and "Blue"
    // stays in the second block.
    SmtTextTranslatableItem &title =
        fixture.slideshow->source().entries()[0].text().block(0).getForceLangDatas("fr");
    title.setPlainText(QStringLiteral("</script><script>alert('x & y')</script>"));
    fixture.slideshow->customDisplay().bannerColor() = WColorRGBA(QColor(1, 2, 3));
    fixture.site.prepareSave();
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    const QString json = carouselJson(generation.item().html(), QStringLiteral("trvo-carouselunid1"));
    // An empty record would pass these three checks as well; the comparison at the end rules that
    // out, since it needs the caption to be there.
    QVERIFY(!json.contains(QLatin1Char('<')));
    QVERIFY(!json.contains(QLatin1Char('>')));
    QVERIFY(!json.contains(QLatin1Char('&')));
    // The script still reads the caption as written.
    const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
    // Parsing undoes the JSON escapes only, so the HTML entities are still in the text compared
    // below.
    const QString first =
        record.value("items").toArray().at(0).toObject().value("html_v2_list").toArray().at(0).toString();
    QCOMPARE(first, QStringLiteral("&lt;/script&gt;&lt;script&gt;alert('x &amp; y')&lt;/script&gt;"));
}

void TestSlideShowHtml::olderCaptionBandSpansTheCarousel()
{
    OnePicture fixture;
    // The record in siteRecord shows version 2 without a call to this setter, so the older version
    // has to be asked for. boxProportion checks the opposite case, where the band gets no rule.
    fixture.slideshow->setSlideShowVersion(1);
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    for (const QString &screen : {QStringLiteral("960"), QStringLiteral("320")}) {
        QCOMPARE(generation.screenCss(screen, QStringLiteral(".trvo-slideshow-text-wrap")),
                 QStringLiteral("left:0px;width:100%;"));
    }
}

void TestSlideShowHtml::twoSlideshowsHaveTheirOwnIds()
{
    OnePicture fixture;
    DataItemSlideShow *second =
        fixture.site.placeSlideShow(QStringLiteral("coll2"), {{"960", QRect(0, 0, 400, 225)}});
    ImageSite::Generation generation(fixture.site.project.get(), Project::GENERATION_LOCAL,
                                     QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    // The second slideshow writes into a context of its own over the same components. Its HTML
    // stays apart from the first one's, so the checks on next cannot be met by the first
    // carousel's markup.
    ItemGenerationContext next(&generation.components());
    second->generateHtml(&next);
    QVERIFY(generation.item().html().contains(QStringLiteral("id=\"trvo-carouselunid1\"")));
    QVERIFY2(next.html().contains(QStringLiteral("id=\"trvo-carouselunid2\"")), qPrintable(next.html()));
    QVERIFY(next.html().contains(QStringLiteral("document.trvoCarouselDatas['trvo-carouselunid2']")));
}

void TestSlideShowHtml::editorShowsTheFirstPicture_data()
{
    // The display travels as an int and is cast to DataItemSlideShow::Display in the test, so 0
    // and 1 have to stay in step with that enum.
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("fit");
    QTest::newRow("cover") << 0 << QStringLiteral("background-position:center center;background-size:cover;");
    // A contained picture can leave part of the box uncovered, and CSS would fill that part with
    // copies of it; this row therefore expects no-repeat, which cover does not need.
    QTest::newRow("contain") << 1
                             << QStringLiteral(
                                    "background-position:center center;background-repeat:no-repeat;"
                                    "background-size:contain;");
}

void TestSlideShowHtml::editorShowsTheFirstPicture()
{
    QFETCH(int, display);
    QFETCH(QString, fit);
    OnePicture fixture;
    QVERIFY(fixture.ok);
    fixture.slideshow->setDisplay(static_cast<DataItemSlideShow::Display>(display));
    fixture.slideshow->backgroundColor() = WColorRGBA(QColor(255, 0, 0));
    ImageSite::Generation generation(fixture.site.project.get(), 4, QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    const QString photos = fixture.site.project->subFolderPath(Project::FOLDER_PHOTOS);
    // The folder path is joined to coll1 directly, so it has to end with a slash. What follows the
    // question mark is not part of the file's path: a new updateUuid gives a new address for the
    // same file.
    QString url = QStringLiteral("file://") + photos + QStringLiteral("coll1/pic1?") +
                  fixture.slideshow->source().updateUuid() + QStringLiteral("H872");
    const QString declarations = generation.item().globalBlocks().block(0)->declarations();
    QVERIFY2(declarations.contains(QStringLiteral("background-color:rgba(255,0,0,1);")),
             qPrintable(declarations));
    QVERIFY2(declarations.contains(QStringLiteral("background-image:url(%1);").arg(url)),
             qPrintable(declarations));
    QVERIFY2(declarations.contains(fit), qPrintable(declarations));
    // The HTML is compared whole: the picture is shown by the style block alone, with no carousel
    // element and no script.
    QCOMPARE(generation.item().html(),
             QStringLiteral("<div class=\"compVis_0\"><div class='comp_0'></div></div>"));
}

void TestSlideShowHtml::editorWithoutPicture()
{
    SlideShowSite site({"960"});
    DataItemSlideShow *slideshow =
        site.placeSlideShow(QStringLiteral("coll1"), {{"960", QRect(0, 0, 400, 225)}});
    ImageSite::Generation generation(site.project.get(), 4, QStringLiteral("fr"));
    slideshow->generateHtml(&generation.item());
    const QString declarations = generation.item().globalBlocks().block(0)->declarations();
    // Searching for the bare word covers the colour, image, position, repeat and size declarations
    // at once.
    QVERIFY2(!declarations.contains(QStringLiteral("background")), qPrintable(declarations));
    QCOMPARE(slideshow->contentState(LangKey()), ContentState::Empty);
}

void TestSlideShowHtml::editorIgnoresUidsLeavingTheFolder()
{
    OnePicture fixture;
    // Joined to the photos folder and coll1, this uid would climb out of both:
    // coll1/../../resources/x names a resources folder beside the photos folder.
    fixture.slideshow->source().entries()[0].setUuid(QStringLiteral("../../resources/x"));
    ImageSite::Generation generation(fixture.site.project.get(), 4, QStringLiteral("fr"));
    fixture.slideshow->generateHtml(&generation.item());
    // editorShowsTheFirstPicture covers the other side: with the fixture's own uid, pic1, the
    // image is declared.
    QVERIFY(!generation.item().globalBlocks().block(0)->declarations().contains(
        QStringLiteral("background-image")));
}

// The main function prepares the platform and registers the persistent classes through
// prepareTestEnvironment. The moc file is included below because the Q_OBJECT class is defined in
// this source file, and its code needs that definition first.
APP_TEST_MAIN(TestSlideShowHtml)
#include "tst_slideshowhtml.moc"
