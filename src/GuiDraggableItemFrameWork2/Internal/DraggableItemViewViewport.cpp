/*
 * Owns the item tree and carries out every change to it. Nesting lives in mRoots and the items'
 * children lists and parent links, which must change together. An edit changes the lists, picks
 * the current item, lays everything out again and reports the modification. A move flags the
 * dragged subtree; dragMoveEvent then records its target in mDropIndicator and mDropPosition, and
 * dropEvent reads both, so they and the flags are cleared only after the item is placed.
 */
#include "DraggableItemViewViewport.h"

#include "GuiDraggableItemFrameWork2/DefaultDelegateDraggableItemView.h"
#include "GuiDraggableItemFrameWork2/DraggableItemView.h"
#include "GuiDraggableItemFrameWork2/DraggableViewWidgetItem.h"
#include "DragDrop/MimeTypes.h"

#include "ImageUtils.h"
#include "InputValidatorUtils.h"
#include "LogRecord.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

QList<DraggableItemNode> draggableNodesOf(const QList<DraggableViewWidgetItem *> &list)
{
    QList<DraggableItemNode> nodes;
    // Only data and nesting are copied. Uids are not, so a tree read back and handed in again gets
    // new ones.
    for (const DraggableViewWidgetItem *item : list)
        nodes.append(DraggableItemNode{item->data(), draggableNodesOf(item->children())});
    return nodes;
}

// Every item of the list and of their subtrees, in display order.
QList<DraggableViewWidgetItem *> itemsInDisplayOrder(const QList<DraggableViewWidgetItem *> &list)
{
    QList<DraggableViewWidgetItem *> all;
    for (DraggableViewWidgetItem *item : list) {
        // An item comes before its subtree, so the first flagged item of a drag is the one that
        // was grabbed.
        all.append(item);
        all.append(itemsInDisplayOrder(item->children()));
    }
    return all;
}

} // namespace

DraggableItemViewViewport::DraggableItemViewViewport(DraggableItemView *view) : QWidget(view), mView(view)
{
    setMouseTracking(true);
    setAcceptDrops(!mSettings.readOnly);
    mLayoutTimer.setSingleShot(true);
    mLayoutTimer.setInterval(LAYOUT_DELAY_MS);
    connect(&mLayoutTimer, &QTimer::timeout, this, &DraggableItemViewViewport::updateLayoutItems);

    // The default delegate comes before the button: only a delegate that the
    // client sets configures the button.
    setDelegate(new DefaultDelegateDraggableItemView);
    mAddElementButton = new QToolButton(this);
    mAddElementButton->setText(tr("Add element"));
    mAddElementButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mAddElementButton->setCursor(Qt::PointingHandCursor);
    connect(mAddElementButton, &QToolButton::clicked, this, &DraggableItemViewViewport::requestAddItem);
}

DraggableItemViewViewport::~DraggableItemViewViewport()
{
    // Items delete their subtrees; this goes before the child widgets are
    // deleted in creation order, which knows nothing of the tree.
    mCurrentItem = nullptr;
    qDeleteAll(std::exchange(mRoots, {}));
}

// Takes ownership. The delegate must not be null, nor the one already set, which is deleted first.
// Items take their size and properties from the delegate when created, so it belongs before the
// items are built.
void DraggableItemViewViewport::setDelegate(DelegateDraggableItemView *delegate)
{
    delete mDelegate;
    mDelegate = delegate;
    mDelegate->setParent(this);
    mDelegate->setViewport(this);
    if (mAddElementButton)
        configureAddElementButton();
}

