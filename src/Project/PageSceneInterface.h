#pragma once

#include <QPointF>
#include <QRectF>

class BasePage;
class BasePageData;
struct PageSceneContext;

// What the model needs of the scene that shows a page: the page shown and its
// height, the placing of a page document's items, the items' state written
// back, and where the editor's view stands. The editor's Scene is the
// implementation; nothing here is owned.
class PageSceneInterface
{
public:
    virtual ~PageSceneInterface() = default;

    // The page or template shown; null when none.
    virtual BasePage *currentPage() const = 0;
    // The height of the page shown, in page pixels.
    virtual int pageHeight() const = 0;
    // The page-height limiter follows.
    virtual void setPageHeight(int height) = 0;
    // Puts the document's objects into the scene as scene items, for the
    // page and layer the context names.
    virtual void placePageDocumentItems(const PageSceneContext &context, BasePageData *document) = 0;
    // Every item of the page shown writes its geometry and data back into its object.
    virtual void storeCurrentPageItems() = 0;
    // The part of the page the scene's first view shows, and the mouse
    // cursor over that view, in page coordinates; null without a view.
    virtual QRectF visiblePageArea() const = 0;
    virtual QPointF cursorPagePosition() const = 0;
};
