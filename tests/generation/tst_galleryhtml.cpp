/*
 * Generates one gallery's markup and CSS in memory and compares both with golden files, then
 * checks that the editor's run type yields nothing. placeGallery leaves the gallery alone on the
 * home page with fixed ids, so that the output can be compared byte for byte. pageMarkup then
 * depends on its order: captions first, then the save, then the fixed update ids, then a picture
 * the save has not seen, and generation last. The HTML comes from the item's context, while the
 * CSS is put together from the item's and the components' parts.
 */
#include "AppTestMain.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ImageSite.h"

namespace {

// The golden text of tests/data/gallery; the written text goes to the
// temporary folder when it differs, to compare by hand.
QString golden(const QString &name)
{
    // QFINDTESTDATA looks the file up from the test's own location, so the result does not hang on
    // the folder the test is started in.
    return QString::fromUtf8(fileContent(QFINDTESTDATA("../data/gallery/" + name)));
}

// Starts from an empty container so that blocks 0 and 1 are the two just appended: 0 takes the
// title, 1 the description. Only "fr", the language the page is generated in, gets a text.
void setCaption(DataItemSlideshowEntry &entry, const QString &title, const QString &description)
{
    SmtTextContainerData &text = entry.text();
    text = SmtTextContainerData();
    text.appendBlock(SmtTextBlockData());
    text.appendBlock(SmtTextBlockData());
    text.block(0).datas().setPlainText(QStringLiteral("fr"), title);
    text.block(1).datas().setPlainText(QStringLiteral("fr"), description);
}

// A gallery of the home page (300 x 100 on the screen 320) with fixed ids
// and the pictures given (uid -> fixture; an empty fixture gives no file).
DataItemGallery *placeGallery(ImageSite &site, const QList<QPair<QString, QString>> &pictures)
{
    auto *gallery = new DataItemGallery;
    LangKey key;
    gallery->fromString(QString::fromUtf8(gallery->defaultContent(key)));
    // The ids are set after the default content is read, so that reading it cannot replace them.
    // The collection id must stay equal to the folder name used for the picture files below.
    gallery->forceUID(QStringLiteral("0123456789abcdef0123456789abcdef"));
    gallery->source().setCollectionUuid(QStringLiteral("{c0ll_1}"));
    DataResponsiveComp *record =
        gallery->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("320")), true));
    record->geometry().setSize(QSize(300, 100));
    record->geometry().setPos(QPointF(160, 60));
    const QString folder = site.project->subFolderPath(Project::FOLDER_PHOTOS) + QStringLiteral("{c0ll_1}/");
    QDir().mkpath(folder);
    for (const auto &picture : pictures) {
        if (!picture.second.isEmpty())
            QFile::copy(picturePath(picture.second), folder + picture.first);
        // Entries follow the order of the list given, which pageMarkup counts on when it captions
        // entries 0 and 1.
        DataItemSlideshowEntry entry;
        entry.setUuid(picture.first);
        gallery->source().entries().append(entry);
    }
    SmartList<DataSerializableItem> &items = site.project->homePage()->pageData()->items();
    // Empties the page first, so that the gallery is its only item.
    while (!items.isEmpty())
        items.removeAt(0);
    items.append(gallery);
    site.project->homePage()->setModified();
    return gallery;
}

} // namespace

// A gallery's markup on a published page: per-screen thumbnail rules, one
// link per picture to its large rendition, and the record the site's viewer
// reads; nothing in the editor's web views.
class TestGalleryHtml : public QObject
{
    Q_OBJECT
private slots:
    void pageMarkup_data();
    void pageMarkup();
    void editorViewsWriteNothing();
};

// withPictures decides more than the list of pictures: the captions and the late picture also
// depend on it, so the second row runs with no entry at all.
void TestGalleryHtml::pageMarkup_data()
{
    QTest::addColumn<bool>("withPictures");
    QTest::addColumn<QString>("goldenHtml");
    QTest::addColumn<QString>("goldenCss");
    QTest::newRow("pictures, captions and a picture saved after the page") << true << "gallery_pictures.html"
                                                                           << "gallery_pictures.css";
    QTest::newRow("no picture: an empty record and no link") << false << "gallery_empty.html"
                                                             << "gallery_empty.css";
}