void DraggableItemViewViewport::configureAddElementButton()
{
    // The same margins as an item's box. With an item size of 300 x 50 and an origin of (5, 0),
    // the button is 295 x 40 at (5, 5) and its icon 24 pixels wide. It fills the row that
    // updateLayoutItems keeps free above the first item.
    const QRect area = QRect(QPoint(0, 0), mDelegate->itemSize()).adjusted(0, 5, -5, -5);
    mAddElementButton->setFixedSize(area.size());
    mAddElementButton->move(area.topLeft() + mDelegate->itemOrigin());
    DelegateDraggableItemView::applyButtonStyle(mAddElementButton,
                                                DelegateDraggableItemView::ButtonKind::AddElement);
    mAddElementButton->setIcon(
        DelegateDraggableItemView::buttonPixmap(DelegateDraggableItemView::ButtonKind::AddElement));
    mAddElementButton->setIconSize(QSize(area.height(), area.height()) * 0.6);
}

void DraggableItemViewViewport::setSettings(const DraggableItemViewSettings &settings)
{
    // Items already in the tree stay as they are; the depth limit is checked when a child is added
    // or an item is moved.
    mSettings = settings;
    setAcceptDrops(!settings.readOnly);
}

void DraggableItemViewViewport::setCurrentItem(DraggableViewWidgetItem *item)
{
    // The highlighted item is the one the client edits, whoever made it current.
    selectCurrentOnly(item);
    if (item == mCurrentItem)
        return;
    // The previous item is still used here, so it must be alive: removal clears the current item
    // before deleting it.
    if (mCurrentItem)
        mCurrentItem->update();
    mCurrentItem = item;
    if (item)
        item->update();
    if (!mView)
        return;
    if (item)
        emit mView->currentItemDatasChange(item->uuid(), item->data());
    else
        emit mView->currentItemDatasChange(QString(), QString());
}

DraggableViewWidgetItem *DraggableItemViewViewport::addItem(const QString &data)
{
    DraggableViewWidgetItem *item = createNewItem(data.isEmpty() ? mDelegate->newItemData() : data);
    // Put in the tree before it becomes current, since selection is set by walking the tree and
    // would miss an unattached item. It lands on top, just below the add button.
    addFirstChild(item, nullptr);
    makeCurrent(item);
    updateLayoutItems();
    setModified(true);
    update();
    return item;
}

DraggableViewWidgetItem *DraggableItemViewViewport::findItemByUuid(const QString &uuid) const
{
    if (uuid.isEmpty())
        return nullptr;
    const QList<DraggableViewWidgetItem *> all = itemsInDisplayOrder(mRoots);
    const auto found = std::find_if(all.begin(), all.end(), [&uuid](const DraggableViewWidgetItem *item) {
        return item->uuid() == uuid;
    });
    return found == all.end() ? nullptr : *found;
}

QList<DraggableItemNode> DraggableItemViewViewport::items() const
{
    return draggableNodesOf(mRoots);
}

DraggableViewWidgetItem *DraggableItemViewViewport::createNewItem(const QString &data)
{
    auto *item = new DraggableViewWidgetItem(this);
    item->setFixedSize(mDelegate->itemSize());
    item->setData(data);
    // A child widget created after its parent is on screen stays hidden until shown. The item is
    // in no list yet; the caller must attach it.
    item->show();
    return item;
}

void DraggableItemViewViewport::attach(DraggableViewWidgetItem *item, DraggableViewWidgetItem *parent)
{
    // A moved item is attached again. Without the unique connection each move would add another
    // one, and a single click would ask for the removal several times.
    connect(item, &DraggableViewWidgetItem::requestRemoveItem, this,
            &DraggableItemViewViewport::onRequestRemoveItem, Qt::UniqueConnection);
    connect(item, &DraggableViewWidgetItem::requestAddChild, this,
            &DraggableItemViewViewport::onRequestAddChild, Qt::UniqueConnection);
    item->mParentItem = parent;
}

// Returns the live list, not a copy, so callers change the tree through it. A null parent stands
// for the top level.
QList<DraggableViewWidgetItem *> &DraggableItemViewViewport::siblingsOf(DraggableViewWidgetItem *parent)
{
    return parent ? parent->mChildren : mRoots;
}

void DraggableItemViewViewport::addFirstChild(DraggableViewWidgetItem *item, DraggableViewWidgetItem *parent)
{
    LOG_RECORD(LogRecord::Trace) << "addFirstChild ";
    siblingsOf(parent).prepend(item);
    attach(item, parent);
}

