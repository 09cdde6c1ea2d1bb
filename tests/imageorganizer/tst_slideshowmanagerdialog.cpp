/*
 * Drives the slideshow picture dialog and the inspector sheet of a slideshow item through a real
 * scene. The fixture puts a slideshow with two pictures on the page, shows the page and selects
 * the item, which brings up the sheet the tests read. Editing starts with a double click reported
 * to the inspector, and the test's action then works on the open dialog and closes it. Results are
 * read afterwards from the item, the picture files and the scene's undo stack.
 */
#include "../pictures/PictureTools.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ComponentItems/SlideShow/SheetSlideShowMainWidget.h"
#include "ComponentItems/SlideShow/SlideshowManagerDialog.h"
#include "Controls/ImageDisplayModeWidget.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryContentWidget.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryWidget.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "Inspector/InspectorEditor.h"
#include "NextModalDialog.h"
#include "Registry/EditorHooks.h"
#include "SceneFixture.h"

#include <QComboBox>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// The open project's scene with an inspector, and a selected slideshow of the
// home page with two pictures (600 x 400 JPEGs).
struct SlideshowFixture
{
    // The item gets its geometry and pictures before it joins the page, and the page is shown
    // before the selection, which finds the item in the scene by its id.
    SlideshowFixture()
    {
        slideshow = new DataItemSlideShow;
        slideshow->fromString(QString::fromUtf8(slideshow->defaultContent(LangKey())));
        DataItemGeometry &geometry =
            slideshow->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024")), true))->geometry();
        geometry.setSize(QSize(300, 200));
        geometry.setPos(QPointF(300, 200));
        folder = fixture.project->subFolderPath(Project::FOLDER_PHOTOS) +
                 slideshow->source().collectionUuid() + QLatin1Char('/');
        QDir().mkpath(folder);
        for (int i = 0; i < 2; ++i) {
            DataItemSlideshowEntry entry;
            entry.ensureUuid();
            QImage picture(600, 400, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            // The file is named by the entry's uuid alone, without a suffix Qt could take the
            // format from, so JPEG is given explicitly.
            picture.save(folder + entry.uuid(), "JPEG", 95);
            slideshow->source().entries().append(entry);
        }
        fixture.page->pageData()->items().append(slideshow);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({slideshow->getUID()}, false);
    }
    // Null when the inspector has no sheet or its first one is of another type. The first test
    // checks this, the others use the result directly.
    SheetSlideShowMainWidget *sheet() const
    {
        return qobject_cast<SheetSlideShowMainWidget *>(inspector.sheets().value(0));
    }
    // The action is registered before the double click, since the modal dialog runs inside that
    // call. The action has to accept or reject the dialog so that the call returns.
    void editPictures(std::function<void(SlideshowManagerDialog *)> action)
    {
        onNextModalDialog<SlideshowManagerDialog>(action);
        inspector.onSelectionChangeFromScene(
            {SelectionChangeObject::KIND_DOUBLE_CLICK, fixture.itemOf(slideshow)});
    }

    SceneFixture fixture;
    // Declared after the scene fixture, so it is constructed later and destroyed first, while the
    // scene still exists.
    InspectorEditor inspector;
    DataItemSlideShow *slideshow;
    QString folder;
};

} // namespace

class TestSlideshowManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void okWithoutChangeRenewsTheUpdateIdInOneStep();
    void rotationAndCancelChangeNothing();
    void rotationIsImportedOnOk();
    void delayOffersFifteenValues();
    void displayModesAreCoverAndContain();
    void doubleClickKeepsTheTabBindings();

private:
    QStringList mWarnings;
};

void TestSlideshowManagerDialog::init()
{
    mWarnings.clear();
    EditorHooks::setWarnHook([this](QWidget *, const QString &text) { mWarnings.append(text); });
}

void TestSlideshowManagerDialog::cleanup()
{
    // The hook captures this object and its warning list, so it is taken out again after each
    // test.
    EditorHooks::setWarnHook({});
}

