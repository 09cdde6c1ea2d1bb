/*
 * Tests the side panels that show and edit the organizer's current picture: rotation, preview
 * size, banner position and caption. The organizer announces its current item through
 * currentItemDatasChange; the panels pick it up, and their edits go back to the item as a new file
 * path or as new entry data. The tests therefore check both ends, the panel and view.items().
 * Warnings are caught by a hook that is installed before each test and removed after it.
 */
#include "../pictures/PictureTools.h"
#include "ComponentItems/ImageCollection/GalleryGraphicProperties.h"
#include "Controls/Color/ColorPicker.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/Panels/PreviewGalleryImageWidget.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryContentWidget.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryWidget.h"
#include "ImageOrganizer/Panels/SlideshowDesignPropertyWidget.h"
#include "ImageOrganizer/Panels/SlideshowManagerPropertyWidget.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "Inspector/SmtButtonTrVo.h"
#include "Registry/EditorHooks.h"
#include "SmtDeportedBlockTextStyles.h"
#include "SmtParagraphStyleWrapper.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The organizer and the picture panel wired as the picture editors wire them.
struct PanelFixture
{
    PanelFixture()
    {
        // The rotated copies go to this temporary folder, which is deleted together with the
        // fixture.
        content->setWorkingFolder(working.path());
        // The connection must exist before setItems(), because the first item becomes current
        // there and the panel would otherwise never hear of it.
        QObject::connect(&view, &ImageOrganizeView::currentItemDatasChange, content,
                         &PropertyGalleryEntryContentWidget::onCurrentItemDatasChange);
    }
    QTemporaryDir working;
    ImageOrganizeView view;
    PropertyGalleryEntryWidget panel;
    // This pointer is taken from the panel, so it has to be declared after it: members are
    // initialised in the order of their declaration.
    PropertyGalleryEntryContentWidget *content = panel.contentWidget();
};

} // namespace

class TestPicturePanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rotationWritesAWorkingCopy_data();
    void rotationWritesAWorkingCopy();
    void picturesThatCannotTurnAreRefused_data();
    void picturesThatCannotTurnAreRefused();
    void aFailedSaveIsReported();
    void buttonsAndCaptionFollowTheCurrentPicture();
    void previewKeepsToFourHundredPixels();
    void positionComboWritesTheBannerPosition_data();
    void positionComboWritesTheBannerPosition();
    void captionEditsGoBackToTheItem();

private:
    QStringList mWarnings;
};

void TestPicturePanels::init()
{
    mWarnings.clear();
    // Qt Test calls init() before each test function and each data row, so the warnings of one row
    // never leak into the next.
    EditorHooks::setWarnHook([this](QWidget *, const QString &text) { mWarnings.append(text); });
}

void TestPicturePanels::cleanup()
{
    // The hook captures this test object, so it is taken out again once the test is over.
    EditorHooks::setWarnHook({});
}

void TestPicturePanels::rotationWritesAWorkingCopy_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("redX");
    QTest::addColumn<int>("redY");
    // The red corner of the 600 x 400 picture is its top-left.
    QTest::newRow("right: the top-left corner goes top-right") << true << 390 << 10;
    QTest::newRow("left: the top-left corner goes bottom-left") << false << 10 << 590;
}

void TestPicturePanels::rotationWritesAWorkingCopy()
{
    QFETCH(bool, right);
    QFETCH(int, redX);
    QFETCH(int, redY);
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    QTemporaryDir dir;
    const QString collectionFile = dir.filePath(QStringLiteral("collection-picture"));
    // The file name has no suffix, so the format is named here, and the panel cannot learn from
    // the name that this is a JPEG. The copy must still come out as one.
    QVERIFY(picture.save(collectionFile, "JPEG", 95));
    // A second copy of the bytes serves to show later that rotating leaves the collection's file
    // untouched.
    const QString pristine = dir.filePath(QStringLiteral("pristine.jpg"));
    QVERIFY(QFile::copy(collectionFile, pristine));

    PanelFixture fixture;
    fixture.view.setItems({{collectionFile, QStringLiteral("<entry/>")}});
    QSignalSpy modified(fixture.content, &PropertyGalleryEntryContentWidget::imageModified);
    QCOMPARE(fixture.content->imagePath(), collectionFile);
    if (right)
        fixture.content->rotateRightButton()->click();
    else
        fixture.content->rotateLeftButton()->click();

    QCOMPARE(modified.count(), 1);
    QVERIFY(mWarnings.isEmpty());
    ImageOrganizeItem *item = fixture.view.organizeViewport()->items().first();
    // The item now points at the rotated file in the working folder, and the panel shows that same
    // file.
    const QString copy = item->newFilePath();
    QVERIFY(copy.startsWith(fixture.working.path()));
    QCOMPARE(fixture.content->imagePath(), copy);
    QCOMPARE(identifyPicture(copy, QStringLiteral("%wx%h %m")), QStringLiteral("400x600 JPEG"));
    QCOMPARE(QColor(QImage(copy).pixel(redX, redY)).red() > 200, true);
    QVERIFY(sameFileBytes(collectionFile, pristine));
    // The entry's data stays; the new file is what OK imports under its uid.
    QCOMPARE(fixture.view.items().first().xml, QStringLiteral("<entry/>"));
    QCOMPARE(fixture.view.items().first().newFilePath, copy);

    // A second turn starts from the copy.
    fixture.content->rotateRightButton()->click();
    // The first turn gave 400 x 600, so turning the copy gives 600 x 400. Starting again from the
    // 600 x 400 original would give 400 x 600. The path is read anew because the second turn may
    // have written another file.
    QCOMPARE(identifyPicture(item->newFilePath(), QStringLiteral("%wx%h")), QStringLiteral("600x400"));
    QVERIFY(sameFileBytes(collectionFile, pristine));
}