void DraggableItemViewViewport::appendItem(DraggableViewWidgetItem *item, DraggableViewWidgetItem *parent)
{
    siblingsOf(parent).append(item);
    attach(item, parent);
}

void DraggableItemViewViewport::insertRoot(int index, DraggableViewWidgetItem *item)
{
    mRoots.insert(index, item);
    attach(item, nullptr);
}

void DraggableItemViewViewport::insertChild(DraggableViewWidgetItem *parent, int index,
                                            DraggableViewWidgetItem *item)
{
    parent->mChildren.insert(index, item);
    attach(item, parent);
}

void DraggableItemViewViewport::detachItem(DraggableViewWidgetItem *item)
{
    // Nothing leaves a read-only tree.
    if (mSettings.readOnly)
        return;
    // An item that was only just created is in no list, and removeOne then does nothing; a drop
    // can so treat new and moved items alike. The item keeps its own children.
    siblingsOf(item->mParentItem).removeOne(item);
    item->mParentItem = nullptr;
    // The client is told that nothing is current; after a move, dropEvent makes the item current
    // again.
    if (item == mCurrentItem)
        setCurrentItem(nullptr);
    if (item == mDropIndicator)
        setDropIndicator(nullptr);
    emit selectionChanged(mCurrentItem);
}

void DraggableItemViewViewport::buildItemTree(DraggableViewWidgetItem *parent,
                                              const QList<DraggableItemNode> &nodes)
{
    // Adds the nodes after the parent's present children, or after the top-level items for a null
    // parent. The recursion is kept apart so that the layout runs once for the whole tree.
    buildItems(parent, nodes);
    updateLayoutItems();
    selectCurrentOnly(mCurrentItem);
    emit selectionChanged(nullptr);
}

void DraggableItemViewViewport::buildItems(DraggableViewWidgetItem *parent,
                                           const QList<DraggableItemNode> &nodes)
{
    for (const DraggableItemNode &node : nodes) {
        DraggableViewWidgetItem *item = createNewItem(node.data);
        appendItem(item, parent);
        buildItems(item, node.children);
    }
}

void DraggableItemViewViewport::selectCurrentOnly(const DraggableViewWidgetItem *current)
{
    for (DraggableViewWidgetItem *item : itemsInDisplayOrder(mRoots))
        item->setSelected(item == current);
}

void DraggableItemViewViewport::makeCurrent(DraggableViewWidgetItem *item)
{
    // The view's signal goes out only if the current item changes, while selectionChanged goes out
    // on every call, a click on the same item included.
    setCurrentItem(item);
    emit selectionChanged(item);
}

int DraggableItemViewViewport::indentation() const
{
    return 20;
}

void DraggableItemViewViewport::setModified(bool value)
{
    // Passing false resets the flag without a signal.
    mModified = value;
    if (value)
        emit modified();
}

void DraggableItemViewViewport::setModified()
{
    setModified(true);
}

void DraggableItemViewViewport::updateLayoutItems()
{
    const QPoint origin = mDelegate->itemOrigin();
    // Items start one item height below the origin, leaving the top row to the add button. With a
    // size of 300 x 50 and an origin of (5, 0), the first item is at (5, 50).
    layoutItems(mRoots, QPoint(origin.x(), origin.y() + mDelegate->itemSize().height()));
    int width = MINIMUM_WIDTH;
    int height = MINIMUM_HEIGHT;
    for (const DraggableViewWidgetItem *root : qAsConst(mRoots)) {
        width = std::max(width, root->subtreeRect().right());
        height = std::max(height, root->subtreeRect().bottom());
    }
    setMinimumSize(width, height);
    // The view's size hints are computed from this minimum width, so its parent layout must ask
    // for them again.
    if (mView)
        mView->updateGeometry();
}

