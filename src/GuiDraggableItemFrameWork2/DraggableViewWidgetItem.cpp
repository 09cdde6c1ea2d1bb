/*
 * Shows one item and answers the questions about its place in the tree that the viewport asks
 * while adding and moving. The data string is turned into display properties by the delegate,
 * which also paints the box and places the buttons. State setters repaint only on a real change.
 * The buttons only emit requests; the viewport changes the tree.
 */
#include "DraggableViewWidgetItem.h"

#include "DelegateDraggableItemView.h"
#include "Internal/DraggableItemViewViewport.h"

#include "HTMLUtils.h"

#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// Created hidden, as only refreshButtons decides when a button shows.
QToolButton *newDraggableItemButton(QWidget *item, DelegateDraggableItemView::ButtonKind kind)
{
    auto *button = new QToolButton(item);
    button->setIcon(DelegateDraggableItemView::buttonPixmap(kind));
    button->setCursor(Qt::PointingHandCursor);
    DelegateDraggableItemView::applyButtonStyle(button, kind);
    button->hide();
    return button;
}

} // namespace

DraggableViewWidgetItem::DraggableViewWidgetItem(DraggableItemViewViewport *viewport)
    : QWidget(viewport)
    , mViewport(viewport)
    , mUuid(HTMLUtils::generateUUID())
    , mRemoveButton(newDraggableItemButton(this, DelegateDraggableItemView::ButtonKind::Remove))
    , mAddChildButton(newDraggableItemButton(this, DelegateDraggableItemView::ButtonKind::AddChild))
{
    setAttribute(Qt::WA_Hover);
    connect(mRemoveButton, &QToolButton::clicked, this, &DraggableViewWidgetItem::requestRemoveItem);
    connect(mAddChildButton, &QToolButton::clicked, this, &DraggableViewWidgetItem::requestAddChild);
}

DraggableViewWidgetItem::~DraggableViewWidgetItem()
{
    // Children are also child widgets of the viewport, which may delete one of
    // them first: each one leaves its parent's list when it goes.
    if (mParentItem)
        mParentItem->mChildren.removeOne(this);
    // The list is taken out and each child's parent link cut before the delete, so a child's
    // destructor does not reach back into this half-destroyed item.
    const QList<DraggableViewWidgetItem *> children = std::exchange(mChildren, {});
    for (DraggableViewWidgetItem *child : children) {
        child->mParentItem = nullptr;
        delete child;
    }
}

void DraggableViewWidgetItem::setData(const QString &data)
{
    mData = data;
    reloadFromData();
}

void DraggableViewWidgetItem::setSelected(bool selected)
{
    if (mSelected == selected)
        return;
    mSelected = selected;
    update();
    refreshButtons();
}

void DraggableViewWidgetItem::setHovered(bool hovered)
{
    if (mHovered == hovered)
        return;
    mHovered = hovered;
    update();
    refreshButtons();
}

void DraggableViewWidgetItem::setDragging(bool dragging)
{
    // Stopping here also skips the children, which relies on a subtree sharing one flag.
    if (mDragging == dragging)
        return;
    mDragging = dragging;
    update();
    for (DraggableViewWidgetItem *child : qAsConst(mChildren))
        child->setDragging(dragging);
}

int DraggableViewWidgetItem::depth() const
{
    int depth = 1;
    for (const DraggableViewWidgetItem *parent = mParentItem; parent; parent = parent->mParentItem)
        ++depth;
    return depth;
}

bool DraggableViewWidgetItem::canAddChild() const
{
    // With maxDepth 3 an item of depth 3 may take a child, which then has depth 4 and may take
    // none. A property the delegate did not set reads as false.
    const DraggableItemViewSettings &settings = mViewport->settings();
    return !settings.readOnly && settings.maxDepth > 0 && depth() <= settings.maxDepth &&
           mProperties.value(Qt::UserRole).toBool();
}

