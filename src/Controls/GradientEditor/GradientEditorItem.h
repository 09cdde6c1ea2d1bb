#pragma once

#include <QColor>
#include <QGraphicsEllipseItem>

// One draggable handle of the gradient editor, for one point of the
// gradient. Its centre is its position plus half its bounding width in both
// directions; a drag keeps the centre inside the scene rectangle.
class GradientEditorItem : public QGraphicsEllipseItem
{
public:
    GradientEditorItem(QGraphicsItem *owner, int index);

    int index() const { return mIndex; }
    QPointF center() const;
    void setCenter(const QPointF &center);
    QColor color() const { return mColor; }
    // An invalid colour is kept as transparent black.
    void setColor(const QColor &color);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    double halfWidth() const;

    QColor mColor;
    int mIndex;
};