// Lays the items out one under the other from the point, each child level
// one indentation further right.
void DraggableItemViewViewport::layoutItems(const QList<DraggableViewWidgetItem *> &list, const QPoint &from)
{
    int y = from.y();
    for (DraggableViewWidgetItem *item : list) {
        item->move(from.x(), y);
        const QPoint childrenOrigin(from.x() + indentation(), y + item->height());
        layoutItems(item->children(), childrenOrigin);
        // The rectangle starts where the children go, with the item's own size, so its height
        // counts the item's row and each child adds its own. An item 50 high at y = 50 with one
        // leaf child covers 100 to 199: height 100, next sibling at y = 150. As the rectangle sits
        // one row lower than the item, the viewport's height includes a free row below the last
        // item.
        QRect subtree(childrenOrigin, item->size());
        for (const DraggableViewWidgetItem *child : item->children())
            subtree |= child->subtreeRect();
        item->setSubtreeRect(subtree);
        y += subtree.height();
    }
}

void DraggableItemViewViewport::addNewItem()
{
    addItem(QString());
}

void DraggableItemViewViewport::delayed_updateLayoutItems()
{
    // Restarting the single-shot timer merges a burst of calls into one layout after the last of
    // them.
    mLayoutTimer.start();
}

void DraggableItemViewViewport::onRequestRemoveItem()
{
    auto *item = qobject_cast<DraggableViewWidgetItem *>(sender());
    if (!item || mSettings.readOnly)
        return;
    if (!InputValidatorUtils::confirmDeleteElement(this, QString(), QString()))
        return;
    // Listeners still find the item in the tree; a current item inside the
    // removed subtree must not stay current once it is deleted.
    emit itemAboutToRemoved(item);
    setCurrentItem(nullptr);
    detachItem(item);
    // The request comes from a click on the item's own button, still being handled, so deleting
    // the item at once would pull it away under its caller. Its destructor takes the children
    // along.
    item->deleteLater();
    // The target may be a descendant of the removed item, which detachItem does not check.
    setDropIndicator(nullptr);
    updateLayoutItems();
    setModified(true);
}

void DraggableItemViewViewport::onRequestAddChild()
{
    auto *item = qobject_cast<DraggableViewWidgetItem *>(sender());
    if (!item)
        return;
    // Asked again, as the button's visibility dates from the last refresh and the settings may
    // have changed since.
    if (item->canAddChild()) {
        DraggableViewWidgetItem *child = createNewItem(mDelegate->newItemData());
        addFirstChild(child, item);
        makeCurrent(child);
    }
    updateLayoutItems();
    setModified(true);
    update();
}

void DraggableItemViewViewport::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Items do not handle presses, so Qt passes them up to this widget in its own coordinates. The
    // position serves both the drag threshold and the drag's hot spot.
    mPressPosition = event->pos();
    // A press on empty space leaves no item current.
    makeCurrent(itemAt(event->pos(), mRoots));
    event->accept();
}

void DraggableItemViewViewport::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without a button arrive too, through mouse tracking; one of them ends an auto-scroll
    // that an earlier drag left running.
    mAutoScroll.stopUnlessLeftButton(event->buttons());
    if (!(event->buttons() & Qt::LeftButton) || mSettings.readOnly ||
        (event->pos() - mPressPosition).manhattanLength() < QApplication::startDragDistance()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    DraggableViewWidgetItem *item = itemAt(event->pos(), mRoots);
    // The press selected the item beneath it, so a drag begun on empty space does not pick up
    // items the cursor passes over.
    if (item && item->isSelected())
        startMove(item);
}

void DraggableItemViewViewport::startMove(DraggableViewWidgetItem *item)
{
    // The flags are how the drag handlers recognise the moved subtree, so they are set before the
    // drag starts.
    item->setDragging(true);
    QPixmap pixmap = ImageUtils::applyOpacity(QPixmap(item->size()), 0.0);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Goes past paintEvent, which would draw only the dashed outline of a dragged item.
        item->paintThroughDelegate(&painter);
    }
    auto *mime = new QMimeData;
    // The format alone marks the drag as acceptable; the empty data is never read for a move,
    // since dropEvent finds the item by its flag.
    mime->setData(MimeTypes::draggableItems(), QByteArray());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    // Keeps the picture under the cursor as grabbed: a press at (35, 70) on an item at (5, 50)
    // gives (30, 20).
    drag->setHotSpot(mPressPosition - item->pos());
    // A drop on this view has placed the item and cleared the flags itself.
    if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction) {
        // A cancelled or refused drag has not touched the tree, so only its marks need clearing.
        setDropIndicator(nullptr);
        clearDraggingFlags();
        updateLayoutItems();
    }
}

