/*
 * Holds the items in display order, places them in a grid after the add button, and runs loading,
 * deletion, dragging and dropping. mItems gives the order and mItemsByUuid the lookup, and both
 * must change together. Insertion and removal do not move cells, so callers finish a batch with
 * relayout. During a drag, mDropIndex is the index in mItems before which a gap opens, or -1 for
 * none. Thumbnails arrive through onImageLoaded, go into the cache and trigger a repaint of their
 * item.
 */
#include "ImageOrganizeViewport.h"

#include "DefaultDelegateImageOrganize.h"
#include "DrawUtils.h"
#include "HTMLUtils.h"
#include "ImageIconViewThread.h"
#include "ImageOrganizeCurrentItemChangeObj.h"
#include "ImageOrganizeItem.h"
#include "ImageOrganizeView.h"
#include "ImageProcessor/ImageFileType.h"
#include "ImageUtils.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <QUrl>

// Set by the items on their own drags; dropEvent uses it to tell a move from dropped files.
const QString ImageOrganizeViewport::MIME_FORMAT = QStringLiteral("trvo");

ImageOrganizeViewport::ImageOrganizeViewport(ImageOrganizeView *view)
    : QWidget(view)
    , mLoader(new ImageIconViewThread(this))
    , mAddImagesButton(new QToolButton(this))
    , mDelegate(new DefaultDelegateImageOrganize(this))
    , mView(view)
{
    setAutoFillBackground(true);
    setAcceptDrops(true);
    // Every thumbnail costs 1, so this limit is a number of pictures; insertItem replaces it with
    // the item count.
    mThumbnails.setMaxCost(100);
    connect(mLoader.data(), &ImageIconViewThread::imageLoaded, this, &ImageOrganizeViewport::onImageLoaded);

    mAddImagesButton->setCursor(Qt::PointingHandCursor);
    mAddImagesButton->setIcon(ImageUtils::colorize(
        QPixmap(QStringLiteral(":/GalleryEdition/add_element.png")), QColor(Qt::lightGray)));
    mAddImagesButton->setStyleSheet(QStringLiteral(
        "QToolButton {             border: 1px none #8f8f91;    border-radius: 6px;    "
        "background-color: #f6f7fa;    } QToolButton:hover  {border: 1px solid "
        "#8f8f91;background-color: #f6f7fa;}QToolButton:pressed {background-color: #dadbde;}"));
    connect(mAddImagesButton, &QToolButton::clicked, this, &ImageOrganizeViewport::requestAddImageFromDisk);

    const QPixmap deleteIcon(QStringLiteral(":/GalleryEdition/delete_element.png"));
    mDeleteIcon = ImageUtils::colorize(deleteIcon, QColor(Qt::white));
    mDeleteIconInactive = ImageUtils::colorize(deleteIcon, QColor(255, 255, 255, 128));

    mAutoScrollTimer.setInterval(100);
    // Single shot, because onAutoScrollEvent starts it again itself for as long as the drag goes
    // on.
    mAutoScrollTimer.setSingleShot(true);
    connect(&mAutoScrollTimer, &QTimer::timeout, this, &ImageOrganizeViewport::onAutoScrollEvent);
}

// Takes ownership of the new delegate and deletes the former one. Setting the same delegate again
// must return early, or it would be deleted while still in use. Null is accepted, and the view
// checks for it before loading labels.
void ImageOrganizeViewport::setDelegate(DelegateImageOrganize *delegate)
{
    if (delegate == mDelegate)
        return;
    delete mDelegate;
    mDelegate = delegate;
    if (mDelegate)
        mDelegate->setParent(this);
}

void ImageOrganizeViewport::addImageFiles(const QStringList &paths)
{
    ImageOrganizeItem *last = nullptr;
    for (const QString &path : paths) {
        last = new ImageOrganizeItem;
        last->setNewFilePath(path);
        insertItem(last, -1);
    }
    // New files go to the end whatever the drop position, so the gap is closed before the layout
    // is computed.
    mDropIndex = -1;
    relayout();
    emit modified();
    emit imageModified();
    // The last file added becomes current, after the layout has given it its place.
    setCurrentItem(last);
}

// Takes the item as a child and gives it a fresh uid, which has to be set before it goes into the
// lookup map. An index below 0 or past the end appends.
void ImageOrganizeViewport::insertItem(ImageOrganizeItem *item, int index)
{
    item->setUuid(HTMLUtils::generateUUID());
    item->setParent(this);
    item->setFixedSize(mCellSize);
    if (index < 0 || index > mItems.size())
        mItems.append(item);
    else
        mItems.insert(index, item);
    mItemsByUuid.insert(item->uuid(), item);
    // Room for one thumbnail per item: with a smaller cache, visible cells could evict each
    // other's pictures and request them again at every repaint.
    mThumbnails.setMaxCost(mItems.size());
    if (mView)
        connect(item, &ImageOrganizeItem::doubleClicked, mView, &ImageOrganizeView::itemDoubleclic);
    // setParent hides a widget, so it must be shown explicitly.
    item->show();
    update();
}

