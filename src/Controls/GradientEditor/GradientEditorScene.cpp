/*
 * Keeps a preview and two handles in step with a gradient it does not own. Binding goes from the
 * gradient to the handles; a drag goes the other way: the base class moves the handle, its centre
 * is written to the gradient as a percentage, the preview is repainted and modified() is emitted.
 * The scene rectangle must be set before a gradient is bound, because the conversions and the
 * preview's size depend on it.
 */
#include "GradientEditorScene.h"

#include "Controls/GradientEditor/GradientEditorItem.h"
#include "Properties/WGradient.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPen>

#include <cmath>

GradientEditorScene::GradientEditorScene(QObject *parent)
    : QGraphicsScene(parent)
    , mPreview(new QGraphicsRectItem)
    , mFirst(new GradientEditorItem(nullptr, 0))
    , mSecond(new GradientEditorItem(nullptr, 1))
{
    mPreview->setPen(Qt::NoPen);
    mPreview->setZValue(0);
    mPreview->setPos(0, 0);
    addItem(mPreview);
    addItem(mFirst);
    addItem(mSecond);
}

QPointF GradientEditorScene::pointToScene(const QPointF &percent) const
{
    const QRectF area = sceneRect();
    // In a scene 202 wide, 25 percent gives 200 * 25 / 100 + 0.5 = 50.5.
    return QPointF(std::trunc(area.width() - 2) * percent.x() / 100 + 0.5,
                   std::trunc(area.height() - 2) * percent.y() / 100 + 0.5);
}

QPointF GradientEditorScene::sceneToPoint(const QPointF &position) const
{
    const QRectF area = sceneRect();
    // The result is a whole percentage. The scene must be at least 3 wide and high, since its
    // truncated size less 2 is the divisor.
    return QPointF(qRound((position.x() + 0.5) * 100 / std::trunc(area.width() - 2)),
                   qRound((position.y() + 0.5) * 100 / std::trunc(area.height() - 2)));
}

void GradientEditorScene::setGradient(WGradient *gradient)
{
    mGradient = gradient;
    mPreview->setRect(0, 0, width(), height());
    if (!mGradient)
        return;
    mFirst->setCenter(pointToScene(mGradient->firstPoint()));
    mSecond->setCenter(pointToScene(mGradient->secondPoint()));
    updateHandleColors();
}

void GradientEditorScene::updateHandleColors()
{
    if (!mGradient)
        return;
    mFirst->setColor(mGradient->firstColor().color());
    mSecond->setColor(mGradient->secondColor().color());
}

void GradientEditorScene::updateBrush()
{
    if (!mGradient)
        return;
    // Snapping works on a copy, so the bound gradient keeps the points the user placed.
    WGradient snapped = *mGradient;
    snapped.snapToAxis();
    QLinearGradient brush(pointToScene(snapped.firstPoint()), pointToScene(snapped.secondPoint()));
    brush.setColorAt(0, snapped.firstColor().color());
    brush.setColorAt(1, snapped.secondColor().color());
    brush.setSpread(QGradient::PadSpread);
    mPreview->setBrush(brush);
}

void GradientEditorScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class moves the handle first, so the centre read below is the new, limited one.
    QGraphicsScene::mouseMoveEvent(event);
    if (!mGradient || !(event->buttons() & Qt::LeftButton))
        return;
    // Only the dragged handle's point is written: the other point's handle
    // sits on a rounded position, and reading it back would move the point.
    QGraphicsItem *grabbed = mouseGrabberItem();
    if (grabbed == mFirst)
        mGradient->firstPoint() = sceneToPoint(mFirst->center());
    else if (grabbed == mSecond)
        mGradient->secondPoint() = sceneToPoint(mSecond->center());
    else
        return;
    updateBrush();
    emit modified();
}
