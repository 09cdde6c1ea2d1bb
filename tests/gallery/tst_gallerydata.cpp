/*
 * Covers the data side of the gallery without painting it: the thumbnail grid, the stored and
 * snapped widths, default content, the conversion of older captions and the keys of the generated
 * images. Most tests start from newGallery, which reads the default content into a gallery, or
 * from readFixture, which reads a stored one. They then change the gallery or ask it for its image
 * usages, and several write it to text and read it again to show that nothing shifts on the way.
 */
#include "../generation/ImageSite.h"
#include "AppTestMain.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Gallery/GalleryThumbnailGrid.h"
#include "ComponentItems/Gallery/GalleryThumbnailWidths.h"
#include "DatasMultiPart/ComponentDescriptor.h"
#include "Project/Screens/ScreenScaleRequest.h"
#include "WebSynchronization/GenerationImages/SExplorerImagePage.h"

#include <QTest>

using Cells = QList<QRect>;
// Lets a list of rectangles be used as a test column, which is held in a QVariant.
Q_DECLARE_METATYPE(Cells)

namespace {

DataItemGallery *newGallery()
{
    auto *gallery = new DataItemGallery;
    LangKey key;
    if (!gallery->fromString(QString::fromUtf8(gallery->defaultContent(key))))
        qWarning("the default content does not read back");
    return gallery;
}

// Gives null when the file can't be opened or its text does not yield a gallery, so the caller has
// to check the result; it also owns the gallery it gets.
DataItemGallery *readFixture(const QString &name)
{
    QFile file(QFINDTESTDATA("../data/gallery/" + name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto *gallery = dynamic_cast<DataItemGallery *>(
        Serializable::newInstanceFromString(QString::fromUtf8(file.readAll())));
    return gallery;
}

} // namespace

class TestGalleryData : public QObject
{
    Q_OBJECT
private slots:
    void grid_data();
    void grid();
    void snap_data();
    void snap();
    void storedThumbnailsReadBack_data();
    void storedThumbnailsReadBack();
    void derivedScreenThumbnails();
    void newGallery();
    void olderCaptionsBecomeRichCaptions();
    void emptyGalleryShowsItsPlaceholder();
    void renditionKeys();
    void resizeOrSettingsRenewTheThumbnails_data();
    void resizeOrSettingsRenewTheThumbnails();
};

// The expected cells follow from a step of the side plus the spacing as a percentage of it: 90 and
// 10% give 99. As many whole steps as fit make the columns and rows, the block is centred in the
// area, and a cell starts half a gap inside its step.
void TestGalleryData::grid_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("count");
    QTest::addColumn<Cells>("cells");
    // Three steps of 99 fill 297 of 300, leaving 1.5 on the left; half the gap of 9 adds 4.5, so
    // the first cell is at x 6 and the next ones at 105 and 204. Vertically 0.5 and 4.5 give 5.
    QTest::newRow("one row of three fits, pictures 4 and 5 hidden")
        << QSize(300, 100) << 90 << 10 << 5
        << Cells{QRect(6, 5, 90, 90), QRect(105, 5, 90, 90), QRect(204, 5, 90, 90)};
    // Two steps take 198 of 200, so the margin is 1 and the first cell falls at 5.5, cut to 5; the
    // second falls at 104.5, cut to 104.
    QTest::newRow("two rows centred, half pixels truncated")
        << QSize(200, 200) << 90 << 10 << 4
        << Cells{QRect(5, 5, 90, 90), QRect(104, 5, 90, 90), QRect(5, 104, 90, 90), QRect(104, 104, 90, 90)};
    // Only the columns in use are centred: one step of 99 leaves 201, half of it is 100.5, and 4.5
    // more gives 105.
    QTest::newRow("fewer pictures than columns")
        << QSize(300, 100) << 90 << 10 << 1 << Cells{QRect(105, 5, 90, 90)};
    QTest::newRow("area narrower than a step: no cell") << QSize(98, 100) << 90 << 10 << 5 << Cells{};
    QTest::newRow("no picture: no cell") << QSize(300, 100) << 90 << 10 << 0 << Cells{};
    QTest::newRow("zero side: no cell") << QSize(300, 100) << 0 << 10 << 5 << Cells{};
    // A gap of -100% of 10 cancels the side and makes the step 0, which can't be used to divide
    // the area.
    QTest::newRow("step not positive: no cell") << QSize(300, 100) << 10 << -100 << 5 << Cells{};
    QTest::newRow("area lower than a step: no cell") << QSize(300, 50) << 90 << 10 << 5 << Cells{};
    // The step is 104.5, so two columns take 209 of 300: 45.5 plus half the gap, 4.75, gives
    // 50.25, cut to 50. The second column is at 154.75, cut to 154; the fractions are added before
    // the cut, not after.
    QTest::newRow("a stored side between the choices lays out its cells")
        << QSize(300, 220) << 95 << 10 << 4
        << Cells{QRect(50, 10, 95, 95), QRect(154, 10, 95, 95), QRect(50, 114, 95, 95),
                 QRect(154, 114, 95, 95)};
    // 90 times this percentage is beyond the range of an int, so a product that wrapped round
    // could pass for a small step and show cells.
    QTest::newRow("a gap of the largest int percent leaves no room: no cell")
        << QSize(300, 100) << 90 << 2147483647 << 5 << Cells{};
    // The same limit is met from the other end: 79992 times 1000000 doesn't fit in an int either.
    QTest::newRow("the widest stored side with a large gap: no cell")
        << QSize(300, 100) << 79992 << 1000000 << 5 << Cells{};
}

void TestGalleryData::grid()
{
    QFETCH(QSize, area);
    QFETCH(int, side);
    QFETCH(int, spacing);
    QFETCH(int, count);
    QFETCH(Cells, cells);
    GalleryThumbnailGrid grid;
    grid.setThumbWidth(side);
    grid.setSpacingPercent(spacing);
    grid.setPictureCount(count);
    grid.compute(area);
    Cells found;
    // Goes one index past the last picture, so a cell beyond the count has to be hidden too; with
    // no picture, index 0 is still tried.
    for (int i = 0; i < count + 1; ++i) {
        QCOMPARE(grid.isCellVisible(i), i < cells.size());
        if (grid.isCellVisible(i))
            found << grid.cellRect(i);
        else
            QVERIFY(grid.cellRect(i).isNull());
    }
    QCOMPARE(found, cells);
}

void TestGalleryData::storedThumbnailsReadBack_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<int>("readSide");
    QTest::addColumn<int>("readGap");
    // Reading does not snap to the choices: 95 stays 95 here, although snapThumbnailWidth works in
    // the range from 20 to 170.
    QTest::newRow("a side between the choices and a gap beyond them stay") << "95"
                                                                           << "50" << 95 << 50;
    QTest::newRow("a side beyond the choices stays") << "300"
                                                     << "10" << 300 << 10;
    // The number is far beyond an int, so it has to be limited while it is read; the same 79992
    // serves as the widest side in the grid rows.
    QTest::newRow("a side wider than any component is the widest a component has") << "1e12"
                                                                                   << "10" << 79992 << 10;
    QTest::newRow("a side of no pixel is one pixel; a negative gap stays") << "0"
                                                                           << "-5" << 1 << -5;
}