// Returns false for an unknown uid. If the current item goes, its predecessor takes over, or the
// next one when it was first: removing index 2 selects index 1, removing index 0 selects the
// former index 1, and removing the sole item selects none.
bool ImageOrganizeViewport::removeItemByUuid(const QString &uuid)
{
    ImageOrganizeItem *item = mItemsByUuid.value(uuid);
    if (!item)
        return false;
    if (item == mCurrentItem) {
        const int index = mItems.indexOf(item);
        ImageOrganizeItem *next = nullptr;
        if (index > 0)
            next = mItems.at(index - 1);
        else if (mItems.size() > 1)
            next = mItems.at(1);
        // Done while the item is still in the list, since the neighbours are found by its index
        // and the old current item gets one last repaint request.
        setCurrentItem(next);
    }
    mItems.removeOne(item);
    mItemsByUuid.remove(uuid);
    item->hide();
    // Deferred because the call can come from the item's own mousePressEvent.
    item->deleteLater();
    update();
    return true;
}

ImageOrganizeItem *ImageOrganizeViewport::findItemByUuid(const QString &uuid) const
{
    return mItemsByUuid.value(uuid);
}

// Tells the clients through the view's signal, with an empty entry when there is no item. Setting
// the same item again sends nothing.
void ImageOrganizeViewport::setCurrentItem(ImageOrganizeItem *item)
{
    if (item == mCurrentItem)
        return;
    if (mCurrentItem)
        mCurrentItem->update();
    // Assigned before the signal so that slots asking for the current item get the new one. The
    // repaint requested above is also carried out later, when the old item no longer counts as
    // current.
    mCurrentItem = item;
    if (mView)
        emit mView->currentItemDatasChange(
            ImageOrganizeCurrentItemChangeObj(item, item ? item->xml() : QString()));
    if (item)
        item->update();
}

void ImageOrganizeViewport::clearSelection()
{
    for (ImageOrganizeItem *item : selectedItems())
        item->setSelected(false);
}

QList<ImageOrganizeItem *> ImageOrganizeViewport::selectedItems() const
{
    QList<ImageOrganizeItem *> selected;
    for (ImageOrganizeItem *item : mItems)
        if (item->isSelected())
            selected.append(item);
    return selected;
}

QList<ImageOrganizeItem *> ImageOrganizeViewport::draggedItems() const
{
    QList<ImageOrganizeItem *> dragged;
    for (ImageOrganizeItem *item : mItems)
        if (item->isDragging())
            dragged.append(item);
    return dragged;
}

// Places every item that is not being dragged and leaves a gap at mDropIndex. With A B C D, B
// dragged and a drop index of 3, the display is A, C, gap, D in cells 1 to 4. In three columns
// that makes 5 cells with the button, and (5 + 2) / 3 = 2 rows.
void ImageOrganizeViewport::relayout()
{
    const int cw = mCellSize.width();
    const int ch = mCellSize.height();
    // Null stands for the empty place that opens where a drop would land.
    QList<ImageOrganizeItem *> display;
    for (int i = 0; i < mItems.size(); ++i) {
        if (i == mDropIndex && mDropIndex != -1)
            display.append(nullptr);
        if (!mItems.at(i)->isDragging())
            display.append(mItems.at(i));
    }

    mAddImagesButton->setFixedSize(cw - 20, ch - 20);
    mAddImagesButton->setIconSize(QSize(qRound((cw - 20) / 2.0), qRound((ch - 20) / 2.0)));
    // The button is 20 pixels smaller than the cell, so this offset centres it in cell 0.
    mAddImagesButton->move(10, 10);

    // Cell 0 holds the add button; the pictures follow it, row by row.
    int cell = 1;
    for (ImageOrganizeItem *item : display) {
        if (item)
            item->move(cellOrigin(cell));
        ++cell;
    }
    // While pictures are dragged the grid keeps the rows of all of them, so
    // that it does not shrink under the pointer.
    const int cellCount = 1 + qMax(display.size(), mItems.size());
    const int rows = (cellCount + columnCount() - 1) / columnCount();
    setMinimumHeight(rows * ch);
}

int ImageOrganizeViewport::columnCount() const
{
    // At least one column, since the layout divides by this count even when the widget is narrower
    // than a cell.
    return qMax(1, width() / mCellSize.width());
}

QPoint ImageOrganizeViewport::cellOrigin(int cell) const
{
    const int columns = columnCount();
    // Integer division comes before the multiplication: with three columns, cell 4 lies in column
    // 1 of row 4 / 3 = 1.
    return QPoint(cell % columns * mCellSize.width(), cell / columns * mCellSize.height());
}

// Returns the index in mItems of the item under the point, tested against the layout without a
// gap. The gap opens in that item's cell, so a pointer resting there keeps giving the same index
// and the grid does not flicker. With A B C D and B dragged, D counts as cell 3 and gives index 3.
// Over the button or past the last item the result is -1, which a drop takes as the end.
int ImageOrganizeViewport::dropIndexAt(const QPoint &point) const
{
    int cell = 1;
    for (int i = 0; i < mItems.size(); ++i) {
        if (mItems.at(i)->isDragging())
            continue;
        if (QRect(cellOrigin(cell), mCellSize).contains(point))
            return i;
        ++cell;
    }
    return -1;
}

