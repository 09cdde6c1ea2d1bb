/*
 * Makes the loader a child of the context; the page item cast gives null for a null item.
 */
#include "RendererContext.h"

#include "EditorPixel/PageItem.h"
#include "ImageLoaderDelegate.h"

RendererContext::RendererContext(QObject *parent)
    : QObject(parent), mImageLoader(new ImageLoaderDelegate(this))
{}

PageItem *RendererContext::pageItem() const
{
    return dynamic_cast<PageItem *>(mItem);
}