// A per-screen record written with the numbers, read back as a page reads it.
void TestGalleryData::storedThumbnailsReadBack()
{
    QFETCH(QString, side);
    QFETCH(QString, gap);
    DataResponsiveGallery written;
    // 777 and 77 are easy to find in the written text, where the row's own numbers then take their
    // place.
    written.setThumbWidth(777);
    written.setSpacing(77);
    QString text = written.toString();
    // QString::replace does nothing when the text is not found, so a change of the stored form is
    // caught here and not as a puzzling wrong number later.
    QVERIFY(text.contains("<thumb_width>777</thumb_width>") &&
            text.contains("<gallery_spacing>77</gallery_spacing>"));
    text.replace("<thumb_width>777</thumb_width>", "<thumb_width>" + side + "</thumb_width>");
    text.replace("<gallery_spacing>77</gallery_spacing>", "<gallery_spacing>" + gap + "</gallery_spacing>");
    DataResponsiveGallery read;
    QVERIFY(read.fromString(text));
    QTEST(read.thumbWidth(), "readSide");
    QTEST(read.spacing(), "readGap");
}

void TestGalleryData::snap_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::newRow("between two choices: the larger") << 135 << 140;
    QTest::newRow("a choice stays") << 90 << 90;
    QTest::newRow("below the smallest") << 5 << 20;
    // No choice is as large as 180, so the result falls back to the first one, 20, and not to the
    // largest, 170. A caller that scales widths up has to expect this jump.
    QTest::newRow("above the largest: the first choice") << 180 << 20;
}