void TestPicturePanels::picturesThatCannotTurnAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("a vector picture") << "drawing.svg"
                                      << "Vector pictures (SVG) cannot be rotated.";
    QTest::newRow("an animated GIF") << "two-frames.gif"
                                     << "Animated GIF pictures cannot be rotated.";
}

void TestPicturePanels::picturesThatCannotTurnAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const QString path = picturePath(file);
    PanelFixture fixture;
    fixture.view.setItems({{path, QString()}});
    QSignalSpy modified(fixture.content, &PropertyGalleryEntryContentWidget::imageModified);
    // A refusal returns false, warns exactly once and leaves nothing behind: no signal, no new
    // path on the item and no file in the working folder.
    QVERIFY(!fixture.content->rotateCurrentImage(90));
    QCOMPARE(mWarnings, QStringList({message}));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(fixture.view.items().first().newFilePath, QString());
    QCOMPARE(QDir(fixture.working.path()).entryList(QDir::Files), QStringList());
}

void TestPicturePanels::aFailedSaveIsReported()
{
    const QString path = picturePath(QStringLiteral("small-200x100.jpg"));
    PanelFixture fixture;
    // This replaces the fixture's folder with one that does not exist, so the rotation itself can
    // work but writing the result cannot.
    fixture.content->setWorkingFolder(fixture.working.filePath(QStringLiteral("missing/folder")));
    fixture.view.setItems({{path, QString()}});
    QSignalSpy modified(fixture.content, &PropertyGalleryEntryContentWidget::imageModified);
    QVERIFY(!fixture.content->rotateCurrentImage(-90));
    QCOMPARE(mWarnings.size(), 1);
    // Just the start of the message is compared, which leaves room for details after it.
    QVERIFY(mWarnings.first().startsWith(QStringLiteral("The rotated picture cannot be saved")));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(fixture.view.items().first().newFilePath, QString());
    // After the failure the panel still shows the original, so no path to an unwritten file gets
    // around.
    QCOMPARE(fixture.content->imagePath(), path);
}

void TestPicturePanels::buttonsAndCaptionFollowTheCurrentPicture()
{
    PanelFixture fixture;
    auto *caption = new QWidget;
    fixture.content->setPropertyWidget(caption);
    fixture.panel.show();
    // isVisible() is true only when all parents are shown too, so the panel must be on screen
    // before the hidden state of its children means anything.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.panel, TEST_WAIT_MS));
    QVERIFY(!fixture.content->rotateLeftButton()->isVisible());
    QVERIFY(!caption->isVisible());
    fixture.view.setItems({{picturePath(QStringLiteral("small-200x100.jpg")), QString()}});
    QVERIFY(fixture.content->rotateLeftButton()->isVisible());
    QVERIFY(fixture.content->rotateRightButton()->isVisible());
    QVERIFY(caption->isVisible());
    ImageOrganizeViewport *viewport = fixture.view.organizeViewport();
    // Removing the only picture leaves no current item, and the panel must hide the caption and
    // forget the path.
    viewport->removeItemByUuid(viewport->items().first()->uuid());
    QVERIFY(!caption->isVisible());
    QCOMPARE(fixture.content->imagePath(), QString());
}

void TestPicturePanels::previewKeepsToFourHundredPixels()
{
    PreviewGalleryImageWidget preview;
    // The preview is square up to a limit: the height equals the width until 400 and stays there,
    // so 300 gives 300 and 450 gives 400.
    QCOMPARE(preview.heightForWidth(300), 300);
    QCOMPARE(preview.heightForWidth(450), 400);
    QCOMPARE(preview.minimumSize(), QSize(50, 50));
}

void TestPicturePanels::positionComboWritesTheBannerPosition_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("text");
    // Each row starts at one end of the list and presses the key that leads to the other, so the
    // choice really changes.
    QTest::newRow("bottom to top") << 2 << int(Qt::Key_Up) << 1 << "Top position";
    QTest::newRow("top to bottom") << 1 << int(Qt::Key_Down) << 2 << "Bottom position";
}

