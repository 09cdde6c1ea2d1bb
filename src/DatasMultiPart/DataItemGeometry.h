#pragma once

#include "Serializable.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

// Position, size and rotation of an item on one screen: the centre in page
// pixels, the size, and the clockwise rotation in degrees about the centre.
class DataItemGeometry : public Serializable
{
    S_OBJECT(DataItemGeometry)
public:
    QPointF pos() const { return mPos; }
    void setPos(const QPointF &pos) { mPos = pos; }
    QSize size() const { return mSize; }
    void setSize(const QSize &size) { mSize = size; }
    int rotation() const { return mRotation; }
    void setRotation(int rotation) { mRotation = rotation; }

    // The rectangle of the size centred on the position; for a rotated item
    // the bounding rectangle of the turned size, centred the same way.
    QRectF boundingRect() const;

    void sync() override;

private:
    QPointF mPos;
    QSize mSize = QSize(-1, -1);
    int mRotation = 0;
};

// The quarter turn nearest to the angle: 0, 90, 180 or 270 (the angle is
// taken modulo 360 first, so -90 gives 270).
int snapRotationToQuarter(int angle);
// 1 when the snapped angle is 90 or 270 (the item stands across), else 2.
int rotationOrientation(int angle);
