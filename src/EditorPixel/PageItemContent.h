#pragma once

#include <QGraphicsRectItem>

class PageItem;

// The companion of a page item that hosts the component's web view: it
// follows the owner's position, rotation and rectangle, grown by the
// component's editor frame offset. Paints nothing. The scene owns it.
class PageItemContent : public QGraphicsRectItem
{
public:
    explicit PageItemContent(PageItem *owner);

    PageItem *owner() const { return mOwner; }
    // The owner's frame offset; 0 without project or component.
    int frameOffset() const;
    void syncWithOwner();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    PageItem *mOwner;
};
