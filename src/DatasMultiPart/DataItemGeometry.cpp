#include "DataItemGeometry.h"

#include "SContext.h"

#include <QTransform>

QRectF DataItemGeometry::boundingRect() const
{
    QRectF rect(QPointF(0, 0), QSizeF(mSize));
    if (mRotation != 0) {
        rect.moveCenter(QPointF(0, 0));
        rect = QTransform().rotate(mRotation).mapRect(rect);
    }
    rect.moveCenter(mPos);
    return rect;
}

void DataItemGeometry::sync()
{
    Serializable::sync();
    SContext &c = context();
    c.sync(QStringLiteral("pos"), mPos);
    c.sync(QStringLiteral("size"), mSize);
    c.sync(QStringLiteral("rot"), mRotation);
}

int snapRotationToQuarter(int angle)
{
    // A turn of -90 is the same as 270; comparing the raw angle with the
    // ranges below would lose every negative or over-full turn.
    const int a = ((angle % 360) + 360) % 360;
    if (a <= 45)
        return 0;
    if (a <= 135)
        return 90;
    if (a <= 225)
        return 180;
    if (a <= 315)
        return 270;
    return 0;
}

int rotationOrientation(int angle)
{
    const int snapped = snapRotationToQuarter(angle);
    return snapped == 90 || snapped == 270 ? 1 : 2;
}
