/*
 * Runs the gallery's picture editor from the double click to OK or Cancel, on JPEG files written
 * for each test. GalleryFixture builds the gallery, its files and the inspector, and editPictures
 * opens the dialog and hands it to the test's action. Afterwards the tests compare the entries,
 * the files on disk, the two update ids and the undo stack with values read before the edit.
 * Warnings raised meanwhile are gathered in mWarnings through a hook that is set before each test
 * and removed after it.
 */
#include "../pictures/PictureTools.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/Gallery/GalleryManagerDialog.h"
#include "ComponentItems/Gallery/SheetGalleryMainWidget.h"
#include "EditorPixel/PageItem.h"
#include "EditorPixel/Scene.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryContentWidget.h"
#include "ImageOrganizer/Panels/PropertyGalleryEntryWidget.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "Inspector/InspectorEditor.h"
#include "NextModalDialog.h"
#include "Project/Languages/LanguageManager.h"
#include "Registry/EditorHooks.h"
#include "SceneFixture.h"

#include <QComboBox>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// A JPEG of the size in the folder, under the name; its path.
QString writeJpeg(const QString &folder, const QString &name, const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = QDir(folder).filePath(name);
    // The format is named because the gallery's files are called by their uid alone, with no
    // suffix from which Qt could tell it.
    picture.save(path, "JPEG", 95);
    return path;
}

// The open project's scene with an inspector, and a gallery of the home page
// whose pictures (600 x 400 JPEGs) have the captions given.
struct GalleryFixture
{
    // Builds the gallery first, then puts it on the page, shows the page and selects the gallery,
    // so that the inspector has a sheet for it. An empty caption list gives a gallery without
    // pictures.
    explicit GalleryFixture(const QStringList &captions)
    {
        // Captions are stored per language, so this is read before the loop that writes them.
        lang = LanguageManager::instance()->currentLang();
        gallery = new DataItemGallery;
        gallery->fromString(QString::fromUtf8(gallery->defaultContent(LangKey())));
        DataItemGeometry &geometry =
            gallery->responsiveComp(ScreenKey(ScreenResponsive(QStringLiteral("1024")), true))->geometry();
        geometry.setSize(QSize(300, 200));
        geometry.setPos(QPointF(300, 200));
        // The path ends in a slash, so the tests can append an entry's uid directly to get its
        // file.
        folder = fixture.project->subFolderPath(Project::FOLDER_PHOTOS) + gallery->collectionUuid() +
                 QLatin1Char('/');
        QDir().mkpath(folder);
        for (const QString &caption : captions) {
            DataItemSlideshowEntry entry;
            // The uid must exist before the picture is written, since it is the file's name.
            entry.ensureUuid();
            // A new entry's text needs a block before block 0 can take the caption.
            entry.text().forceBlockCreation();
            entry.text().block(0).datas().setPlainText(lang, caption);
            writeJpeg(folder, entry.uuid(), QSize(600, 400), Qt::darkGreen);
            gallery->source().entries().append(entry);
        }
        fixture.page->pageData()->items().append(gallery);
        fixture.show(fixture.page);
        fixture.scene->selectItemsWithIds({gallery->getUID()}, false);
    }
    // Null when the inspector has no sheet or its first one is of another type.
    SheetGalleryMainWidget *sheet() const
    {
        return qobject_cast<SheetGalleryMainWidget *>(inspector.sheets().value(0));
    }
    // Uids in gallery order, which are also the names of the picture files. The list is a copy, so
    // one taken before an edit can be compared with one taken after it.
    QStringList entryUuids() const
    {
        QStringList uuids;
        for (const DataItemSlideshowEntry &entry : gallery->source().entries())
            uuids << entry.uuid();
        return uuids;
    }
    // Expected to change with any accepted edit of the pictures, a mere reordering included.
    QString collectionUpdate() const { return gallery->source().updateUuid(); }
    // Expected to change only when picture files are added or altered; a reordering must leave it
    // alone.
    QString bigPhotosUpdate() const { return gallery->source().bigPhotosUpdateUuid(); }
    // Opens the picture editor as a double click on the gallery does, and runs
    // the action on it once it shows.
    void editPictures(std::function<void(GalleryManagerDialog *)> action)
    {
        // Registered before the double click, because the dialog opens during that call. The tests
        // read their results as soon as editPictures returns, so the action has to end the dialog
        // with accept or reject.
        onNextModalDialog<GalleryManagerDialog>(action);
        inspector.onSelectionChangeFromScene(
            {SelectionChangeObject::KIND_DOUBLE_CLICK, fixture.itemOf(gallery)});
    }