void DraggableItemViewViewport::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // While items are flagged a move is under way and its target is still needed.
    if (draggedItems().isEmpty()) {
        mDropPosition = DropPosition::None;
        setDropIndicator(nullptr);
    }
}

DraggableViewWidgetItem *DraggableItemViewViewport::itemAt(const QPoint &point,
                                                           const QList<DraggableViewWidgetItem *> &list,
                                                           DropPosition *position) const
{
    if (position)
        *position = DropPosition::None;
    for (DraggableViewWidgetItem *item : itemsInDisplayOrder(list)) {
        // The full geometry is tested, not the painted box, so the margins between two rows belong
        // to an item as well.
        const QRect area = item->geometry();
        if (!area.contains(point))
            continue;
        if (!position)
            return item;
        const int y = point.y();
        if (item->canAddChild()) {
            *position = DropPosition::AsChild;
            // An item 50 high at y = 50 has an edge of 10: up to 59 is above, 60 to 89 is as
            // child, from 90 is below. If it cannot take a child, it is split at y = 75 instead.
            const int edge = int(0.2 * area.height());
            if (y < area.top() + edge)
                *position = DropPosition::Above;
            if (area.bottom() - edge < y)
                *position = DropPosition::Below;
        } else {
            *position = y < area.top() + int(0.5 * area.height()) ? DropPosition::Above : DropPosition::Below;
        }
        return item;
    }
    return nullptr;
}

void DraggableItemViewViewport::setDropIndicator(DraggableViewWidgetItem *item)
{
    if (!item)
        mDropPosition = DropPosition::None;
    // The position counts too, because the line may move from above to below on the same item.
    // Callers therefore set mDropPosition before calling.
    if (item != mDropIndicator || mDropPosition != mPreviousDropPosition) {
        if (mDropIndicator)
            mDropIndicator->update();
        mDropIndicator = item;
        if (item)
            item->update();
    }
    mPreviousDropPosition = mDropPosition;
}

QList<DraggableViewWidgetItem *> DraggableItemViewViewport::draggedItems() const
{
    QList<DraggableViewWidgetItem *> dragged = itemsInDisplayOrder(mRoots);
    dragged.erase(std::remove_if(dragged.begin(), dragged.end(),
                                 [](const DraggableViewWidgetItem *item) { return !item->isDragging(); }),
                  dragged.end());
    return dragged;
}

void DraggableItemViewViewport::clearDraggingFlags()
{
    for (DraggableViewWidgetItem *item : itemsInDisplayOrder(mRoots))
        item->setDragging(false);
}

bool DraggableItemViewViewport::takesDrag(const QMimeData *mime) const
{
    return !mSettings.readOnly && mime->hasFormat(MimeTypes::draggableItems());
}

