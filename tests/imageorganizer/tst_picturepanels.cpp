#include "../pictures/PictureTools.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/Panels/PreviewGalleryImageWidget.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryContentWidget.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryWidget.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "Registry/EditorHooks.h"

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
        content->setWorkingFolder(working.path());
        QObject::connect(&view, &ImageOrganizeView::currentItemDatasChange, content,
                         &PropertyGalleryEntryContentWidget::onCurrentItemDatasChange);
    }
    QTemporaryDir working;
    ImageOrganizeView view;
    PropertyGalleryEntryWidget panel;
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

private:
    QStringList mWarnings;
};

void TestPicturePanels::init()
{
    mWarnings.clear();
    EditorHooks::setWarnHook([this](QWidget *, const QString &text) { mWarnings.append(text); });
}

void TestPicturePanels::cleanup()
{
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
    QVERIFY(picture.save(collectionFile, "JPEG", 95));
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
    fixture.content->setWorkingFolder(fixture.working.filePath(QStringLiteral("missing/folder")));
    fixture.view.setItems({{path, QString()}});
    QSignalSpy modified(fixture.content, &PropertyGalleryEntryContentWidget::imageModified);
    QVERIFY(!fixture.content->rotateCurrentImage(-90));
    QCOMPARE(mWarnings.size(), 1);
    QVERIFY(mWarnings.first().startsWith(QStringLiteral("The rotated picture cannot be saved")));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(fixture.view.items().first().newFilePath, QString());
    QCOMPARE(fixture.content->imagePath(), path);
}

void TestPicturePanels::buttonsAndCaptionFollowTheCurrentPicture()
{
    PanelFixture fixture;
    auto *caption = new QWidget;
    fixture.content->setPropertyWidget(caption);
    fixture.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.panel));
    QVERIFY(!fixture.content->rotateLeftButton()->isVisible());
    QVERIFY(!caption->isVisible());
    fixture.view.setItems({{picturePath(QStringLiteral("small-200x100.jpg")), QString()}});
    QVERIFY(fixture.content->rotateLeftButton()->isVisible());
    QVERIFY(fixture.content->rotateRightButton()->isVisible());
    QVERIFY(caption->isVisible());
    ImageOrganizeViewport *viewport = fixture.view.organizeViewport();
    viewport->removeItemByUuid(viewport->items().first()->uuid());
    QVERIFY(!caption->isVisible());
    QCOMPARE(fixture.content->imagePath(), QString());
}

void TestPicturePanels::previewKeepsToFourHundredPixels()
{
    PreviewGalleryImageWidget preview;
    QCOMPARE(preview.heightForWidth(300), 300);
    QCOMPARE(preview.heightForWidth(450), 400);
    QCOMPARE(preview.minimumSize(), QSize(50, 50));
}

EDITOR_TEST_MAIN(TestPicturePanels)
#include "tst_picturepanels.moc"
