/*
 * Drives the picture organizer as a user would and reads the outcome back from its items, signals
 * and painted pixels. The view is filled with setItems(); its viewport lays out the cells, takes
 * the drops and tracks the current item, and view.items() returns the resulting order, data and
 * new file paths. Pictures sit on a grid of 170 x 170 cells whose first cell belongs to the add
 * button, so picture i takes cell i + 1. Drags are simulated with events sent straight to the
 * viewport, and a drag of an item also needs setDragging(true) before and onItemDragFinished()
 * after.
 */
#include "ComponentItems/ImageCollection/MixPropertySlideshow.h"
#include "EditorTestMain.h"
#include "ImageOrganizer/View/DelegateSlideshowManager.h"
#include "ImageOrganizer/View/ImageOrganizeItem.h"
#include "ImageOrganizer/View/ImageOrganizeView.h"
#include "ImageOrganizer/View/ImageOrganizeViewport.h"
#include "Project/Languages/LanguageManager.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

namespace {

QString picture(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("../data/pictures/") + name);
}

// Entries whose data names them, so that the order can be read back.
QList<ImageOrganizeEntry> entries(int count)
{
    // All entries share one picture file, so only the data string (entry0, entry1 and so on) tells
    // them apart. It is not XML, which does no harm in tests that just compare it.
    QList<ImageOrganizeEntry> list;
    for (int i = 0; i < count; ++i)
        list.append({picture(QStringLiteral("small-200x100.jpg")), QStringLiteral("entry%1").arg(i)});
    return list;
}

QStringList order(const ImageOrganizeView &view)
{
    QStringList xml;
    for (const ImageOrganizeResult &result : view.items())
        xml.append(result.xml);
    return xml;
}

// A drag over the viewport that ends with a drop at the point.
void dragAndDrop(ImageOrganizeViewport *viewport, const QPoint &point, QMimeData *mime)
{
    // The three events follow the order in which Qt delivers a real drag. sendEvent() handles each
    // one before it returns and takes no ownership, so the events can live on the stack and the
    // caller keeps the mime data.
    QDragEnterEvent enter(point, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(point, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
}

// A drag of one of the view's items, as the item starts it.
QMimeData *itemDrag()
{
    auto *mime = new QMimeData;
    // The payload says nothing about which picture moves; the format only marks the drag as an
    // internal one. The moving picture is the one a test has flagged with setDragging(true). The
    // caller owns the returned object.
    mime->setData(ImageOrganizeViewport::MIME_FORMAT, QByteArray());
    return mime;
}

} // namespace

class TestImageOrganizeView : public QObject
{
    Q_OBJECT

private slots:
    void wholeColumnsFitTheView();
    void everyPictureHasACellAfterTheAddButton_data();
    void everyPictureHasACellAfterTheAddButton();
    void draggingAPictureOpensACellAndDropsItThere();
    void droppingOutsideAPictureAppends_data();
    void droppingOutsideAPictureAppends();
    void droppedPictureFilesAppendNewItems();
    void droppedUrlsThatAreNoPicturesAddNothing_data();
    void droppedUrlsThatAreNoPicturesAddNothing();
    void removingTheCurrentItemMovesTheCurrentOne();
    void removingTheLastItemShowsTheHint();
    void deleteIconAndDeleteKeyRemoveAtOnce();
    void thumbnailsArriveFromTheLoader();
    void captionTitlesLabelTheCells_data();
    void captionTitlesLabelTheCells();
};

void TestImageOrganizeView::wholeColumnsFitTheView()
{
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(4));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    // The pictures are placed again a moment after the view takes its width.
    QTRY_COMPARE_WITH_TIMEOUT(viewport->width(), 680, TEST_WAIT_MS);
    QCOMPARE(viewport->addImagesButton()->geometry(), QRect(10, 10, 150, 150));
    const QList<ImageOrganizeItem *> items = viewport->items();
    QTRY_COMPARE_WITH_TIMEOUT(items.at(0)->pos(), QPoint(170, 0), TEST_WAIT_MS);
    QCOMPARE(items.at(1)->pos(), QPoint(340, 0));
    QCOMPARE(items.at(2)->pos(), QPoint(510, 0));
    // The fourth picture is in cell 4, counted from zero with the add button as cell 0. With four
    // columns that is column 0 of row 1. Five cells fill two rows, which gives the minimum height
    // of 2 x 170 = 340.
    QCOMPARE(items.at(3)->pos(), QPoint(0, 170));
    QCOMPARE(viewport->minimumHeight(), 340);
}