void TestGalleryData::snap()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QCOMPARE(snapThumbnailWidth(value), snapped);
    // The size and both ends are pinned because the rows above depend on them.
    QCOMPARE(thumbnailWidthChoices().size(), 16);
    QCOMPARE(thumbnailWidthChoices().first(), 20);
    QCOMPARE(thumbnailWidthChoices().last(), 170);
}

// Scaling takes the width of the source screen, multiplies it by the factor, snaps the product and
// stores it on the target screen. The return value tells whether something changed.
void TestGalleryData::derivedScreenThumbnails()
{
    std::unique_ptr<DataItemGallery> gallery(::newGallery());
    const ScreenResponsive source(QStringLiteral("960"));
    const ScreenResponsive target(QStringLiteral("320"));
    // The returned records are not used; the calls are there for their effect, so that both
    // screens have a record before the scaling.
    gallery->responsiveGallery(ScreenKey(source, true));
    gallery->responsiveGallery(ScreenKey(target, true));
    ScreenScaleRequest request;
    request.source = ScreenKey(source, false);
    request.target = ScreenKey(target, false);
    request.factor = 1.5;
    QVERIFY(gallery->scaleFonts(request));
    // The source width 90 times 1.5 is 135, which snaps up to 140.
    QCOMPARE(gallery->responsiveGallery(ScreenKey(target, false))->thumbWidth(), 140);
    // The same request again changes nothing, which shows that the width comes from the source
    // each time: starting from the target's 140 would give 210 and snap to 20.
    QVERIFY(!gallery->scaleFonts(request));
    request.factor = 2.0;
    QVERIFY(gallery->scaleFonts(request));
    // 90 times 2 is 180, above the largest choice, so the width drops to 20.
    QCOMPARE(gallery->responsiveGallery(ScreenKey(target, false))->thumbWidth(), 20);
    // No record was asked for on the screen 768, so there is nothing to scale and the result is
    // false.
    request.target = ScreenKey(ScreenResponsive(QStringLiteral("768")), false);
    QVERIFY(!gallery->scaleFonts(request));
}

void TestGalleryData::newGallery()
{
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the free function.
    std::unique_ptr<DataItemGallery> gallery(::newGallery());
    QCOMPARE(gallery->galleryVersion(), 2);
    for (const QString &key : {QStringLiteral("960"), QStringLiteral("320")}) {
        // Both screens have to start with the same defaults, a side of 90 and a gap of 10 percent,
        // which the grid and scaling tests also count on.
        DataResponsiveGallery *record = gallery->responsiveGallery(ScreenKey(ScreenResponsive(key), true));
        QCOMPARE(record->thumbWidth(), 90);
        QCOMPARE(record->spacing(), 10);
    }
    QCOMPARE(gallery->customDisplay().bannerColor().color().rgb(), QColor(Qt::black).rgb());
    QCOMPARE(gallery->customDisplay().bannerColor().color().alpha(), qRound(0.7 * 255));
    QCOMPARE(gallery->customDisplay().bannerPositionValue(), 2);
    QCOMPARE(gallery->deportedStyles().count(), 2);
    QCOMPARE(gallery->deportedStyles().styleWrapper(1)->localStyle().fontFamily(), QStringLiteral("Arial"));
    QCOMPARE(gallery->deportedStyles().styleWrapper(1)->localStyle().color(), QStringLiteral("#ffffff"));
    QVERIFY(gallery->bigImagesUsage().bigPictures());
    QVERIFY(!gallery->collectionUuid().isEmpty());
    QCOMPARE(gallery->descriptor().name, QStringLiteral("Gallery zone"));
    // Saved and read again, it stays a version 2 gallery.
    DataItemGallery read;
    QVERIFY(read.fromString(gallery->toString(QString())));
    QCOMPARE(read.galleryVersion(), 2);
    QCOMPARE(read.collectionUuid(), gallery->collectionUuid());
}