    // Declared before the inspector, so the scene is built first and destroyed last.
    SceneFixture fixture;
    InspectorEditor inspector;
    DataItemGallery *gallery;
    QString folder;
    QString lang;
};

} // namespace

class TestGalleryManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void doubleClickOpensTheEditorWithThePictures();
    void addedPicturesAreImportedAfterTheOthers();
    void reorderingRenewsOnlyTheThumbnails();
    void rotationIsImportedOnOk();
    void cancelLeavesEverythingAsItWas();
    void aBrokenPictureIsLeftOutAndNamed();
    void anEntryNamingAPathOutsideIsNeitherShownNorTouched();
    void combosOfferTheChoices();
    void aThumbnailSideOutsideTheChoicesSelectsNothing();

private:
    // Texts of the warnings raised during the current test, in order.
    QStringList mWarnings;
};

void TestGalleryManagerDialog::init()
{
    mWarnings.clear();
    // The hook captures this object, which is why cleanup replaces it with an empty one after each
    // test.
    EditorHooks::setWarnHook([this](QWidget *, const QString &text) { mWarnings.append(text); });
}

void TestGalleryManagerDialog::cleanup()
{
    EditorHooks::setWarnHook({});
}

void TestGalleryManagerDialog::doubleClickOpensTheEditorWithThePictures()
{
    GalleryFixture f({QStringLiteral("Harbour"), QStringLiteral("Lighthouse"), QStringLiteral("Dunes")});
    QVERIFY(f.sheet());
    const QStringList uuids = f.entryUuids();
    QStringList labels;
    QStringList paths;
    QStringList outside;
    // Tells a dialog that never opened from one with nothing to report: the list of tiles outside
    // the grid would be empty in both cases.
    bool shown = false;
    // The lists are filled here and compared after the dialog has closed, since a failed QCOMPARE
    // inside a lambda leaves the lambda but not the test.
    f.editPictures([&](GalleryManagerDialog *dialog) {
        shown = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Slideshow image edition"));
        ImageOrganizeViewport *viewport = dialog->organizeView()->organizeViewport();
        for (ImageOrganizeItem *item : viewport->items()) {
            labels << item->label();
            paths << item->imagePath();
            // At the dialog's first size too, every picture has its tile in the grid.
            if (!item->isVisible() || !QRect(QPoint(), viewport->size()).contains(item->geometry()))
                outside << item->label();
        }
        dialog->reject();
    });
    QVERIFY(shown);
    QCOMPARE(labels, QStringList({"Harbour", "Lighthouse", "Dunes"}));
    QCOMPARE(outside, QStringList());
    // The tiles point at the gallery's own files, in the order of the entries.
    QCOMPARE(paths, QStringList({f.folder + uuids.at(0), f.folder + uuids.at(1), f.folder + uuids.at(2)}));
}