void TestSlideshowManagerDialog::okWithoutChangeRenewsTheUpdateIdInOneStep()
{
    SlideshowFixture f;
    QVERIFY(f.sheet());
    const QString before = f.slideshow->source().updateUuid();
    const QStringList entries{f.slideshow->source().entries().at(0).uuid(),
                              f.slideshow->source().entries().at(1).uuid()};
    const int steps = f.fixture.scene->undoStack()->count();
    QString title;
    f.editPictures([&](SlideshowManagerDialog *dialog) {
        // Kept for a check outside the action: a failing QCOMPARE in here would only leave the
        // lambda, before the dialog is closed.
        title = dialog->windowTitle();
        dialog->accept();
    });
    QCOMPARE(title, QStringLiteral("Slideshow image edition"));
    // OK counts as an edit even when nothing was touched: a new update id and exactly one undo
    // step, with both entries still in their order.
    QVERIFY(f.slideshow->source().updateUuid() != before);
    QCOMPARE(f.fixture.scene->undoStack()->count(), steps + 1);
    QCOMPARE(f.slideshow->source().entries().at(0).uuid(), entries.at(0));
    QCOMPARE(f.slideshow->source().entries().at(1).uuid(), entries.at(1));
}

void TestSlideshowManagerDialog::rotationAndCancelChangeNothing()
{
    SlideshowFixture f;
    const QString file = f.folder + f.slideshow->source().entries().first().uuid();
    QTemporaryDir keep;
    // The picture is copied aside first, so that the comparison after the cancel is byte for byte.
    // A picture merely encoded again would fail it.
    QVERIFY(QFile::copy(file, keep.filePath(QStringLiteral("pristine"))));
    const QString xml = f.slideshow->toString();
    const int steps = f.fixture.scene->undoStack()->count();
    f.editPictures([&](SlideshowManagerDialog *dialog) {
        dialog->entryWidget()->contentWidget()->rotateLeftButton()->click();
        dialog->reject();
    });
    QVERIFY(sameFileBytes(file, keep.filePath(QStringLiteral("pristine"))));
    QCOMPARE(f.slideshow->toString(), xml);
    QCOMPARE(f.fixture.scene->undoStack()->count(), steps);
}

void TestSlideshowManagerDialog::rotationIsImportedOnOk()
{
    SlideshowFixture f;
    const QString file = f.folder + f.slideshow->source().entries().first().uuid();
    f.editPictures([&](SlideshowManagerDialog *dialog) {
        dialog->entryWidget()->contentWidget()->rotateLeftButton()->click();
        dialog->accept();
    });
    // A quarter turn makes 600 x 400 into 400 x 600. The path is the one from before the edit, so
    // the turned picture must lie under the same entry uuid and still be a JPEG.
    QCOMPARE(identifyPicture(file, QStringLiteral("%wx%h %m")), QStringLiteral("400x600 JPEG"));
    QCOMPARE(f.slideshow->source().entries().size(), 2);
    QVERIFY(mWarnings.isEmpty());
}

void TestSlideshowManagerDialog::delayOffersFifteenValues()
{
    SlideshowFixture f;
    QComboBox *delay = f.sheet()->delayCombo();
    QCOMPARE(delay->count(), 15);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(delay->itemText(i), QStringLiteral("%1s").arg(i + 1));
        // The label is in seconds and the data in milliseconds: row 0 is "1s" with 1000, row 14 is
        // "15s" with 15000.
        QCOMPARE(delay->itemData(i).toInt(), (i + 1) * 1000);
    }
    // The default delay of 4 seconds is shown.
    QCOMPARE(delay->currentData().toInt(), 4000);
}

void TestSlideshowManagerDialog::displayModesAreCoverAndContain()
{
    SlideshowFixture f;
    QComboBox *modes = f.sheet()->displayMode()->comboBox();
    QCOMPARE(modes->count(), 2);
    // The data is compared, not the labels: each mode's value equals its row.
    QCOMPARE(modes->itemData(0).toInt(), 0);
    QCOMPARE(modes->itemData(1).toInt(), 1);
}

void TestSlideshowManagerDialog::doubleClickKeepsTheTabBindings()
{
    SlideshowFixture f;
    SheetSlideShowMainWidget *sheet = f.sheet();
    f.editPictures([&](SlideshowManagerDialog *dialog) { dialog->reject(); });
    // The same sheet object must still be there after the double click. Had the inspector built a
    // new one, the pointer would differ and the combo box read below would belong to the old
    // sheet.
    QCOMPARE(f.sheet(), sheet);
    QCOMPARE(sheet->delayCombo()->currentData().toInt(), f.slideshow->slideDelay());
}

EDITOR_TEST_MAIN(TestSlideshowManagerDialog)
#include "tst_slideshowmanagerdialog.moc"