// An older gallery is converted while it is read: each entry ends up with two text blocks, the
// label first and the description second, each holding one text per language.
void TestGalleryData::olderCaptionsBecomeRichCaptions()
{
    std::unique_ptr<DataItemGallery> gallery(readFixture(QStringLiteral("gallery_v1.xml")));
    QVERIFY(gallery);
    QCOMPARE(gallery->galleryVersion(), 2);
    QCOMPARE(gallery->customDisplay().bannerColor().color().alpha(), qRound(0.7 * 255));
    const QList<DataItemSlideshowEntry> &entries = gallery->source().entries();
    QCOMPARE(entries.size(), 3);
    const SmtTextContainerData &first = entries.at(0).text();
    QCOMPARE(first.blockCount(), 2);
    QCOMPARE(first.block(0).datas().toPlainText(QStringLiteral("fr")), QStringLiteral("Le pont"));
    QCOMPARE(first.block(0).datas().toPlainText(QStringLiteral("en")), QStringLiteral("The bridge"));
    QCOMPARE(first.block(1).datas().toPlainText(QStringLiteral("fr")), QStringLiteral("Au soir"));
    QCOMPARE(first.block(1).datas().toPlainText(QStringLiteral("en")), QStringLiteral("At night"));
    // No link: the description is plain.
    QCOMPARE(first.block(1).datas().find(QStringLiteral("en"))->html(), QStringLiteral("<p>At night</p>"));

    // A linked picture: its description links to the picture's link.
    const SmtTextTranslatableItem *linked = entries.at(1).text().block(1).datas().find(QStringLiteral("fr"));
    QVERIFY(linked);
    // The number in data-link is the position of the link in linkDatas, so 0 needs the single
    // entry checked next.
    QCOMPARE(linked->html(), QStringLiteral("<p><a data-link=\"0\">Voir le site</a></p>"));
    QCOMPARE(linked->linkDatas().size(), 1);
    EntityLink link;
    QVERIFY(link.fromString(QString::fromUtf8(linked->linkDatas().first())));
    QCOMPARE(link.type(), entries.at(1).link().type());
    // Equal types alone would also hold if both links were none, so this rules that case out.
    QVERIFY(!link.isNone());

    // Markup typed into an older label is shown as text.
    const SmtTextTranslatableItem *typed = entries.at(1).text().block(0).datas().find(QStringLiteral("fr"));
    QCOMPARE(typed->toPlainText(), QStringLiteral("<b>Gras</b>"));
    // The plain text keeps the typed tags, while the html must not hold them as real markup.
    QVERIFY(!typed->html().contains(QStringLiteral("<b>")));

    // A picture without an older caption gets empty texts in each language.
    const SmtTextContainerData &third = entries.at(2).text();
    QCOMPARE(third.blockCount(), 2);
    QCOMPARE(third.block(0).datas().toPlainText(QStringLiteral("fr")), QString());
    QVERIFY(third.block(0).datas().contains(QStringLiteral("en")));

    // Written again, the gallery is a version 2 gallery and is not converted twice.
    DataItemGallery read;
    QVERIFY(read.fromString(gallery->toString(QString())));
    QCOMPARE(read.source().entries().at(0).text().block(0).datas().toPlainText(QStringLiteral("en")),
             QStringLiteral("The bridge"));
}

void TestGalleryData::emptyGalleryShowsItsPlaceholder()
{
    std::unique_ptr<DataItemGallery> gallery(::newGallery());
    LangKey key;
    QCOMPARE(gallery->contentState(key), ContentState::Empty);
    // A default entry is enough to leave the placeholder state; no picture file has to exist for
    // it.
    gallery->source().entries().append(DataItemSlideshowEntry());
    QCOMPARE(gallery->contentState(key), ContentState::Normal);
}