void DraggableItemViewViewport::dragEnterEvent(QDragEnterEvent *event)
{
    if (!takesDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    // Runs until the drop, or until a move arrives without the left button.
    mAutoScroll.start();
    event->acceptProposedAction();
}

// The deepest level of the moved subtree must stay within maxDepth + 1 levels.
bool DraggableItemViewViewport::acceptsMove(const DraggableViewWidgetItem *target,
                                            DropPosition position) const
{
    int movedHeight = 0;
    // A drag from outside the tree has no flagged items and so counts as a leaf.
    for (const DraggableViewWidgetItem *item : draggedItems())
        movedHeight = std::max(movedHeight, item->subtreeHeight());
    const int asChild = position == DropPosition::AsChild ? 1 : 0;
    // With maxDepth 3, moving an item that has one level of children below a target of depth 2
    // gives 2 + 1 + 1 = 4, which fits. As a child of depth 3 it gives 5 and is refused, but beside
    // that target it gives 4 again.
    return mSettings.maxDepth + 1 >= target->depth() + asChild + movedHeight;
}

void DraggableItemViewViewport::dragMoveEvent(QDragMoveEvent *event)
{
    mAutoScroll.stopUnlessLeftButton(event->mouseButtons());
    if (!takesDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    // Reset first and set again only for an accepted target, so a position from an earlier move
    // does not linger.
    mDropPosition = DropPosition::None;
    DropPosition position = DropPosition::None;
    DraggableViewWidgetItem *hit = itemAt(event->pos(), mRoots, &position);
    if (!hit) {
        // Below or beside the items, the drop goes after the last top-level one. In an empty tree
        // there is no target, and the item becomes the first.
        if (!mRoots.isEmpty()) {
            mDropPosition = DropPosition::Below;
            setDropIndicator(mRoots.last());
        }
        event->acceptProposedAction();
        return;
    }
    if (hit->isDragging()) {
        // The position is still None here, so no line is drawn, and placeDroppedItem takes this
        // target as leaving the item where it is.
        setDropIndicator(hit);
        event->ignore();
        return;
    }
    if (!acceptsMove(hit, position)) {
        event->ignore();
        setDropIndicator(nullptr);
        return;
    }
    mDropPosition = position;
    event->acceptProposedAction();
    setDropIndicator(hit);
}

void DraggableItemViewViewport::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    // The dragging flags stay, so a drag that comes back is still known as a move. The auto-scroll
    // is not stopped either: a cursor beyond the edge goes on scrolling.
    setDropIndicator(nullptr);
}

void DraggableItemViewViewport::dropEvent(QDropEvent *event)
{
    if (!takesDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    mAutoScroll.stop();
    const QList<DraggableViewWidgetItem *> dragged = draggedItems();
    // A flagged item means a move within this tree; without one, the drop brings a new item whose
    // data is the mime text.
    DraggableViewWidgetItem *item = dragged.isEmpty() ? nullptr : dragged.first();
    if (!item) {
        const QString xml = QString::fromUtf8(event->mimeData()->data(MimeTypes::draggableItems()));
        if (xml.isEmpty()) {
            LOG_RECORD(LogRecord::Invariant) << "xml_data is empty !!";
            setDropIndicator(nullptr);
            return;
        }
        item = createNewItem(xml);
    }
    // Must come before the clearing below, as it reads the indicator, the position and the
    // dragging flags.
    placeDroppedItem(item);
    event->acceptProposedAction();
    makeCurrent(item);
    setModified(true);
    setDropIndicator(nullptr);
    clearDraggingFlags();
    // The lists have only been relinked so far; this moves the widgets to their new places.
    updateLayoutItems();
}

void DraggableItemViewViewport::placeDroppedItem(DraggableViewWidgetItem *item)
{
    DraggableViewWidgetItem *target = mDropIndicator;
    // Dropped on the moved subtree itself (the empty space below a moved last
    // item points at that item): it stays where it is.
    if (target && (target->isDragging() || mDropPosition == DropPosition::None))
        return;
    // Detached first, so that the target's index holds once the item has left its place.
    detachItem(item);
    if (!target) {
        addFirstChild(item, nullptr);
        return;
    }
    if (mDropPosition == DropPosition::AsChild) {
        // A dropped child goes last, whereas the "+" button puts a new one first.
        appendItem(item, target);
        return;
    }
    DraggableViewWidgetItem *parent = target->parentItem();
    // Moving the first of three top-level items below the third: once it is detached the target
    // has index 1, so the item goes in at 2, the end. The index taken before detaching would give
    // 3, past the end of the shortened list.
    const int index = siblingsOf(parent).indexOf(target) + (mDropPosition == DropPosition::Below ? 1 : 0);
    if (parent)
        insertChild(parent, index, item);
    else
        insertRoot(index, item);
}
