/*
 * Draws a ring with a cross and limits where the mouse can drag it. Callers work with the handle's
 * centre, which is converted to and from the item's position by half the bounding width. While the
 * handle holds the mouse grab, itemChange() rounds and clamps the proposed position before Qt
 * applies it, so center() read after a move gives the limited value.
 */
#include "GradientEditorItem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

#include <cmath>

GradientEditorItem::GradientEditorItem(QGraphicsItem *owner, int index)
    : QGraphicsEllipseItem(0, 0, 15, 15, owner), mColor(Qt::transparent), mIndex(index)
{
    setPen(QPen(Qt::white, 1));
    setBrush(QColor(150, 150, 150, 100));
    setZValue(10);
    setFlag(ItemIsMovable);
    // itemChange() limits drags through ItemPositionChange, which Qt sends to items that carry
    // this flag.
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemSendsScenePositionChanges);
}

double GradientEditorItem::halfWidth() const
{
    return boundingRect().width() / 2;
}

QPointF GradientEditorItem::center() const
{
    const double h = halfWidth();
    return pos() + QPointF(h, h);
}

void GradientEditorItem::setCenter(const QPointF &center)
{
    const double h = halfWidth();
    setPos(center - QPointF(h, h));
}

void GradientEditorItem::setColor(const QColor &color)
{
    mColor = color.isValid() ? color : QColor(Qt::transparent);
}

QVariant GradientEditorItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Only moves of the user are held inside the square: placing a handle on
    // a stored point (which may lie outside 0..100) puts it where it belongs.
    if (change != ItemPositionChange || !scene() || scene()->mouseGrabberItem() != this)
        return QGraphicsEllipseItem::itemChange(change, value);
    const double h = halfWidth();
    const QRect area = scene()->sceneRect().toRect();
    QPointF position = value.toPointF().toPoint();
    // With a half width of 8 the lowest position is -7, which puts the centre at 1; in an area 100
    // wide the highest is 92, centre 100. The area's origin is not considered, so it must be 0,0.
    const double lowest = std::trunc(1 - h);
    if (position.x() < 1 - h)
        position.setX(lowest);
    if (position.y() < 1 - h)
        position.setY(lowest);
    if (position.x() >= area.width() - h)
        position.setX(std::trunc(area.width() - h));
    if (position.y() >= area.height() - h)
        position.setY(std::trunc(area.height() - h));
    return position;
}

void GradientEditorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = boundingRect();
    // The bounding box starts half the pen's width before the origin, hence the 0.5: a box 16 wide
    // has its middle at 7.5.
    const QPointF middle(bounds.width() / 2 - 0.5, bounds.height() / 2 - 0.5);
    QPen cross(Qt::black);
    cross.setCosmetic(true);
    painter->setPen(cross);
    painter->drawLine(middle - QPointF(4, 0), middle + QPointF(4, 0));
    painter->drawLine(middle - QPointF(0, 4), middle + QPointF(0, 4));
    QPen outline(Qt::white);
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setOpacity(0.7);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(bounds);
    painter->restore();
}
