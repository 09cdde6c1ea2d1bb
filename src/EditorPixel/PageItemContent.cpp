#include "PageItemContent.h"

#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/PageItem.h"
#include "Project/ProjectProxyGlobal.h"

#include <QPen>

PageItemContent::PageItemContent(PageItem *owner) : mOwner(owner)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setPen(Qt::NoPen);
}

int PageItemContent::frameOffset() const
{
    const DataItemBase *component = mOwner->dataItemBase();
    if (!component || !ProjectProxyGlobal::currentProject())
        return 0;
    return component->editorFrameOffset();
}

void PageItemContent::syncWithOwner()
{
    setRotation(mOwner->rotation());
    setPos(mOwner->pos());
    setRect(mOwner->rect());
}

QRectF PageItemContent::boundingRect() const
{
    const int offset = frameOffset();
    return rect().adjusted(-offset, -offset, offset, offset);
}

void PageItemContent::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}