void TestPicturePanels::positionComboWritesTheBannerPosition()
{
    QFETCH(int, stored);
    QFETCH(int, key);
    QFETCH(int, written);
    QFETCH(QString, text);
    GalleryGraphicProperties design;
    design.setBannerPosition(GalleryGraphicProperties::BannerPosition(stored));
    QCOMPARE(design.bannerPositionValue(), stored);
    // The widget edits the design object through the pointer. The design is declared first and so
    // outlives it.
    SlideshowDesignPropertyWidget widget(nullptr, &design, nullptr, nullptr);
    QCOMPARE(widget.positionCombo()->currentData().toInt(), stored);
    QCOMPARE(widget.colorPicker()->wcolor().toCss(), design.bannerColor().toCss());
    // Filling the combo from the stored value happened before the spy, so the one signal counted
    // is that of the key press.
    QSignalSpy modified(&widget, &SlideshowDesignPropertyWidget::modified);
    QTest::keyClick(widget.positionCombo(), Qt::Key(key));
    QCOMPARE(widget.positionCombo()->currentText(), text);
    QCOMPARE(design.bannerPositionValue(), written);
    QVERIFY(design.toString().contains(QStringLiteral("banner_type_pos")));
    QCOMPARE(modified.count(), 1);
}

void TestPicturePanels::captionEditsGoBackToTheItem()
{
    GalleryGraphicProperties design;
    SmtDeportedBlockTextStyles styles;
    SmtParagraphStyleWrapper paragraph;
    ImageOrganizeView view;
    auto *panel = new SlideshowManagerPropertyWidget(
        nullptr, new SlideshowDesignPropertyWidget(nullptr, &design, &styles, &paragraph));
    // The panel has no parent, so this pointer deletes it. Being declared after the view, design
    // and styles, it goes before the objects the panel works with.
    std::unique_ptr<QWidget> owner(panel);
    // The two connections form a loop: the view tells the panel which item is current, and the
    // panel sends edited properties back under the id it was given. Both are made before
    // setItems() so that the first item reaches the panel.
    QObject::connect(&view, &ImageOrganizeView::currentItemDatasChange, panel,
                     &SlideshowManagerPropertyWidget::onCurrentItemDatasChange);
    QObject::connect(panel, &SlideshowManagerPropertyWidget::itemPropertiesChanged, &view,
                     &ImageOrganizeView::onItemPropertiesChanged);
    MixPropertySlideshow mix;
    mix.entry().setUuid(QStringLiteral("entry7"));
    view.setItems({{picturePath(QStringLiteral("small-200x100.jpg")), mix.toString()}});
    ImageOrganizeItem *item = view.organizeViewport()->items().first();
    QCOMPARE(panel->currentId(), item->uuid());
    QCOMPARE(panel->currentProperties().entry().uuid(), QStringLiteral("entry7"));

    // The caption button edits the text it was pointed at, then says so.
    SmtButtonTrVo *button = panel->designWidget()->textButton();
    // The button holds a pointer to the panel's own text and not to a copy, as the next check
    // confirms. Writing through it changes the panel's current properties at once.
    SmtTextContainerData *caption = button->context().textContainer;
    QCOMPARE(caption, &panel->currentProperties().entry().text());
    // Its tool box edits the styles the captions of all pictures share.
    QCOMPARE(button->context().deportedBlockStyles, &styles);
    QCOMPARE(button->context().deportedParagraphStyle, &paragraph);
    caption->forceBlockCreation();
    caption->block(0).datas().setPlainText(QStringLiteral("en"), QStringLiteral("Harbour at night"));
    QSignalSpy changed(panel, &SlideshowManagerPropertyWidget::itemPropertiesChanged);
    // The text was edited directly, without opening the tool box, so the signal is sent by hand.
    // Only then does the panel pass the new data to the view.
    emit button->modified();
    QCOMPARE(changed.count(), 1);
    // Parsing the view's stored data shows that the edit made the whole round trip and that the
    // entry kept its own uuid.
    MixPropertySlideshow stored;
    QVERIFY(stored.fromString(view.items().first().xml));
    QCOMPARE(stored.entry().uuid(), QStringLiteral("entry7"));
    QCOMPARE(stored.entry().text().block(0).datas().toPlainText(QStringLiteral("en")),
             QStringLiteral("Harbour at night"));
    // The caption's block styles become the component's shared ones.
    QCOMPARE(styles.count(), caption->blockCount());
    QCOMPARE(styles.styleWrapper(0)->toString(), caption->block(0).styleWrapper().toString());
}

EDITOR_TEST_MAIN(TestPicturePanels)
#include "tst_picturepanels.moc"