void TestImageOrganizeView::everyPictureHasACellAfterTheAddButton_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<QPoint>>("cells");
    // The lists hold the expected top-left corners in picture order. With one column the add
    // button has the first row to itself, so the first picture starts at y = 170 and the fifth at
    // 5 x 170 = 850.
    const QList<QPoint> oneColumnFive{{0, 170}, {0, 340}, {0, 510}, {0, 680}, {0, 850}};
    const QList<QPoint> twoColumnsFive{{170, 0}, {0, 170}, {170, 170}, {0, 340}, {170, 340}};
    const QList<QPoint> threeColumnsFive{{170, 0}, {340, 0}, {0, 170}, {170, 170}, {340, 170}};
    // Each view width is 30 pixels more than its whole columns need: 200 = 170 + 30, 370 = 340 +
    // 30, 540 = 510 + 30.
    QTest::newRow("one column, one picture") << 200 << 1 << QList<QPoint>{{0, 170}};
    QTest::newRow("one column, five pictures") << 200 << 1 << oneColumnFive;
    QTest::newRow("two columns, one picture") << 370 << 2 << QList<QPoint>{{170, 0}};
    QTest::newRow("two columns, five pictures") << 370 << 2 << twoColumnsFive;
    QTest::newRow("three columns, one picture") << 540 << 3 << QList<QPoint>{{170, 0}};
    QTest::newRow("three columns, five pictures") << 540 << 3 << threeColumnsFive;
}

