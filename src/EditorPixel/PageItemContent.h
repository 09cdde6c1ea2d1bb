#pragma once

#include <QGraphicsRectItem>

class GraphicsWebView;
class PageItem;

// The companion of a page item that hosts the component's web view (its
// child item): it follows the owner's position, rotation and rectangle,
// grown by the component's editor frame offset. Paints nothing. The scene
// owns it.
class PageItemContent : public QGraphicsRectItem
{
public:
    explicit PageItemContent(PageItem *owner);

    PageItem *owner() const { return mOwner; }
    GraphicsWebView *webView() const { return mWebView; }
    // The owner's frame offset; 0 without project or component.
    int frameOffset() const;
    // Copies the owner's rotation, position and rectangle; the web view
    // covers the bounding rectangle.
    void syncWithOwner();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    PageItem *mOwner;
    GraphicsWebView *mWebView;
};
