/*
 * Checks what the gallery looks like in the page editor and what the inspector offers for it.
 * placeGallery puts a gallery with plain coloured pictures on a page, the fixture shows the page
 * in a scene, and paintItem renders the item into an image whose pixels are then measured.
 * Pictures load asynchronously, so the thumbnail test paints once to start the loading, waits, and
 * paints again. The last test selects an item in the scene and looks at the effect sheet.
 */
#include "../inspector/InspectorTestSheets.h"
#include "Button.h"
#include "ColorUtils.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Gallery/RendererGallery.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/RendererContext.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "ImageLoaderDelegate.h"
#include "Inspector/Effects/AnimationBox.h"
#include "Inspector/Effects/AnimationWidget.h"
#include "Inspector/Effects/SheetEffectWidget.h"
#include "Inspector/InspectorEditor.h"
#include "PaintedPixels.h"
#include "SceneFixture.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

// A new gallery as the palette makes one, placed on the screen 1024 of the page.
DataItemGallery *placeGallery(SceneFixture &fixture, const QSize &size, int pictures)
{
    auto *gallery = new DataItemGallery;
    LangKey key;
    gallery->fromString(QString::fromUtf8(gallery->defaultContent(key)));
    // The size and position are set on the record of the screen 1024, and the box size decides how
    // many thumbnails have a cell.
    DataResponsiveComp *record =
        gallery->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024")), true));
    record->geometry().setSize(size);
    record->geometry().setPos(QPointF(300, 200));
    const QString folder =
        fixture.project->subFolderPath(Project::FOLDER_PHOTOS) + gallery->collectionUuid() + QLatin1Char('/');
    QDir().mkpath(folder);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (int i = 0; i < pictures; ++i) {
        DataItemSlideshowEntry entry;
        // The entry needs its uuid before the picture is saved, because the file takes it as its
        // name.
        entry.ensureUuid();
        QImage picture(40, 20, QImage::Format_RGB32);
        // Five different colours let a test tell by colour alone which picture was drawn where;
        // from the sixth picture on they repeat.
        picture.fill(colours.at(i % colours.size()));
        picture.save(folder + entry.uuid(), "PNG");
        gallery->source().entries().append(entry);
    }
    fixture.page->pageData()->items().append(gallery);
    return gallery;
}

// Paints the item with the gallery's renderer into a transparent image whose
// centre is the item's origin, as the scene does.
QImage paintItem(PageItem *item, RendererContext &context)
{
    const QRectF rect = item->rect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the tests read alpha, so it has to be cleared
    // first.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The renderer draws around the item's origin, the centre of its box, so the painter is moved
    // there by half the size.
    painter.translate(rect.width() / 2, rect.height() / 2);
    context.setItem(item);
    RendererGallery().render(&painter, &context);
    // The context outlives this call and is used for a second paint, so it must not keep the item
    // in between.
    context.setItem(nullptr);
    return image;
}

} // namespace

class TestGalleryEditor : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots; the component types have to be registered
    // before a scene is built, and InspectedComponent is a type of the tests themselves.
    void initTestCase()
    {
        registerTestComponents();
        Serializable::initClassIdOf<InspectedComponent>(QStringLiteral("InspectedComponent"));
    }
    void thumbnailsWhereThePageShowsThem();
    void placeholder_data();
    void placeholder();
    void effectTabWithoutPreviewForAGallery_data();
    void effectTabWithoutPreviewForAGallery();
};

void TestGalleryEditor::thumbnailsWhereThePageShowsThem()
{
    SceneFixture fixture;
    // With the default side of 90 and gap of 10 percent the step is 99, so this box has room for
    // three columns and one row, and two of the five pictures stay hidden.
    DataItemGallery *gallery = placeGallery(fixture, QSize(300, 100), 5);
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(gallery);
    QVERIFY(item);
    RendererContext context(nullptr);
    // The spy has to exist before the first paint, which is what starts the loading, or an early
    // signal would be missed.
    QSignalSpy loaded(context.imageLoader(), &ImageLoaderDelegate::requestRepaintItem);
    paintItem(item, context);
    // The three pictures with a cell are read; those without are not.
    while (loaded.count() < 3)
        QVERIFY(loaded.wait(TEST_WAIT_MS));
    QCOMPARE(loaded.count(), 3);
    const QImage image = paintItem(item, context);
    // Cells at x 6, 105, 204 and y 5 of the 300 x 100 box, 90 pixels square,
    // filled with their picture; the item's origin is the box's centre.
    const QPoint corner(-150, -50);
    QCOMPARE(matchingRect(image, [](const QColor &c) { return c == QColor(Qt::red); }),
             QRect(6, 5, 90, 90).translated(corner));
    QCOMPARE(matchingRect(image, [](const QColor &c) { return c == QColor(Qt::green); }),
             QRect(105, 5, 90, 90).translated(corner));
    QCOMPARE(matchingRect(image, [](const QColor &c) { return c == QColor(Qt::blue); }),
             QRect(204, 5, 90, 90).translated(corner));
    // Yellow is the fourth picture, the first without a cell.
    QVERIFY(matchingRect(image, [](const QColor &c) { return c == QColor(Qt::yellow); }).isNull());
    QVERIFY(context.imageLoader()->renderImageAsSquare());
}