void TestImageOrganizeView::everyPictureHasACellAfterTheAddButton()
{
    QFETCH(int, viewWidth);
    QFETCH(int, columns);
    QFETCH(QList<QPoint>, cells);
    ImageOrganizeView view;
    view.resize(viewWidth, 400);
    view.setItems(entries(cells.size()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    // The pictures are placed again a moment after the view takes its width.
    QTRY_COMPARE_WITH_TIMEOUT(viewport->width(), columns * 170, TEST_WAIT_MS);
    QCOMPARE(viewport->addImagesButton()->geometry(), QRect(10, 10, 150, 150));
    const QList<ImageOrganizeItem *> items = viewport->items();
    // Waiting for the last picture to reach its cell means the delayed layout has run; the other
    // positions can then be compared directly in the loop.
    QTRY_COMPARE_WITH_TIMEOUT(items.last()->pos(), cells.last(), TEST_WAIT_MS);
    // The minimum height has to cover the last row as well. With one column and five pictures that
    // is far more than the 400 pixels of the view, and a height computed without the add button's
    // cell would cut the last picture off.
    const QRect grid(0, 0, viewport->width(), viewport->minimumHeight());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i)->pos(), cells.at(i));
        QVERIFY2(grid.contains(items.at(i)->geometry()), qPrintable(QStringLiteral("picture %1").arg(i)));
    }
    // A drop on a picture's cell lands before that picture.
    std::unique_ptr<QMimeData> mime(itemDrag());
    // Half a cell, 85 pixels, added to the corner aims at the middle of the last picture's cell.
    // The expected drop index counts pictures and not cells, so the add button is left out: with
    // five pictures it is 4.
    const QPoint onLast = cells.last() + QPoint(85, 85);
    QDragEnterEvent enter(onLast, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(onLast, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QCOMPARE(viewport->dropIndex(), cells.size() - 1);
    // Leaving ends the simulated drag without a drop, while the mime data still exists.
    QDragLeaveEvent leave;
    QApplication::sendEvent(viewport, &leave);
}

void TestImageOrganizeView::draggingAPictureOpensACellAndDropsItThere()
{
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(6));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    ImageOrganizeItem *third = viewport->items().at(2);
    ImageOrganizeItem *fifth = viewport->items().at(4);
    QSignalSpy modified(&view, &ImageOrganizeView::modified);
    QSignalSpy orderModified(&view, &ImageOrganizeView::orderModified);

    // The flag takes the picture out of the layout but not out of items(). The remaining five
    // close the gap, so entry4 moves from cell 5 to cell 4, the start of the second row.
    third->setDragging(true);
    viewport->relayout();
    // Without the third picture the fifth fills the first cell of the second row.
    QCOMPARE(fifth->pos(), QPoint(0, 170));
    std::unique_ptr<QMimeData> mime(itemDrag());
    // The middle of cell 4: x = 85 in column 0, y = 170 + 85 in row 1. The fifth picture is there
    // now because the dragged one is left out.
    const QPoint onFifth(85, 255);
    QDragEnterEvent enter(onFifth, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(onFifth, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // The index refers to the full list, in which the dragged picture still counts: entry4 is at
    // 4, although only three visible pictures come before it. The gap takes cell 4 and pushes
    // entry4 on to cell 5, at (170, 170).
    QCOMPARE(viewport->dropIndex(), 4);
    // An empty cell opens before the fifth picture.
    QCOMPARE(fifth->pos(), QPoint(170, 170));

    QDropEvent drop(onFifth, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    viewport->onItemDragFinished();
    // Taking entry2 out shifts entry4 from 4 to 3, so the insertion point has to shift too.
    // Inserting at the old index 4 would put entry2 after entry4 instead of before it.
    QCOMPARE(order(view), QStringList({"entry0", "entry1", "entry3", "entry2", "entry4", "entry5"}));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(orderModified.count(), 1);
    // -1 means that no drop is pending. It has to be reset, and the dragging flag cleared, or the
    // layout would go on showing a gap and leaving out the moved picture.
    QCOMPARE(viewport->dropIndex(), -1);
    QVERIFY(!third->isDragging());
}

void TestImageOrganizeView::droppingOutsideAPictureAppends_data()
{
    QTest::addColumn<QPoint>("point");
    // The add button's cell belongs to no picture. The other point, (600, 400), lies in column 3
    // of row 2, while four pictures and the button end in row 1. Both drops send entry1 to the
    // end.
    QTest::newRow("on the add cell") << QPoint(85, 85);
    QTest::newRow("on empty space") << QPoint(600, 400);
}

void TestImageOrganizeView::droppingOutsideAPictureAppends()
{
    QFETCH(QPoint, point);
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(4));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    viewport->items().at(1)->setDragging(true);
    std::unique_ptr<QMimeData> mime(itemDrag());
    dragAndDrop(viewport, point, mime.get());
    viewport->onItemDragFinished();
    QCOMPARE(order(view), QStringList({"entry0", "entry2", "entry3", "entry1"}));
}

void TestImageOrganizeView::droppedPictureFilesAppendNewItems()
{
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(2));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    QSignalSpy current(&view, &ImageOrganizeView::currentItemDatasChange);
    QSignalSpy orderModified(&view, &ImageOrganizeView::orderModified);
    const QString first = picture(QStringLiteral("square-900x900.jpg"));
    const QString second = picture(QStringLiteral("alpha-100x80.png"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    dragAndDrop(view.organizeViewport(), QPoint(600, 400), &mime);

    const QList<ImageOrganizeResult> results = view.items();
    QCOMPARE(results.size(), 4);
    // A picture dropped from outside has no entry data yet, just the path of the file to bring in.
    // Entries set with setItems() come back with their data.
    QCOMPARE(results.at(2).xml, QString());
    QCOMPARE(results.at(2).newFilePath, first);
    QCOMPARE(results.at(3).xml, QString());
    QCOMPARE(results.at(3).newFilePath, second);
    ImageOrganizeItem *last = view.organizeViewport()->items().last();
    QCOMPARE(view.organizeViewport()->currentItem(), last);
    QCOMPARE(last->label(), QString());
    // The last emission is what counts, as the number of changes on the way is not fixed here. The
    // last dropped picture must end up current.
    QCOMPARE(current.last().first().value<ImageOrganizeCurrentItemChangeObj>().imagePath(), second);
    // One drop counts as one change of the order, however many files it brings.
    QCOMPARE(orderModified.count(), 1);
}

void TestImageOrganizeView::droppedUrlsThatAreNoPicturesAddNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a web address") << "web";
    QTest::newRow("a text file") << "text";
    QTest::newRow("a missing file") << "missing";
}

void TestImageOrganizeView::droppedUrlsThatAreNoPicturesAddNothing()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QUrl url;
    // All three addresses end in .jpg, so the file name alone must not be enough: the first is not
    // local, the second holds text and the third does not exist.
    if (kind == QLatin1String("web")) {
        url = QUrl(QStringLiteral("http://127.0.0.1/picture.jpg"));
    } else if (kind == QLatin1String("text")) {
        QFile text(dir.filePath(QStringLiteral("notes.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
        text.close();
        url = QUrl::fromLocalFile(text.fileName());
    } else {
        url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.jpg")));
    }
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(1));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    QSignalSpy modified(&view, &ImageOrganizeView::modified);
    QMimeData mime;
    mime.setUrls({url});
    dragAndDrop(view.organizeViewport(), QPoint(600, 400), &mime);
    QCOMPARE(view.items().size(), 1);
    QCOMPARE(modified.count(), 0);
}

void TestImageOrganizeView::removingTheCurrentItemMovesTheCurrentOne()
{
    ImageOrganizeView view;
    view.setItems(entries(3));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    ImageOrganizeItem *first = viewport->items().at(0);
    ImageOrganizeItem *second = viewport->items().at(1);
    // setItems() makes the first picture current by itself. No window is shown, so none of this
    // depends on the layout.
    QCOMPARE(viewport->currentItem(), first);
    QSignalSpy current(&view, &ImageOrganizeView::currentItemDatasChange);
    QVERIFY(viewport->removeItemByUuid(first->uuid()));
    QCOMPARE(viewport->currentItem(), second);
    // The spy was created after setItems(), so the count covers just the removal. The signal
    // carries the data of the picture that took over, which is the next one when the first is
    // removed.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().first().value<ImageOrganizeCurrentItemChangeObj>().xml(),
             QStringLiteral("entry1"));
    // An id that is no longer in the list is refused with false.
    QVERIFY(!viewport->removeItemByUuid(first->uuid()));
    // The one before becomes current when the current one is not the first.
    viewport->setCurrentItem(viewport->items().at(1));
    QVERIFY(viewport->removeItemByUuid(viewport->items().at(1)->uuid()));
    QCOMPARE(viewport->currentItem(), second);
}

void TestImageOrganizeView::removingTheLastItemShowsTheHint()
{
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(1));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    // A strip around the middle of the viewport's height. The one picture lies in the first row,
    // with y below 170, so it does not reach into the strip.
    const QRect hintArea(200, viewport->height() / 2 - 20, 300, 40);
    auto hasGreyText = [&] {
        const QImage image = viewport->grab(hintArea).toImage();
        // A single pixel darker than 200 on the grey scale counts as text. The check before the
        // removal shows that the empty strip stays lighter, so a hit afterwards comes from the
        // hint.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    return true;
        return false;
    };
    QVERIFY(!hasGreyText());
    QSignalSpy current(&view, &ImageOrganizeView::currentItemDatasChange);
    QVERIFY(viewport->removeItemByUuid(viewport->items().first()->uuid()));
    QCOMPARE(viewport->currentItem(), nullptr);
    QCOMPARE(current.count(), 1);
    const auto change = current.first().first().value<ImageOrganizeCurrentItemChangeObj>();
    // An emptied view still announces a change, with no id and no data, so that listeners can
    // clear themselves.
    QCOMPARE(change.uuid(), QString());
    QCOMPARE(change.xml(), QString());
    QVERIFY(hasGreyText());
}

void TestImageOrganizeView::deleteIconAndDeleteKeyRemoveAtOnce()
{
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems(entries(3));
    view.show();
    view.activateWindow();
    // The Delete key needs keyboard focus, so the window has to be active and not merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    QSignalSpy modified(&view, &ImageOrganizeView::modified);

    ImageOrganizeItem *first = viewport->items().at(0);
    const QRect zone = first->deleteZone();
    QCOMPARE(zone.size(), QSize(24, 24));
    // The icon is centred in a band 31 pixels wide that ends at x = 160. The margin is (31 - 24) /
    // 2 = 3 in whole numbers, and QRect::right() names the last pixel inside, so the result is 160
    // - 1 - 3 = 156.
    QCOMPARE(zone.right(), 160 - 1 - (31 - 24) / 2);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, zone.center());
    QCOMPARE(order(view), QStringList({"entry1", "entry2"}));

    // A click elsewhere selects the picture; the Delete key then removes it.
    ImageOrganizeItem *last = viewport->items().at(1);
    QSignalSpy selection(&view, &ImageOrganizeView::selectionChanged);
    // x = 85 lies well to the left of the delete zone, which spans 133 to 156, so this click
    // selects instead of removing.
    QTest::mouseClick(last, Qt::LeftButton, Qt::NoModifier, QPoint(85, 50));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(viewport->selectedItems(), QList<ImageOrganizeItem *>({last}));
    QCOMPARE(viewport->currentItem(), last);
    // The click lands on the item, but the focus must be on the view, which handles the key.
    QVERIFY(view.hasFocus());
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(order(view), QStringList({"entry1"}));
    // Removing pictures does not emit modified(), whereas moving one by drag does.
    QCOMPARE(modified.count(), 0);
}