void TestGalleryHtml::pageMarkup()
{
    QFETCH(bool, withPictures);
    QFETCH(QString, goldenHtml);
    QFETCH(QString, goldenCss);
    ImageSite site({QStringLiteral("320")});
    QVERIFY(site.project);
    QList<QPair<QString, QString>> pictures;
    if (withPictures)
        pictures = {{"p_1", "frame-1000x500.jpg"},
                    {"p2", "drawing.svg"},
                    {"p3", "square-900x900.jpg"},
                    {"p4", "small-200x100.jpg"}};
    DataItemGallery *gallery = placeGallery(site, pictures);
    gallery->source().setNewUpdateUuid();
    gallery->source().renewBigPhotosUpdateId();
    if (withPictures) {
        // The title holds quotes, an ampersand and tags, and the description a closing script tag,
        // which would end the page's script element early if it were written raw. The golden files
        // fix how each is escaped.
        setCaption(gallery->source().entries()[0], QStringLiteral("Le \"pont\" & <b>quai</b>"),
                   QStringLiteral("Au soir </script><script>alert(1)</script>"));
        setCaption(gallery->source().entries()[1], QString(), QStringLiteral("Sans titre"));
        // Markup of a rich caption stays inside the script's strings.
        gallery->source().entries()[1].text().block(1).datas()[QStringLiteral("fr")].setHtml(
            QStringLiteral("<p>Sans <b>titre</b></p>"));
    }
    // The save must come before the late picture is added below, and before the update ids are
    // forced, so that the fixed ones are those in place at generation.
    site.prepareSave();
    // Fixed update ids make the names stable.
    gallery->bigImagesUsage().setUpdateUuid(QStringLiteral("bigH87"));
    gallery->responsiveGallery(ScreenKey(ScreenResponsive(QStringLiteral("320")), false))
        ->thumbnailsUsage()
        .setUpdateUuid(QStringLiteral("upH872_320"));
    if (withPictures) {
        // Added after the page was written: no rendition request yet.
        DataItemSlideshowEntry late;
        // Only the uid is set and no file is copied for it, unlike the pictures of placeGallery.
        late.setUuid(QStringLiteral("late"));
        gallery->source().entries().append(late);
    }

    ImageSite::Generation generation(site.project.get(), Project::GENERATION_LOCAL, QStringLiteral("fr"));
    generation.components().takeItemNumber();
    ItemGenerationContext item(&generation.components());
    gallery->generateHtml(&item);
    const QString html = item.html();
    QString css;
    QTextStream stream(&css);
    // The golden CSS is three parts in this order: the rules of the screen 320 nested under the
    // stand-alone selector S, the declarations of the item's global block, then the extra CSS of
    // the components.
    item.screenCss()[ScreenResponsive(QStringLiteral("320"))].block(0)->writeNested(
        stream, QStringLiteral("S"), QString());
    stream << item.globalBlocks().block(0)->declarations() << '\n' << generation.components().extraCss();
    stream.flush();

    QTemporaryDir out;
    // A failing QVERIFY2 returns at once, so the folder is kept from the start and removal is
    // switched back on only after both comparisons pass. Both files are written before the first
    // comparison, so a difference in the HTML still leaves the CSS to look at.
    out.setAutoRemove(false);
    writeFile(out.filePath(goldenHtml), html.toUtf8());
    writeFile(out.filePath(goldenCss), css.toUtf8());
    QVERIFY2(html == golden(goldenHtml), qPrintable(out.filePath(goldenHtml)));
    QVERIFY2(css == golden(goldenCss), qPrintable(out.filePath(goldenCss)));
    out.setAutoRemove(true);
}

void TestGalleryHtml::editorViewsWriteNothing()
{
    ImageSite site({QStringLiteral("320")});
    QVERIFY(site.project);
    // The gallery has a picture with its file, so the empty results below come from the run type
    // and not from an empty gallery.
    DataItemGallery *gallery = placeGallery(site, {{"p1", "frame-1000x500.jpg"}});
    site.prepareSave();
    ImageSite::Generation generation(site.project.get(), 4, QStringLiteral("fr"));
    gallery->generateHtml(&generation.item());
    QCOMPARE(generation.item().html(), QString());
    QCOMPARE(generation.screenCss(QStringLiteral("320")), QString());
    QCOMPARE(generation.screenCss(QStringLiteral("320"), QStringLiteral(".thumb0")), QString());
    QCOMPARE(generation.components().extraCss(), QString());
}

APP_TEST_MAIN(TestGalleryHtml)
#include "tst_galleryhtml.moc"
