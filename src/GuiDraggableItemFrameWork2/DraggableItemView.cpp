/*
 * Wraps the viewport that holds the items in a scroll area and gives clients a small interface to
 * it. Calls are passed on to the viewport, whose add button comes back here through
 * requestAddItem. The viewport in turn emits this view's currentItemDatasChange.
 */
#include "DraggableItemView.h"

#include "DraggableViewWidgetItem.h"
#include "Internal/DraggableItemViewViewport.h"

#include "DrawUtils.h"

#include <QScrollBar>

#include <algorithm>

DraggableItemView::DraggableItemView(QWidget *parent)
    : QScrollArea(parent), mViewport(new DraggableItemViewViewport(this))
{
    setWidget(mViewport);
    // The viewport grows with the view but not below the minimum size its layout sets; beyond that
    // the area scrolls.
    setWidgetResizable(true);
    DrawUtils::setWidgetColorBackground(this, Qt::white);
    setMouseTracking(true);
    mViewport->autoScroll().setScrollArea(this);
    connect(mViewport, &DraggableItemViewViewport::requestAddItem, this, &DraggableItemView::addNewItem);
}

void DraggableItemView::setSettings(const DraggableItemViewSettings &settings)
{
    mViewport->setSettings(settings);
}

void DraggableItemView::setDelegate(DelegateDraggableItemView *delegate)
{
    mViewport->setDelegate(delegate);
}

void DraggableItemView::setItems(const QList<DraggableItemNode> &nodes)
{
    mViewport->buildItemTree(nullptr, nodes);
    // An empty tree has no first item to make current.
    if (!mViewport->roots().isEmpty())
        mViewport->setCurrentItem(mViewport->roots().first());
}

QList<DraggableItemNode> DraggableItemView::items() const
{
    return mViewport->items();
}

QSize DraggableItemView::sizeHint() const
{
    return wideEnough(QScrollArea::sizeHint());
}

QSize DraggableItemView::minimumSizeHint() const
{
    return wideEnough(QScrollArea::minimumSizeHint());
}

QSize DraggableItemView::wideEnough(const QSize &hint) const
{
    // The viewport's minimum width comes from its last layout; the frame counts on both sides, and
    // the scroll bar's width is added whether or not the bar is showing.
    const int width = mViewport->minimumWidth() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return QSize(std::max(hint.width(), width), hint.height());
}

void DraggableItemView::addNewItem()
{
    mViewport->addNewItem();
}

void DraggableItemView::addNewItemFromData(const QString &mix_xml)
{
    mViewport->addItem(mix_xml);
}

void DraggableItemView::onItemPropertiesChanged(const QString &uuid, const QString &xml_datas)
{
    // setData emits nothing, so a client's edit does not come back to it as a change of the
    // current item.
    if (DraggableViewWidgetItem *item = mViewport->findItemByUuid(uuid))
        item->setData(xml_datas);
}