void TestImageOrganizeView::thumbnailsArriveFromTheLoader()
{
    ImageOrganizeView view;
    view.resize(700, 600);
    view.setItems({{picture(QStringLiteral("frame-1000x500.jpg")), QString()},
                   {picture(QStringLiteral("oriented-6.jpg")), QString()}});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, TEST_WAIT_MS));
    ImageOrganizeViewport *viewport = view.organizeViewport();
    QPixmap thumbnail;
    // Loading is asynchronous, so the cache is polled with the item's own key until the thumbnail
    // is there. The call fills the pixmap when it returns true.
    QTRY_VERIFY_WITH_TIMEOUT(viewport->cachedThumbnail(viewport->items().at(0)->thumbnailKey(), &thumbnail),
                             TEST_WAIT_MS);
    QCOMPARE(thumbnail.size(), QSize(150, 75));
    QTRY_VERIFY_WITH_TIMEOUT(viewport->cachedThumbnail(viewport->items().at(1)->thumbnailKey(), &thumbnail),
                             TEST_WAIT_MS);
    // Stored 300 x 200 with the EXIF orientation 6: shown upright.
    QCOMPARE(thumbnail.size(), QSize(100, 150));
    // The cell shows the picture once it arrived.
    QTRY_VERIFY_WITH_TIMEOUT(
        viewport->items().at(0)->grab().toImage().pixel(85, 85) != QColor(Qt::white).rgb(), TEST_WAIT_MS);
}