// Builds a collection with a bitmap and a drawing, lets updateImageUsages fill the usages, then
// checks the big pictures and the thumbnails of the screen 320. The keys and names decide which
// published file belongs to which picture, so a change in their form shows up here.
void TestGalleryData::renditionKeys()
{
    ImageSite site({QStringLiteral("320"), QStringLiteral("960")});
    QVERIFY(site.project);
    std::unique_ptr<DataItemGallery> gallery(::newGallery());
    // Both ids are renewed before updateImageUsages runs, because the update keys checked below
    // begin with them.
    gallery->renewCollectionUpdateId();
    gallery->renewBigPhotosUpdateId();
    const QString folder =
        site.project->subFolderPath(Project::FOLDER_PHOTOS) + gallery->collectionUuid() + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("frame-1000x500.jpg")), folder + QStringLiteral("p1")));
    QVERIFY(QFile::copy(picturePath(QStringLiteral("drawing.svg")), folder + QStringLiteral("p2")));
    for (const QString &uid : {QStringLiteral("p1"), QStringLiteral("p2")}) {
        DataItemSlideshowEntry entry;
        entry.setUuid(uid);
        gallery->source().entries().append(entry);
    }
    SExplorerImagePage explorer(site.project->homePage()->pageData()->getUID(), site.project.get());
    gallery->updateImageUsages(&explorer);

    const WebImageCollectionUsage &big = gallery->bigImagesUsage();
    QCOMPARE(big.collectionUuid(), gallery->collectionUuid());
    // The big pictures and the thumbnails have separate update ids, so one set can be renewed
    // without the other.
    QCOMPARE(big.updateUuid(), gallery->source().bigPhotosUpdateUuid() + QStringLiteral("H87"));
    QCOMPARE(big.entries().size(), 2);
    QCOMPARE(big.entries().at(0).format(), 2);
    // This is the value of a default QSize, which is invalid: the big picture is given no target
    // size.
    QCOMPARE(big.entries().at(0).sizeMaxImg(), QSize(-1, -1));
    QVERIFY(big.entries().at(1).isSvg());

    const DataResponsiveGallery *small =
        gallery->responsiveGallery(ScreenKey(ScreenResponsive(QStringLiteral("320")), false));
    QVERIFY(small);
    const WebImageCollectionUsage &thumbs = small->thumbnailsUsage();
    QCOMPARE(thumbs.updateUuid(), gallery->source().updateUuid() + QStringLiteral("H872_320"));
    // The picture is twice as wide as high, so filling a square of 90 takes a height of 90 and a
    // width of 180. The crop then cuts the middle: (180 - 90) / 2 gives x 45.
    QCOMPARE(thumbs.entries().at(0).sizeMaxImg(), QSize(180, 90));
    QCOMPARE(thumbs.entries().at(0).crop(), QRect(45, 0, 90, 90));
    // The name holds the scaled size, then the crop's x, y, width and height run together, 45, 0,
    // 90 and 90, then the picture's uuid. The folder is the collection id without its underscores.
    QCOMPARE(thumbs.entries().at(0).publishedFileName(thumbs),
             QStringLiteral("trvo_res/imgcoll/") + gallery->collectionUuid().remove(QLatin1Char('_')) +
                 QStringLiteral("/180_90_4509090_p1.jpg"));
    QVERIFY(thumbs.entries().at(1).isSvg());
    // A drawing gets neither a scaled size nor a bitmap rendition of 90 pixels, unlike the picture
    // before it.
    QCOMPARE(thumbs.entries().at(1).sizeMaxImg(), QSize(-1, -1));
    QVERIFY(gallery->responsiveGallery(ScreenKey(ScreenResponsive(QStringLiteral("960")), false)));
}

void TestGalleryData::resizeOrSettingsRenewTheThumbnails_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("moved") << 1 << false;
    QTest::newRow("resized") << 2 << true;
    QTest::newRow("project settings changed") << 3 << true;
}

void TestGalleryData::resizeOrSettingsRenewTheThumbnails()
{
    QFETCH(int, kind);
    QFETCH(bool, renewed);
    std::unique_ptr<DataItemGallery> gallery(::newGallery());
    // Both ids are kept as they were before the change, since the test can only tell a renewal by
    // comparing them.
    const QString update = gallery->source().updateUuid();
    const QString big = gallery->source().bigPhotosUpdateUuid();
    gallery->notifyEditorChange(kind);
    QCOMPARE(gallery->source().updateUuid() != update, renewed);
    // Whatever the kind, the big pictures keep their id: a new box size affects the thumbnails
    // alone.
    QCOMPARE(gallery->source().bigPhotosUpdateUuid(), big);
}

APP_TEST_MAIN(TestGalleryData)
#include "tst_gallerydata.moc"
