#pragma once

#include <QObject>

class GraphicsItemEditor;
class ImageLoaderDelegate;
class PageItem;

// What the scene's renderers share: the item being painted and the loader
// of the pictures they show. One per scene, its child.
class RendererContext : public QObject
{
    Q_OBJECT
public:
    explicit RendererContext(QObject *parent);

    // Owned by the context.
    ImageLoaderDelegate *imageLoader() const { return mImageLoader; }
    // The item being painted; null outside a paint.
    GraphicsItemEditor *item() const { return mItem; }
    void setItem(GraphicsItemEditor *item) { mItem = item; }
    // The item being painted when it is a page item, else null.
    PageItem *pageItem() const;

private:
    ImageLoaderDelegate *mImageLoader;
    GraphicsItemEditor *mItem = nullptr;
};