void TestImageOrganizeView::captionTitlesLabelTheCells_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("inCurrentLanguage");
    QTest::addColumn<QString>("label");
    // The first block is the title and the second the description. The label comes from the title
    // in the current language alone: the second row has a title in another language and a
    // description in the current one, and still expects no label.
    QTest::newRow("the title in the current language") << 2 << true << "Sunset on the bay";
    QTest::newRow("a title in another language only") << 2 << false << "";
    QTest::newRow("no caption") << 0 << true << "";
}

void TestImageOrganizeView::captionTitlesLabelTheCells()
{
    QFETCH(int, blocks);
    QFETCH(bool, inCurrentLanguage);
    QFETCH(QString, label);
    const QString lang = LanguageManager::instance()->currentLang();
    MixPropertySlideshow mix;
    mix.entry().setUuid(QStringLiteral("entry1"));
    for (int i = 0; i < blocks; ++i)
        mix.entry().text().appendBlock(SmtTextBlockData());
    if (blocks > 0) {
        mix.entry().text().block(0).datas().setPlainText(
            inCurrentLanguage ? lang : lang + QStringLiteral("x"), QStringLiteral("Sunset on the bay"));
        mix.entry().text().block(1).datas().setPlainText(lang, QStringLiteral("A description"));
    }
    ImageOrganizeView view;
    // The delegate is set before setItems(), so it is in place when the entry's data arrives.
    view.organizeViewport()->setDelegate(new DelegateSlideshowManager);
    view.setItems({{picture(QStringLiteral("small-200x100.jpg")), mix.toString()}});
    ImageOrganizeItem *item = view.organizeViewport()->items().first();
    QCOMPARE(item->label(), label);

    // A caption edited in the panel relabels the cell.
    mix.entry().text().forceBlockCreation();
    mix.entry().text().block(0).datas().setPlainText(lang, QStringLiteral("Harbour"));
    // The change is addressed by the cell's uuid(). It must both refresh the label and replace the
    // stored data, which items() returns unchanged.
    view.onItemPropertiesChanged(item->uuid(), mix.toString());
    QCOMPARE(item->label(), QStringLiteral("Harbour"));
    QCOMPARE(view.items().first().xml, mix.toString());
}

EDITOR_TEST_MAIN(TestImageOrganizeView)
#include "tst_imageorganizeview.moc"
