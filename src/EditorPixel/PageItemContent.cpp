/*
 * Lays a component's web view over its page item: one sync copies the owner's transform and
 * rectangle, then sizes the child view from them.
 */
#include "PageItemContent.h"

#include "DatasMultiPart/DataItemBase.h"
#include "EditorPixel/PageItem.h"
#include "Project/ProjectProxyGlobal.h"
#include "WebView/GraphicsWebView.h"

#include <QPen>

PageItemContent::PageItemContent(PageItem *owner) : mOwner(owner), mWebView(new GraphicsWebView(this))
{
    // With no accepted buttons, mouse presses go to the items beneath.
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
    const int offset = frameOffset();
    // Reads the rectangle set above, so setRect must come first. A 100 by 50 owner with offset 5
    // gives a 110 by 60 view at (-55, -30).
    mWebView->setGeometry(QRectF(QPointF(0, 0), boundingRect().size()));
    mWebView->setPos(mOwner->rect().topLeft() - QPointF(offset, offset));
}

QRectF PageItemContent::boundingRect() const
{
    const int offset = frameOffset();
    return rect().adjusted(-offset, -offset, offset, offset);
}

void PageItemContent::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}