int DraggableViewWidgetItem::subtreeHeight() const
{
    int height = 0;
    // An item whose child has a child of its own gives 2. The viewport uses this to keep a moved
    // subtree within the depth limit.
    for (const DraggableViewWidgetItem *child : mChildren)
        height = std::max(height, 1 + child->subtreeHeight());
    return height;
}

QRect DraggableViewWidgetItem::box() const
{
    // An item of 300 x 50 has a box of 295 x 40 starting at y = 5. The margins leave room for the
    // drop lines above and below.
    return rect().adjusted(0, 5, -5, -5);
}

void DraggableViewWidgetItem::reloadFromData()
{
    // The delegate is handed the same map again, so keys of the old data would survive without
    // this.
    mProperties.clear();
    mViewport->delegate()->loadItemProperties(mData, &mProperties);
    update();
}

QRect DraggableViewWidgetItem::removeButtonRect() const
{
    return mViewport->delegate()->buttonRect(box(), DelegateDraggableItemView::ButtonKind::Remove);
}

QRect DraggableViewWidgetItem::addChildButtonRect() const
{
    return mViewport->delegate()->buttonRect(box(), DelegateDraggableItemView::ButtonKind::AddChild);
}

void DraggableViewWidgetItem::paintThroughDelegate(QPainter *painter) const
{
    DraggableItemPaintOption option;
    option.rect = box();
    option.hovered = mHovered;
    // Currentness is asked of the viewport, which holds the one current item, so no flag here can
    // go out of step.
    option.current = mViewport->currentItemWidget() == this;
    option.selected = mSelected;
    // Whatever pen or brush the delegate sets is undone, as paintEvent goes on to use the same
    // painter.
    painter->save();
    mViewport->delegate()->paintItem(painter, option, mProperties);
    painter->restore();
}

void DraggableViewWidgetItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // While it is moved, the item leaves only a dashed outline in its old place, without a drop
    // line.
    if (mDragging) {
        painter.setPen(QPen(Qt::red, 0, Qt::DashDotLine));
        painter.drawRect(box());
        return;
    }
    paintThroughDelegate(&painter);
    paintDropIndicator(&painter);
}

void DraggableViewWidgetItem::paintDropIndicator(QPainter *painter) const
{
    // The viewport holds a single target, so at most one item draws a line.
    if (mViewport->dropIndicator() != this)
        return;
    const QRect area = box();
    painter->setPen(QPen(Qt::red, 2));
    switch (mViewport->dropPosition()) {
    case DraggableItemViewViewport::DropPosition::Above:
        painter->drawLine(area.left(), area.top() - 1, area.right(), area.top() - 1);
        break;
    case DraggableItemViewViewport::DropPosition::Below:
        painter->drawLine(area.left(), area.bottom() + 1, area.right(), area.bottom() + 1);
        break;
    case DraggableItemViewViewport::DropPosition::AsChild:
        // Starts one indentation in, where a child's left edge would be, to set it apart from the
        // lines between siblings.
        painter->drawLine(area.left() + mViewport->indentation(), area.center().y() + 5, area.right(),
                          area.center().y() + 5);
        break;
    case DraggableItemViewViewport::DropPosition::None:
        break;
    }
}

void DraggableViewWidgetItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Items get their fixed size right after creation, and that resize is what places the buttons;
    // the delegate must be in place by then.
    placeButton(mRemoveButton, removeButtonRect());
    placeButton(mAddChildButton, addChildButtonRect());
}

void DraggableViewWidgetItem::placeButton(QToolButton *button, const QRect &rect)
{
    button->setGeometry(rect);
    // A button 30 pixels wide gets an icon of 24.
    button->setIconSize(rect.size() * 0.8);
}

void DraggableViewWidgetItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void DraggableViewWidgetItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // The buttons are child widgets, so moving the mouse onto one is not a leave and does not hide
    // them.
    setHovered(false);
}

void DraggableViewWidgetItem::refreshButtons()
{
    mRemoveButton->setVisible(mHovered && !mViewport->settings().readOnly);
    // canAddChild covers the read-only case itself, along with depth and the delegate's property.
    mAddChildButton->setVisible(mHovered && canAddChild());
}