void TestGalleryManagerDialog::addedPicturesAreImportedAfterTheOthers()
{
    GalleryFixture f({QStringLiteral("Harbour")});
    QTemporaryDir source;
    // Three different sizes, so that the order of the imported files can be told from their
    // dimensions.
    const QStringList added{writeJpeg(source.path(), QStringLiteral("a.jpg"), QSize(300, 200), Qt::red),
                            writeJpeg(source.path(), QStringLiteral("b.jpg"), QSize(200, 300), Qt::blue),
                            writeJpeg(source.path(), QStringLiteral("c.jpg"), QSize(100, 100), Qt::yellow)};
    const QString existing = f.entryUuids().first();
    const QString collectionBefore = f.collectionUpdate();
    const QString bigBefore = f.bigPhotosUpdate();
    const int steps = f.fixture.scene->undoStack()->count();
    f.editPictures([&](GalleryManagerDialog *dialog) {
        dialog->organizeView()->onNewFilesSelected(added);
        dialog->accept();
    });
    const QStringList uuids = f.entryUuids();
    QCOMPARE(uuids.size(), 4);
    QCOMPARE(uuids.first(), existing);
    const QStringList sizes{QStringLiteral("300x200 JPEG"), QStringLiteral("200x300 JPEG"),
                            QStringLiteral("100x100 JPEG")};
    // Index 0 is the picture that was there before, so added picture i is entry i + 1: the 200x300
    // one, i = 1, is entry 2.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(identifyPicture(f.folder + uuids.at(i + 1), QStringLiteral("%wx%h %m")), sizes.at(i));
    QVERIFY(f.collectionUpdate() != collectionBefore);
    QVERIFY(f.bigPhotosUpdate() != bigBefore);
    // Three pictures added in one session make a single undo step.
    QCOMPARE(f.fixture.scene->undoStack()->count(), steps + 1);
    QVERIFY(mWarnings.isEmpty());
}