void ImageOrganizeViewport::onItemDragFinished()
{
    mDropIndex = -1;
    // The flags are cleared before the layout, which would otherwise still leave these items out.
    for (ImageOrganizeItem *item : draggedItems())
        item->setDragging(false);
    relayout();
}

// Copies the pixmap out, because the cache owns its object and may delete it at a later insertion.
// On a miss the output stays untouched.
bool ImageOrganizeViewport::cachedThumbnail(const QString &key, QPixmap *pixmap) const
{
    const QPixmap *cached = mThumbnails.object(key);
    if (!cached)
        return false;
    *pixmap = *cached;
    return true;
}

void ImageOrganizeViewport::requestThumbnail(const ImageAsyncLoadingInfos &infos)
{
    if (mLoader)
        mLoader->requestImage(infos);
}

void ImageOrganizeViewport::clearThumbnails()
{
    mThumbnails.clear();
    update();
    // The repaint finds the cache empty, and that makes each visible item request its picture
    // again.
    for (ImageOrganizeItem *item : mItems)
        item->update();
}

void ImageOrganizeViewport::removeSelectedItems()
{
    // selectedItems returns a separate list, so removing from mItems does not disturb the loop.
    for (ImageOrganizeItem *item : selectedItems())
        removeItemByUuid(item->uuid());
    relayout();
}

void ImageOrganizeViewport::onAutoScrollEvent()
{
    // The position is in this widget's coordinates, as ensureVisible expects. The margin of 50
    // pixels makes the view scroll once the pointer comes near an edge.
    if (mView)
        mView->ensureVisible(int(mLastDragPosition.x()), int(mLastDragPosition.y()), 50, 50);
    mAutoScrollTimer.start();
}

void ImageOrganizeViewport::onImageLoaded(ImageAsyncLoadingInfos infos, QPixmap pixmap)
{
    // The cache takes ownership of the new pixmap.
    mThumbnails.insert(infos.hash(), new QPixmap(pixmap), 1);
    // The item may have been removed while its picture was loading, hence the lookup by uid.
    if (ImageOrganizeItem *item = findItemByUuid(infos.internalUuid()))
        item->update();
}

void ImageOrganizeViewport::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (isEnabled() && mItems.isEmpty()) {
        QPainter painter(this);
        DrawUtils::drawInformativeMessage(&painter, rect(),
                                          tr("You can create new items by dragging images"));
    }
}

void ImageOrganizeViewport::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted here; its content is examined only in dropEvent.
    event->acceptProposedAction();
    mLastDragPosition = event->posF();
    mAutoScrollTimer.start();
}

void ImageOrganizeViewport::dragMoveEvent(QDragMoveEvent *event)
{
    mLastDragPosition = event->posF();
    const int index = dropIndexAt(event->pos());
    // Moves arrive often, so the grid is laid out again only when the gap changes place.
    if (index != mDropIndex) {
        mDropIndex = index;
        relayout();
    }
}

void ImageOrganizeViewport::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    // Closes the gap, but the dragged item keeps its flag and stays out of the grid until the drag
    // ends.
    mDropIndex = -1;
    relayout();
    mAutoScrollTimer.stop();
}

void ImageOrganizeViewport::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    mAutoScrollTimer.stop();
}

// Handles two kinds of drop: an item moved within the grid, and picture files from outside. A move
// only changes the order here; the item's startDrag then calls onItemDragFinished, which clears
// the drop index and lays the grid out.
void ImageOrganizeViewport::dropEvent(QDropEvent *event)
{
    mAutoScrollTimer.stop();
    const QMimeData *mime = event->mimeData();
    if (mime->hasFormat(MIME_FORMAT)) {
        const QList<ImageOrganizeItem *> dragged = draggedItems();
        // The list is empty when the drag started in another organizer, as the flag is set on that
        // one's item.
        if (!dragged.isEmpty()) {
            ImageOrganizeItem *item = dragged.first();
            const int from = mItems.indexOf(item);
            mItems.removeAt(from);
            if (mDropIndex == -1) {
                mItems.append(item);
            } else {
                // Taking the item out shifts the later ones down by one. With A B C D, moving A to
                // drop index 2 must insert at 1, which gives B A C D; without the correction A
                // would land after C.
                if (from < mDropIndex)
                    --mDropIndex;
                mItems.insert(mDropIndex, item);
            }
            emit modified();
            emit orderModified();
        }
        event->acceptProposedAction();
    }
    if (mime->hasUrls()) {
        // Only local files whose content is a picture become items: a web
        // address or a text file would give a cell that never shows anything
        // and a failed import at OK.
        QStringList paths;
        for (const QUrl &url : mime->urls()) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty() && imageTypeOfFile(path) != ImageFileType::Other)
                paths.append(path);
        }
        // A drop without a single usable picture changes nothing and reports no modification.
        if (!paths.isEmpty()) {
            addImageFiles(paths);
            emit orderModified();
            event->acceptProposedAction();
        }
    }
}
