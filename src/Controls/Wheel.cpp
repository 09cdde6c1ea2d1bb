/*
 * Draws a dial and turns mouse positions into angles. Presses and drags go through pointAt(),
 * which stores the angle, announces it and repaints, while setValue() stores and repaints without
 * a signal. Hit testing and painting share wheelSquare(), so the anchor is drawn in the direction
 * of the point that was clicked.
 */
#include "Wheel.h"

#include "ImageUtils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QtMath>

namespace {

constexpr qreal WHEEL_DISABLED_OPACITY = 0.4;

// (angle + 360) modulo 360, the remainder keeping the sign of the angle.
int wrappedWheelAngle(int angle)
{
    // For angles from -360 up the result lies in 0..359: -90 gives 270 and 360 gives 0.
    return (angle + 360) % 360;
}

} // namespace

Wheel::Wheel(QWidget *parent)
    : QWidget(parent)
    , mWheel(QStringLiteral(":/wheel_ctrl/wheel_bg_blue.png"))
    , mAnchor(QStringLiteral(":/wheel_ctrl/wheel_anchor_active.png"))
{
    mWheelDisabled = ImageUtils::applyOpacity(mWheel, WHEEL_DISABLED_OPACITY);
    mAnchorDisabled = ImageUtils::applyOpacity(mAnchor, WHEEL_DISABLED_OPACITY);
}

void Wheel::setValue(int angle)
{
    mValue = wrappedWheelAngle(angle);
    repaint();
}

void Wheel::setValueMuted(int angle)
{
    const QSignalBlocker blocker(this);
    setValue(angle);
}

QSize Wheel::sizeHint() const
{
    return QSize(30, 30);
}

QSize Wheel::minimumSizeHint() const
{
    return QSize(30, 30);
}

QRectF Wheel::wheelSquare() const
{
    const int side = qMin(width(), height()) - 2;
    // The halves are integer divisions. A 30 by 30 widget gives side 28 and centre 14 + 1 = 15, so
    // the square runs from 1 to 29.
    const QPointF centre = QPointF((width() - 1) / 2, (height() - 1) / 2) + QPointF(1, 1);
    QRectF square(0, 0, side, side);
    square.moveCenter(centre);
    return square;
}

int Wheel::angleAt(const QPointF &point) const
{
    const QPointF centre = wheelSquare().center();
    // The centre itself has no direction, so it counts as 0.
    if (point == centre)
        return 0;
    const QPointF d = point - centre;
    // The angle from the ray pointing right, 0 to 180, negative above the
    // centre (y points down, so the wheel turns clockwise on screen).
    qreal degrees = qRadiansToDegrees(qAtan2(qAbs(d.y()), d.x()));
    if (d.y() < 0)
        degrees = -degrees;
    // The cast drops the fraction towards zero: a point at -45.7 degrees, up and to the right,
    // becomes -45 and then 315.
    return wrappedWheelAngle(int(degrees));
}

void Wheel::pointAt(const QPointF &point)
{
    const int angle = angleAt(point);
    // Moving within the same degree causes neither signals nor a repaint.
    if (angle == mValue)
        return;
    mValue = angle;
    emit valueChanged(mValue);
    emit modified();
    repaint();
}

void Wheel::mousePressEvent(QMouseEvent *event)
{
    pointAt(event->localPos());
}

void Wheel::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton)
        pointAt(event->localPos());
}

void Wheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool enabled = isEnabled();
    const QPixmap &wheel = enabled ? mWheel : mWheelDisabled;
    const QPixmap &anchor = enabled ? mAnchor : mAnchorDisabled;
    const QRectF square = wheelSquare();
    painter.drawPixmap(square, wheel, wheel.rect());
    const qreal side = square.width();
    // The anchor scales with the square. With side 28, a wheel picture 100 pixels wide and an
    // anchor 10 wide, k is 37.24, the anchor is drawn about 3.7 wide, and its centre lies 14 - 5.6
    // = 8.4 from the middle.
    const qreal k = side * (wheel.width() / 100.0) * 1.33;
    const QSizeF anchorSize = QSizeF(anchor.size()) / 100.0 * k;
    const qreal distance = side / 2 - 1.5 * anchorSize.width();
    const qreal radians = mValue * 2 * M_PI / 360;
    QRectF anchorRect(QPointF(0, 0), anchorSize);
    anchorRect.moveCenter(square.center() + QPointF(qCos(radians), qSin(radians)) * distance);
    painter.drawPixmap(anchorRect, anchor, anchor.rect());
}
