/*
 * Shows entries as an icon grid and lets the user reorder them with its own mouse handling instead
 * of Qt's drag and drop. A press records the row, a move past the drag distance starts the drag,
 * and the release passes both rows to moveItem(). Entries are looked up by key, and updateItem()
 * turns an entry's path or pixmap into its icon.
 */
#include "MoveableIconView.h"

#include "InputValidatorUtils.h"
#include "MoveableIconItem.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// The share of an entry's height that its picture takes; the text below it
// has the rest.
constexpr double PICTURE_SHARE = 0.6;

QPixmap centredSquare(const QPixmap &picture)
{
    // For a 300x200 picture the side is 200 and the copy starts at x = 50, y = 0, which cuts 50
    // pixels from the left and from the right.
    const int side = qMin(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

} // namespace

MoveableIconView::MoveableIconView(int options, QWidget *parent) : QListWidget(parent), mOptions(options)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries are moved by the view itself, never dropped from elsewhere.
    setDragEnabled(false);
    setAcceptDrops(false);
}

void MoveableIconView::setItemSizeHint(const QSize &size)
{
    mItemSizeHint = size;
    setGridSize(size);
    // An entry 100 pixels high gets an icon 60 pixels square.
    const int side = int(size.height() * PICTURE_SHARE);
    setIconSize(QSize(side, side));
    for (int row = 0; row < count(); ++row)
        item(row)->setSizeHint(size);
}

void MoveableIconView::addItem(MoveableIconItem *entry, int index, bool loading)
{
    if (mItemSizeHint.isValid())
        entry->setSizeHint(mItemSizeHint);
    // A negative index, or one past the end, appends the entry.
    insertItem(index < 0 || index > count() ? count() : index, entry);
    updateItem(entry);
    if (!loading) {
        setCurrentItem(entry);
        scrollToItem(entry);
    }
}

bool MoveableIconView::removeItem(const QString &key)
{
    MoveableIconItem *found = findByKey(key);
    if (!found)
        return false;
    if ((mOptions & OPTION_CONFIRM_REMOVAL) && !InputValidatorUtils::confirmDeleteElement(this))
        return false;
    // takeItem() gives up the view's ownership, so the entry has to be deleted here.
    delete takeItem(row(found));
    return true;
}

void MoveableIconView::updateItem(MoveableIconItem *entry)
{
    // A pixmap given directly wins over the path. A path that cannot be read gives a null pixmap,
    // and so an empty icon.
    QPixmap picture = entry->image().isNull() ? QPixmap(entry->imageSource()) : entry->image();
    if (mSquareImages && !picture.isNull())
        picture = centredSquare(picture);
    entry->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void MoveableIconView::moveItem(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return;
    // Taking the entry out first shifts the later rows up, so "to" is its row in the resulting
    // order: moving A from 0 to 2 in A B C D gives B C A D.
    if (from != to)
        insertItem(to, takeItem(from));
    setCurrentRow(to);
}

MoveableIconItem *MoveableIconView::entry(int row) const
{
    // The cast requires that the view hold nothing but MoveableIconItem entries. A row out of
    // range gives null.
    return static_cast<MoveableIconItem *>(item(row));
}

MoveableIconItem *MoveableIconView::findByKey(const QString &key) const
{
    // If several entries share a key, the first in row order is returned.
    for (int row = 0; row < count(); ++row) {
        if (entry(row)->key() == key)
            return entry(row);
    }
    return nullptr;
}

QStringList MoveableIconView::keys() const
{
    QStringList keys;
    for (int row = 0; row < count(); ++row)
        keys << entry(row)->key();
    return keys;
}

QString MoveableIconView::selectedKey() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : static_cast<MoveableIconItem *>(selected.first())->key();
}

void MoveableIconView::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    QListWidgetItem *pressed = event->button() == Qt::LeftButton ? itemAt(event->pos()) : nullptr;
    // Without OPTION_MOVE, or with no entry under a left press, the row is -1 and no drag can
    // start.
    mPressedRow = (mOptions & OPTION_MOVE) && pressed ? row(pressed) : -1;
    mPressedPosition = event->pos();
}

void MoveableIconView::mouseMoveEvent(QMouseEvent *event)
{
    // The base class sees the moves only while no entry is held, so its own drag handling does not
    // mix with the move.
    if (mPressedRow < 0) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    if (!mDragging &&
        (event->pos() - mPressedPosition).manhattanLength() >= QApplication::startDragDistance()) {
        mDragging = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
}

void MoveableIconView::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // Both are read before endDrag() resets them.
    const int from = mPressedRow;
    const bool dropped = mDragging;
    endDrag();
    if (!dropped)
        return;
    // Dropped beyond the last entry: the entry goes to the end.
    QListWidgetItem *target = itemAt(event->pos());
    moveItem(from, target ? row(target) : count() - 1);
}

void MoveableIconView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    auto *clicked = static_cast<MoveableIconItem *>(itemAt(event->pos()));
    if ((mOptions & OPTION_EDIT_ON_DOUBLE_CLICK) && clicked && event->button() == Qt::LeftButton)
        emit requestEditMoveableItem(clicked->key());
}

void MoveableIconView::endDrag()
{
    mPressedRow = -1;
    mDragging = false;
    viewport()->unsetCursor();
}