void TestGalleryEditor::placeholder_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("iconSide");
    // The expected sides fit half the shorter side of the item, at most 40: 160 stops at 40, 30
    // gives 15 and 80 gives 40.
    QTest::newRow("no picture") << QSize(200, 160) << 0 << 40;
    QTest::newRow("small item: icon side 15") << QSize(60, 30) << 0 << 15;
    // The item is 80 wide and a step takes 99, so no cell fits and the placeholder appears in
    // spite of the three pictures.
    QTest::newRow("thumbnails wider than the item") << QSize(80, 200) << 3 << 40;
}

void TestGalleryEditor::placeholder()
{
    QFETCH(QSize, size);
    QFETCH(int, pictures);
    QFETCH(int, iconSide);
    SceneFixture fixture;
    DataItemGallery *gallery = placeGallery(fixture, size, pictures);
    fixture.show(fixture.page);
    PageItem *item = fixture.itemOf(gallery);
    QVERIFY(item);
    RendererContext context(nullptr);
    const QImage image = paintItem(item, context);
    // The icon is tinted with the danger colour, under the light veil.
    const QColor danger = ColorUtils::bootstrapColorText(3);
    // Makes sure that the colour is red enough to be recognised; the search below accepts a
    // difference of 40, less than here, because the veil dulls the icon.
    QVERIFY(danger.red() - danger.green() > 50);
    const QRect icon =
        matchingRect(image, [](const QColor &c) { return c.alpha() == 255 && c.red() - c.green() > 40; });
    QVERIFY(!icon.isNull());
    // Only fully opaque and clearly red pixels are counted, so the measured icon may be up to 4
    // pixels narrower than its side, but not wider.
    QVERIFY2(icon.width() <= iconSide && icon.width() >= iconSide - 4,
             qPrintable(QString::number(icon.width())));
    QVERIFY(qAbs(icon.center().x()) <= 1);
    QVERIFY(qAbs(icon.center().y()) <= 1);
    // The light grey veil covers the item, outlined.
    QVERIFY(image.pixelColor(size.width() / 2, 2).alpha() > 0);
    // This is the middle of the left edge, where the outline runs; rgb leaves the alpha out of the
    // comparison.
    QCOMPARE(image.pixelColor(0, size.height() / 2).rgb(), QColor(Qt::lightGray).rgb());
    // Also holds for the row with three pictures: without a cell, none of them is being loaded.
    QVERIFY(!context.imageLoader()->isLoading());
}

void TestGalleryEditor::effectTabWithoutPreviewForAGallery_data()
{
    QTest::addColumn<bool>("gallery");
    QTest::newRow("a gallery: no preview button") << true;
    QTest::newRow("another component keeps it") << false;
}

void TestGalleryEditor::effectTabWithoutPreviewForAGallery()
{
    QFETCH(bool, gallery);
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemBase *component = nullptr;
    if (gallery) {
        component = placeGallery(fixture, QSize(300, 100), 1);
    } else {
        auto *other = new InspectedComponent;
        // The other component has to list the effect tab itself, or there would be no sheet to
        // compare with the gallery's.
        other->mTabs = {SheetEffectWidget::descriptor()};
        other->place(QStringLiteral("1024"), QSize(120, 60), QPointF(200, 150));
        fixture.page->pageData()->items().append(other);
        component = other;
    }
    fixture.show(fixture.page);
    // The selection comes after show, when the scene has an item for the component, and it is what
    // makes the inspector fill its sheets.
    fixture.scene->selectItemsWithIds({component->getUID()}, false);
    SheetEffectWidget *sheet = nullptr;
    for (SheetWidget *candidate : inspector.sheets()) {
        if (auto *effect = qobject_cast<SheetEffectWidget *>(candidate))
            sheet = effect;
    }
    QVERIFY(sheet);
    // isHidden tells whether the button itself was hidden; isVisible would be false in both rows,
    // since the inspector is not shown here.
    QCOMPARE(sheet->animationBox()->contentWidget()->previewButton()->isHidden(), gallery);
}

EDITOR_TEST_MAIN(TestGalleryEditor)
#include "tst_galleryeditor.moc"