void TestGalleryManagerDialog::reorderingRenewsOnlyTheThumbnails()
{
    GalleryFixture f({QStringLiteral("Harbour"), QStringLiteral("Lighthouse"), QStringLiteral("Dunes")});
    const QStringList uuids = f.entryUuids();
    const QString collectionBefore = f.collectionUpdate();
    const QString bigBefore = f.bigPhotosUpdate();
    f.editPictures([&](GalleryManagerDialog *dialog) {
        ImageOrganizeViewport *viewport = dialog->organizeView()->organizeViewport();
        // The drag data below is empty, so this flag is what marks the picture being moved.
        viewport->items().first()->setDragging(true);
        QMimeData mime;
        mime.setData(ImageOrganizeViewport::MIME_FORMAT, QByteArray());
        // Dropped on the add cell: to the end.
        const QPoint onAddCell(5, 5);
        // Enter, move and drop are sent by hand in the order Qt delivers them. sendEvent handles
        // each before it returns, so the events and the mime data can live on the stack.
        QDragEnterEvent enter(onAddCell, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(onAddCell, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(onAddCell, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // No real drag runs here, so its end has to be reported by hand before the dialog is
        // accepted.
        viewport->onItemDragFinished();
        dialog->accept();
    });
    // The first picture went to the end: 0, 1, 2 became 1, 2, 0.
    QCOMPARE(f.entryUuids(), QStringList({uuids.at(1), uuids.at(2), uuids.at(0)}));
    QVERIFY(f.collectionUpdate() != collectionBefore);
    // The order changed but no picture did, so the big photos keep their id.
    QCOMPARE(f.bigPhotosUpdate(), bigBefore);
}

void TestGalleryManagerDialog::rotationIsImportedOnOk()
{
    GalleryFixture f({QStringLiteral("Harbour")});
    const QString file = f.folder + f.entryUuids().first();
    const QString collectionBefore = f.collectionUpdate();
    const QString bigBefore = f.bigPhotosUpdate();
    f.editPictures([&](GalleryManagerDialog *dialog) {
        // No tile is clicked first: the dialog must already have the only picture ready in its
        // entry panel.
        dialog->entryWidget()->contentWidget()->rotateRightButton()->click();
        // Nothing is written into the collection before OK.
        QCOMPARE(identifyPicture(file, QStringLiteral("%wx%h")), QStringLiteral("600x400"));
        dialog->accept();
    });
    // A quarter turn swaps the sides. The path was taken before the edit, so the rotated picture
    // must also have replaced the file under the same uid.
    QCOMPARE(identifyPicture(file, QStringLiteral("%wx%h")), QStringLiteral("400x600"));
    QCOMPARE(f.entryUuids().size(), 1);
    // The entry keeps its caption when its picture is replaced.
    QCOMPARE(f.gallery->source().entries().first().text().block(0).datas().toPlainText(f.lang),
             QStringLiteral("Harbour"));
    QVERIFY(f.collectionUpdate() != collectionBefore);
    QVERIFY(f.bigPhotosUpdate() != bigBefore);
}

void TestGalleryManagerDialog::cancelLeavesEverythingAsItWas()
{
    GalleryFixture f({QStringLiteral("Harbour"), QStringLiteral("Lighthouse")});
    QTemporaryDir keep;
    const QString file = f.folder + f.entryUuids().first();
    // Copies are kept outside the gallery folder, so the comparison is byte for byte and the file
    // count at the end is not disturbed.
    const QString pristine = keep.filePath(QStringLiteral("pristine"));
    QVERIFY(QFile::copy(file, pristine));
    QTemporaryDir source;
    const QString own = writeJpeg(source.path(), QStringLiteral("own.jpg"), QSize(300, 200), Qt::red);
    const QString ownPristine = keep.filePath(QStringLiteral("own"));
    QVERIFY(QFile::copy(own, ownPristine));
    const QString xmlBefore = f.gallery->toString();
    const int steps = f.fixture.scene->undoStack()->count();
    f.editPictures([&](GalleryManagerDialog *dialog) {
        PropertyGalleryEntryContentWidget *content = dialog->entryWidget()->contentWidget();
        // One turn before the new file is added and one after it, so both the gallery's file and
        // the user's own file must stay unchanged, whichever picture the panel shows by then.
        content->rotateRightButton()->click();
        dialog->organizeView()->onNewFilesSelected({own});
        content->rotateLeftButton()->click();
        dialog->reject();
    });
    QVERIFY(sameFileBytes(file, pristine));
    QVERIFY(sameFileBytes(own, ownPristine));
    // The serialized gallery covers what a look at the files would miss, such as captions and the
    // order of entries.
    QCOMPARE(f.gallery->toString(), xmlBefore);
    QCOMPARE(f.fixture.scene->undoStack()->count(), steps);
    // Still just the two files of the fixture: neither the added picture nor a working copy may
    // remain in the folder.
    QCOMPARE(QDir(f.folder).entryList(QDir::Files).size(), 2);
}

void TestGalleryManagerDialog::aBrokenPictureIsLeftOutAndNamed()
{
    GalleryFixture f({});
    QTemporaryDir source;
    const QString good = writeJpeg(source.path(), QStringLiteral("good.jpg"), QSize(300, 200), Qt::red);
    const QString broken = source.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name and the first bytes pass for a JPEG, so the file is only found out when it is
    // decoded.
    file.write("\xff\xd8\xff\xe0 not really a picture");
    // Closed before the import so that the bytes are on disk when the dialog reads them.
    file.close();
    const QString other = writeJpeg(source.path(), QStringLiteral("other.jpg"), QSize(200, 300), Qt::blue);
    f.editPictures([&](GalleryManagerDialog *dialog) {
        // The broken file stands in the middle, so the import has to carry on past it to reach the
        // last one.
        dialog->organizeView()->onNewFilesSelected({good, broken, other});
        dialog->accept();
    });
    QCOMPARE(f.entryUuids().size(), 2);
    QCOMPARE(identifyPicture(f.folder + f.entryUuids().at(0), QStringLiteral("%wx%h")),
             QStringLiteral("300x200"));
    // The third file becomes entry 1: the broken one leaves no empty entry behind.
    QCOMPARE(identifyPicture(f.folder + f.entryUuids().at(1), QStringLiteral("%wx%h")),
             QStringLiteral("200x300"));
    // One warning for the whole import, naming the full path of the broken file and not that of a
    // good one.
    QCOMPARE(mWarnings.size(), 1);
    QVERIFY2(mWarnings.first().contains(broken), qPrintable(mWarnings.first()));
    QVERIFY(!mWarnings.first().contains(good));
}

void TestGalleryManagerDialog::anEntryNamingAPathOutsideIsNeitherShownNorTouched()
{
    GalleryFixture f({QStringLiteral("Harbour")});
    // A page file edited by hand: an entry whose uid climbs out of the folder.
    DataItemSlideshowEntry outside;
    outside.setUuid(QStringLiteral("../x"));
    // Appended after the page is shown, so the dialog must read the entries as they are when it
    // opens.
    f.gallery->source().entries().append(outside);
    // Resolves to a file x beside the gallery's folder, one level above its pictures.
    const QString victim = QDir(f.folder).filePath(QStringLiteral("../x"));
    QVERIFY(writeFile(victim, "keep me"));
    // Starts at -1 so that a dialog that never opened differs from one that showed no pictures.
    int shown = -1;
    f.editPictures([&](GalleryManagerDialog *dialog) {
        shown = dialog->organizeView()->items().size();
        // A rotation followed by OK makes the dialog write files, which is when the outside file
        // could be overwritten.
        dialog->entryWidget()->contentWidget()->rotateRightButton()->click();
        dialog->accept();
    });
    QCOMPARE(shown, 1);
    QCOMPARE(fileContent(victim), QByteArray("keep me"));
    // OK also drops the bad entry from the gallery, leaving the one whose uid is valid.
    QCOMPARE(f.entryUuids().size(), 1);
    QVERIFY(Serializable::isValidUid(f.entryUuids().first()));
}

void TestGalleryManagerDialog::combosOfferTheChoices()
{
    GalleryFixture f({});
    SheetGalleryMainWidget *sheet = f.sheet();
    QVERIFY(sheet);
    QComboBox *thumbs = sheet->thumbnailCombo();
    // Sixteen choices from 20 to 170 fit steps of ten: 20 + 15 * 10 = 170. The text carries the
    // unit and the item data the bare number.
    QCOMPARE(thumbs->count(), 16);
    QCOMPARE(thumbs->itemText(0), QStringLiteral("20px"));
    QCOMPARE(thumbs->itemData(0).toInt(), 20);
    QCOMPARE(thumbs->itemText(15), QStringLiteral("170px"));
    QCOMPARE(thumbs->itemData(15).toInt(), 170);
    QComboBox *spacing = sheet->spacingCombo();
    // The percentages start at zero, so the fortieth choice is 39.
    QCOMPARE(spacing->count(), 40);
    QCOMPARE(spacing->itemText(0), QStringLiteral("0%"));
    QCOMPARE(spacing->itemText(39), QStringLiteral("39%"));
    QCOMPARE(spacing->itemData(39).toInt(), 39);
}

void TestGalleryManagerDialog::aThumbnailSideOutsideTheChoicesSelectsNothing()
{
    GalleryFixture f({});
    ScreenKey key(ScreenResponsive(QStringLiteral("1024")), true);
    // 95 falls between two choices, as a gallery may hold a width that the combo does not offer.
    f.gallery->responsiveGallery(key)->setThumbWidth(95);
    f.gallery->responsiveGallery(key)->setSpacing(12);
    // The fixture has already selected the gallery, so it is deselected and selected again to make
    // the inspector read the new values.
    f.fixture.scene->selectItemsWithIds({}, false);
    f.fixture.scene->selectItemsWithIds({f.gallery->getUID()}, false);
    // The sheet is asked for again, not kept from before the reselection. An index of -1 leaves
    // the combo blank instead of showing a width the gallery does not have.
    QCOMPARE(f.sheet()->thumbnailCombo()->currentIndex(), -1);
    // 12 is among the choices, so this also proves that the sheet took up the new values.
    QCOMPARE(f.sheet()->spacingCombo()->currentData().toInt(), 12);
}

EDITOR_TEST_MAIN(TestGalleryManagerDialog)
#include "tst_gallerymanagerdialog.moc"
